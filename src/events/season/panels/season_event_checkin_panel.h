#pragma once

#include <deque>
#include <string>
#include <vector>

#include "data/season_event/db_season_event_quest.h"
#include "engine/async/routine.h"
#include "engine/async/strand.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

struct SeasonEventConfigModel;
class FillBar;
class ItemReward;
class Rig;
class UiImage;
class UiLabel;
class UiList;

// A day of the season's check-in: coming, today's to claim, claimed, or missed and made up for by an advert (or gems,
// where adverts do not make up days).
class SeasonEventCheckinItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/SeasonEventCheckinItem";

    void SetReward(const std::string& eventName, int dayIndex, const Shared<DBSeasonEventCheckin>& data);
    void UpdateUI();
    // The four states, each on its own overlays.
    void ShowClaimed();
    void ShowUnclaimed();
    void ShowUncheckin();
    void ShowComingSoon();
    void HideAllPanel();
    void OnClickClaim();
    void OnClickDoRecheckin();

    Shared<DBSeasonEventCheckin> dbCheckin;
    int index = 0, day = 0, reset_price = 100;
    bool is_checkin = false, is_claim = false;
    Ref<Node> m_Hightlight, m_RecheckPanel, m_ClaimedPanel, m_RecheckRuby, m_RecheckAds;
    Ref<UiImage> m_ImgBg;
    Ref<UiLabel> txtDay, txtRecheckinPrice;
    Ref<ItemReward> itemReward;
    Action<int> onClickClaim, onClickRecheckin, onClickRecheckinAd;
};

// A reward for a number of days claimed, on the check-in's bar. It calls for attention while it can be claimed.
class SeasonEventCheckinSumRewardItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/SeasonEventCheckinSumRewardItem";

    void SetReward(const Shared<DBSeasonEventCheckin>& data);
    void UpdateUI();
    void OnClickReward();

    Shared<DBSeasonEventCheckin> dbCheckin;
    int index = 0;
    bool can_claim = false, is_claimed = false;
    Ref<UiLabel> txtDay;
    Ref<ItemReward> itemReward;
    Ref<Node> m_IcNoti;
    Ref<Rig> m_AnimNoti;
    Action<int> onClickReward;
};

// The Checkin tab: a card for every day of the season, claimed on its day or made up for later, in a recycling list
// that scrolls to today, so that a season of hundreds of days costs a screenful of cards; and a bar of the days
// claimed that carries the rewards for so many days, each where its count falls on the bar.
class SeasonEventCheckinPanel : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/Panel/SeasonEventCheckinPanel";
    static constexpr int kDayLanes = 4;
    static constexpr float kSpawnInterval = 0.02f;
    static constexpr float kGrowSeconds = 0.25f;

    void Show();
    void InitUI();
    void UpdateUI();
    void OnClickClaimCheckinReward(int index);
    void OnClickRecheckin(int index);
    void OnClickRecheckinAd(int index);
    void OnClickClaimSumReward(int index);
    void ClearSumReward();
    void ClearDailyCheckin();
    // Grows the cards the list makes, one after another; a panel switched off midway goes on at its next showing.
    Routine SpawnCheckinItemCo();
    // The same cards at their size at once.
    void SpawnCheckinItem();
    void LogTrackClaimCheckinReward(int day);
    void LogTrackClaimSumReward(int day);

    std::vector<Shared<DBSeasonEventCheckin>> listDBSeasonEventCheckinDaily, listDBSeasonEventCheckinSum;
    // The cards the list has made, which it fills again for the days that scroll into view.
    std::vector<Ref<SeasonEventCheckinItem>> list_daily_reward;
    std::vector<Ref<SeasonEventCheckinSumRewardItem>> list_sum_reward;
    Shared<SeasonEventConfigModel> event_config;
    Ref<UiLabel> txtCurrentCheckinSum;
    Ref<Node> objCurrentCheckinSum;
    Ref<FillBar> checkinProgress;
    Ref<Node> sumRewardHolder;
    Ref<UiList> dailyCheckinHolder;
    int current_day = 0;
    int max_sum_reward = 0;
    bool first_load = true;

    void FillDay(Node& cell, int index);

private:
    Task<> Grant(Shared<DBSeasonEventCheckin> row, bool byAd, int price);
    Task<> GrantSum(Shared<DBSeasonEventCheckin> row);
    // The bar, the cards and the hub's coins and dots, once a claim is saved.
    void AfterClaim();
    // Every day in the list, scrolled so that the last few days and today are in view.
    void ShowDays();
    void UpdateBar();

    // Cards made and not yet grown, in the order they were made.
    std::deque<Ref<Node>> m_ToGrow;
    RoutineHandle m_Spawning;
};
