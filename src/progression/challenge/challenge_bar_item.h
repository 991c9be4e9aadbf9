#pragma once

#include <string>

#include "data/rewards/item_reward_data_config.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class FillBar;
class ItemReward;
class Rig;
class UiLabel;

// One token milestone on the seven-day popup's bar: its segment of the bar, its goal, and a chest (shut, shaking with a
// dot while it waits, open once claimed) or, for a milestone that shows its reward, a preview of one roll of it.
class ChallengeBarItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Challenge7Days/ChallengeBarItem";

    // The preview is rolled once, here.
    void SetMilestone(int index, int goal, bool showChest, const RewardList& milestoneRewards, bool isLast);
    // Redraws from the save with the segment's fill.
    void UpdateUI(float fill);
    void OnClick();
    bool IsClaimable() const { return fillAmount >= 1 && !is_claimed; }

    std::string c_uid;
    int id = 0;
    int goal_token = 0;
    bool is_claimed = false, show_chest = true, is_last_reward = false;
    float fillAmount = 0;
    RewardList rewards;
    Ref<FillBar> progressBar;
    Ref<UiLabel> goalChallengeToken;
    Ref<Rig> chestAnim;
    Ref<ItemReward> itemReward;
    Ref<Node> chestHolder, rewardHolder, icFocusChest, iconNotice;  // the dot and the frame mark a claim waiting
    Action<int> onClick;
};
