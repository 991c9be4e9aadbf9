#pragma once

#include "data/challenge/challenge_7days_rows.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class FillBar;
class ItemReward;
class UiButton;
class UiImage;
class UiLabel;

// One quest of a day of the seven-day challenge: what it asks, how far the player is, the challenge points and rubies
// it pays, and one of claim, second claim for an advert, go-to or the check mark. Its buttons hand it to the popup.
class ChallengeQuestItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Challenge7Days/ChallengeQuestItem";

    void SetQuest(const Challenge7DaysModel& model, bool reclaimOffered);
    void UpdateUI();
    void ClickClaim();
    void ClickReclaim();
    void OnClickGoTo() { CallIfSet(onClickGoto, quest.quest_type); }

    Challenge7DaysModel quest;
    bool is_complete = false, is_claimed = false, is_reclaimed = false, reclaimOffered = true;
    Ref<UiButton> btnClaim;
    Ref<UiImage> imgClaim;
    Ref<Node> m_BtnClaim, btnGoTo, btnReclaim, btnDoneCheck, icon_notice;
    Ref<UiLabel> txtChallengeDesc, txtMedalReward;
    Ref<FillBar> imgProgressBar;
    Ref<ItemReward> itemReward;
    Action<const Challenge7DaysModel&> onClickClaim, onClickReclaim;
    Action<ChallengeQuestType> onClickGoto;

private:
    void ShowOnly(const Ref<Node>& button);
};
