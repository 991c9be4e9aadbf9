/*
 * Draws one tier as a row whose state is worked out afresh from the manager's friend count and the
 * saved claim marks. SetReward fills the fixed parts and ends in UpdateUI, which the popup calls
 * again after a claim or when it refreshes.
 */
#include "progression/referral/referral_rewards_item.h"

#include <fmt/core.h>

#include "data/account/db_referral_rewards_config.h"
#include "data/save/progress.h"
#include "engine/ui/ui_label.h"
#include "progression/referral/refer_friend_manager.h"
#include "progression/referral/referral_rules.h"
#include "rewards/icons/item_reward.h"

void ReferralRewardsItem::SetReward(Shared<DBReferralRewardsConfig> tier) {
    m_Tier = std::move(tier);
    if (!m_Tier) return;
    GetNode().SetName(fmt::format("ReferralTier{}", m_Tier->goal));
    if (m_TxtGoal) m_TxtGoal->SetText(std::to_string(m_Tier->goal));
    if (m_ItemReward && !m_Tier->rewards.empty()) {
        // The icon gets a copy, and just the first entry is drawn although ClaimTier grants the
        // whole list.
        m_ItemReward->SetData(m_Tier->rewards.front().Clone());
        m_ItemReward->UpdateUI();
    }
    UpdateUI();
}

void ReferralRewardsItem::UpdateUI() {
    // Everything is switched off first, so no part of an earlier state stays. For a goal of 3, 2
    // friends show the unavailable button, 3 show the claim button and the notice, and after the
    // claim the check and the lock appear.
    for (const Ref<Node>& node : {m_Notice, m_BtnClaim, m_BtnUnavailable, m_BtnClaimed, m_Check, m_Lock})
        if (node) node->SetActive(false);
    if (!m_Tier) return;
    const auto show = [](const Ref<Node>& node) {
        if (node) node->SetActive(true);
    };
    const int friends = ReferFriendManager::getInstance().m_CountReferredFriend;
    if (!ReferralRules::IsTierReached(*m_Tier, friends)) return show(m_BtnUnavailable);
    if (DBHelper::Progress().IsClaimedReferralReward(m_Tier->goal)) {
        show(m_Check);
        return show(m_Lock);
    }
    show(m_BtnClaim);
    show(m_Notice);
}
