#pragma once

#include "data/season_event/db_season_event_quest.h"
#include "data/season_event/season_event_types.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class FillBar;
class ItemReward;
class UiButton;
class UiImage;
class UiLabel;

// One of the season's missions: a deed counted over the whole season that pays at every step of its goal. The row
// offers the next step: its claim once reached, else a go-to (or an inactive claim for logins and kills), and a check
// mark when that step is taken.
class SeasonEventQuestItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/SeasonEventQuestItem";

    void SetQuest(const Shared<DBSeasonEventQuest>& row);
    void UpdateUI();
    void ShowBtnCheck();
    void ShowBtnClaim(bool active);
    void ShowBtnGoTo();
    void ClickClaim();
    void OnClickGoTo();

    Shared<DBSeasonEventQuest> quest;
    SeasonEventQuestType questVariable = SeasonEventQuestType::Login;
    int next_goal = 0, quest_current_point = 0;
    bool is_complete = false, is_claimed = false;

    Ref<UiLabel> txtQuestDesc;
    Ref<FillBar> imgProgressBar;
    Ref<ItemReward> itemReward;
    Ref<UiButton> btnClaim;
    Ref<UiImage> imgClaim;
    Ref<Node> m_BtnClaim, btnGoTo, btnDoneCheck, icon_notice;
    Action<SeasonEventQuestType, int> onClickClaim;
    Action<SeasonEventQuestType> onClickGoto;
};
