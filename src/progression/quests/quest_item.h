#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

struct QuestKind;
struct QuestRow;
class FillBar;
class ItemReward;
class UiButton;
class UiImage;
class UiLabel;

// One quest or stage on a tab of the quest popup: what it asks, how far the player is, what it pays, and one of claim,
// second claim for an advert, go-to or the check mark. Its buttons hand the quest on to the panel.
class QuestItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Quest/QuestItem";

    void UpdateUI(const QuestKind& kind, const Shared<QuestRow>& quest);
    void ShowBtnCheck();
    void ShowBtnReclaim();
    void ShowBtnClaim(bool active);
    void ShowBtnGoTo();

    void ClickClaim() { CallIfSet(onClickClaim, *this); }
    void ClickReClaim() { CallIfSet(onClickReClaim, *this); }
    void OnClickGoTo() { CallIfSet(onClickGoto, *this); }

    Shared<QuestRow> quest;
    bool isClaimed = false, isCompleted = false, offersReclaim = false;

    Ref<UiLabel> txtDesc, txtProgress;
    Ref<FillBar> fillBar;
    Ref<ItemReward> itemReward;
    Ref<UiButton> btnClaim;
    Ref<UiImage> imgClaim;
    Ref<Node> m_BtnClaim, m_BtnReclaim, m_BtnGoTo, m_Check, iconNotice;
    Action<QuestItem&> onClickClaim, onClickReClaim, onClickGoto;
};
