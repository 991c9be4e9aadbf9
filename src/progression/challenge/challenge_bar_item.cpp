/*
 * Shows one milestone of the token bar. SetMilestone stores its data and chooses between chest and
 * reward preview; UpdateUI then reads the claim from the save and sets the bar, the animation and
 * the markers.
 */
#include "progression/challenge/challenge_bar_item.h"

#include "data/challenge/challenge_7days.h"
#include "data/rewards/offer_data.h"
#include "engine/animation/rig.h"
#include "engine/ui/ui_label.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/offer_mgr.h"
#include "rules/loot/gacha_manager.h"

void ChallengeBarItem::SetMilestone(int index, int goal, bool showChest, const RewardList& milestoneRewards,
                                    bool isLast) {
    id = index;
    goal_token = goal;
    show_chest = showChest;
    rewards = milestoneRewards;
    is_last_reward = isLast;
    GetNode().SetName("Milestone" + std::to_string(id));
    goalChallengeToken->SetText(std::to_string(goal_token));
    chestHolder->SetActive(true);
    itemReward->GetNode().SetActive(false);
    // The chest is already showing at this point, so it also remains when the roll below gives
    // nothing.
    if (show_chest || rewards.empty()) return;
    // The claim rolls the table again, so what it pays can differ from this.
    if (const Shared<OfferData> preview = GachaManager::OpenGachaBox(rewards.front().name_code, 1)) {
        chestHolder->SetActive(false);
        itemReward->GetNode().SetActive(true);
        OfferMgr::ShowOneItem(preview, itemReward);
    }
}

void ChallengeBarItem::UpdateUI(float fill) {
    fillAmount = fill;
    // Read before IsClaimable is asked, which depends on this flag and on the fill stored above.
    is_claimed = DBHelper::IsChallengeRewardClaim(id);
    progressBar->SetValue(fill, 1.0f, "");
    const bool claimable = IsClaimable();
    if (chestAnim) chestAnim->Set(0, is_claimed ? "open" : claimable ? "noti" : "idle", !is_claimed);
    iconNotice->SetActive(claimable);
    icFocusChest->SetActive(claimable);
}

void ChallengeBarItem::OnClick() {
    // A milestone not yet reached also passes its id on; only a claimed one is silent.
    if (!is_claimed) CallIfSet(onClick, id);
}
