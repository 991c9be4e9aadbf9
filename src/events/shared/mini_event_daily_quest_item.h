#pragma once

#include <string>

#include "data/mini_event/mini_event_quests.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class FillBar;
class ItemReward;
class MiniEventMissionPanel;
class UiButton;
class UiImage;
class UiLabel;

// One of today's quests of an event: what it asks, how far the player is, its reward, and one of claim, go-to or the
// check mark, with the paid swap beside them. Its buttons hand it to the panel.
class MiniEventDailyQuestItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/MiniEventDailyQuestItem";

    void SetQuest(const std::string& eventName, const MiniEventDailyQuestModel& model);
    void UpdateUI();
    void ShowBtnClaim(bool active);
    void ShowBtnCheck();
    void ShowBtnGoTo();
    void ShowBtnReset(bool canReset);
    void ClickClaim();
    void OnClickGoTo();
    void OnClickReset();

    int index = 0;
    bool is_complete = false, is_claimed = false;
    MiniEventDailyQuestModel quest_model;
    std::string event_name;
    Shared<DBMiniEventDailyQuest> dbQuest;
    Ref<UiButton> btnClaim, btnReset;
    Ref<UiImage> imgClaim, imgReset;
    Ref<Node> btnGoTo, btnDoneCheck, icon_notice;
    Ref<ItemReward> itemReward;
    Ref<UiLabel> txtQuestDesc, txtResetPrice;
    Ref<FillBar> imgProgressBar;
    Action<const MiniEventDailyQuestModel&> onClickClaim;
    Action<EventDailyQuestType> onClickGoto;
    Action<const std::string&, int, int> onClickReset;
    int next_goal = 0, quest_current_point = 0, reset_price = 0;
};

// The row that pays once every quest shown today is claimed.
class MiniEventDailyQuestSpecialAchievement : public Component {
public:
    void SetQuest(const Shared<DBMiniEventDailyQuest>& row);
    void UpdateUI();
    int GetCurrentPoint() const;
    void ShowBtnCheck();
    void ShowBtnClaim(bool active);
    void ClickClaim();

    std::string eventName;
    bool is_complete = false, is_claimed = false;
    Shared<DBMiniEventDailyQuest> quest;
    Ref<MiniEventMissionPanel> quest_panel;
    Ref<UiButton> btnClaim;
    Ref<UiImage> imgClaim;
    Ref<Node> btnDoneCheck, icon_notice;
    Ref<ItemReward> itemReward;
    Ref<UiLabel> txtQuestDesc;
    Ref<FillBar> imgProgressBar;
    Action<> onClickClaim;
    int next_goal = 0, quest_current_point = 0;
};
