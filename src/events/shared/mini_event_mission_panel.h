#pragma once

#include <optional>
#include <vector>

#include "data/mini_event/mini_event_quests.h"
#include "data/mini_event/mini_event_types.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class MiniEventDailyQuestItem;
class MiniEventDailyQuestSpecialAchievement;
class UiLabel;

// The missions tab of an event: today's easy and hard quests with claim, go-to and a swap for rubies, the time left in
// the day, and the special row that pays once all are claimed. It builds its rows anew whenever they no longer hold
// today's quests, so that a new day or a new window never shows quests that no longer score.
class MiniEventMissionPanel : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void LoadData();
    void InitQuest();
    void UpdateUI();
    void CheckTimeDailyQuest();
    void ClearQuest();
    void OnClaimQuest(const MiniEventDailyQuestModel& model);
    void OnClaimSpecialQuest();
    void OnClickResetQuest(const std::string& questId, int index, int price);
    int ClaimedShown() const;

    MiniEventType type = MiniEventType::Monopoly;
    Ref<UiLabel> txtEasyTitle, txtHardTitle, txtSpecialAchievementTitle, txtEasyTimer, txtHardTimer;
    Ref<Node> easyQuestContain, hardQuestContain, specialAchievementContain, content;
    std::vector<Ref<MiniEventDailyQuestItem>> list_quest_easy, list_quest_hard;
    Ref<MiniEventDailyQuestSpecialAchievement> special_achievement;
    std::optional<MiniEventDailyQuestModel> next_quest_easy, next_quest_hard;
    Action<EventDailyQuestType> onClickGoto;
    int show_quest_easy_count = 5, show_quest_hard_count = 5;
    int reset_easy_quest_price = 30, reset_hard_quest_price = 50;
    bool first_load = true;

private:
    bool RowsAreToday() const;
    Task<> Claim(MiniEventDailyQuestModel model);
    Task<> ClaimSpecial();
};
