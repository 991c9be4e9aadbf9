#pragma once

#include <string>

#include "data/timed_events/event_daily_quest_model.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class EventDailyQuestPanel;
class FillBar;
class ItemReward;
class UiButton;
class UiImage;
class UiLabel;

// One of today's quests of a timed event: what it asks, how far the player is, what it pays, and one of claim, go-to
// or the check mark, beside its swap for rubies or, for an easy quest, its skip for an advert. Its buttons hand the
// quest to the panel.
class EventDailyQuestItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Events/EventDailyQuestItem";

    void SetQuest(EventDailyQuestPanel& panel, const EventDailyQuestModel& model);
    // From the save.
    void UpdateUI();
    void ShowBtnClaim(bool active);
    void ShowBtnCheck();
    void ShowBtnGoTo();
    // Rubies enough and a quest to swap in: the swap looks pressable (it always is).
    void ShowBtnReset(bool canReset);
    void ShowBtnResetOrAd(bool showAd);

    void ClickClaim();
    void ClickClaimAd();
    void OnClickGoTo();
    void OnClickReset();

    int index = 0;
    int reset_price = 0;
    bool is_complete = false, is_claimed = false;
    EventDailyQuestModel quest_model;
    Ref<EventDailyQuestPanel> quest_panel;

    Ref<UiLabel> txtQuestDesc, txtResetPrice, txtReset;
    Ref<FillBar> imgProgressBar;
    Ref<ItemReward> itemReward;
    Ref<UiButton> btnClaim;
    Ref<UiImage> imgClaim, imgReset;
    Ref<Node> m_BtnClaim, btnGoTo, btnReset, btnSkipAds, btnDoneCheck, icon_notice;
    Action<EventDailyQuestModel> onClickClaim, onClickClaimAd;
    Action<EventDailyQuestType> onClickGoto;
    Action<std::string, int, int> onClickReset;
};

// The reward for claiming all of today's quests.
class EventSpecialQuestItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Events/EventSpecialQuestItem";

    void SetQuest(EventDailyQuestPanel& panel, const std::string& questId);
    void UpdateUI();
    // Today's quests claimed, skipped ones included.
    int GetCurrentPoint() const;
    void ClickClaim();

    std::string questId;
    int next_goal = 0;
    int quest_current_point = 0;
    bool is_complete = false, is_claimed = false;
    Ref<EventDailyQuestPanel> quest_panel;

    Ref<UiLabel> txtQuestDesc;
    Ref<FillBar> imgProgressBar;
    Ref<ItemReward> itemReward;
    Ref<UiButton> btnClaim;
    Ref<UiImage> imgClaim;
    Ref<Node> m_BtnClaim, btnDoneCheck, icon_notice;
    Action<std::string> onClickClaim;
};
