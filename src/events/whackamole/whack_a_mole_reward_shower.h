#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"

class ItemReward;
class UiLabel;
struct OfferData;

// The result of a whack-a-mole game: the final score, the x2 mark of the window's offer and the tier's reward. It
// completes when the player closes it.
class WhackAMoleRewardShower : public Component {
public:
    Task<> ShowShowAnimRevealAsync(int score, Shared<OfferData> bundle);
    void ShowAnimReveal(int score, const Shared<OfferData>& bundle);
    void ClickItemAction(ItemReward& icon);
    void OnClickOK();
    void DoClose();

    Ref<Node> rewardGroup, x2RewardIcon;
    Ref<UiLabel> txtPoint;

private:
    Completion<> m_Closed;
};
