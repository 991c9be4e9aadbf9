/*
 * Binds one level of the pass to a ladder row, draws its three tracks and passes taps on as
 * claims. SetBP stores the level and redraws; UpdateUI works out each track's claim flags, and
 * ClickTrack and HasSomethingToDo read those flags instead of asking the rules again. After a
 * claim or a purchase the row therefore needs UpdateUI before its taps are right.
 */
#include "progression/battle_pass/bp_reward_item.h"

#include "data/battle_pass/battle_pass_utils.h"
#include "data/config/game_config_manager.h"
#include "rewards/ladder/ladder_cell.h"

namespace {

// Whether the track is open to the player at all, apart from the level being reached. The free
// track needs no purchase.
bool Held(BPRewardType type) {
    switch (type) {
        case BPRewardType::Premium:
            return BattlePassUtils::IsPurchasedBP();
        case BPRewardType::Premium2:
            return BattlePassUtils::IsPurchasedBP2();
        case BPRewardType::Normal:
            break;
    }
    return true;
}

}  // namespace

void BPRewardItem::SetBP(Shared<DBBattlePassReward> reward, int index, int tokenNext) {
    _bpReward = std::move(reward);
    reward_index = index;
    token_next = tokenNext;
    UpdateUI();
}

void BPRewardItem::UpdateUI() {
    if (!_bpReward) return;
    time_frame = BattlePassUtils::GetCurrentBPTaskFrame("season");
    const bool reclaimOn = GameConfigManager::getInstance().CF_BP_RECLAIM_AD;
    ShowCell(BPRewardType::Normal, _bpReward->box_normal, canClaimNormal, canReclaimNormal, reclaimOn);
    ShowCell(BPRewardType::Premium, _bpReward->box_bp, canClaimPremium, canReclaimPremium, reclaimOn);
    // The elite rewards are in the field named data, next to box_normal and box_bp.
    ShowCell(BPRewardType::Premium2, _bpReward->data, canClaimPremium2, canReclaimPremium2, reclaimOn);

    const int level = BattlePassUtils::GetCurrentBPLevel();
    // At level 4, rows 1 to 4 are Reached, 5 is Next and 6 onwards Ahead. This compares with the
    // level's rewardId, so reward_index has to be numbered the same way.
    const LadderBadge badge = reward_index == level + 1 ? LadderBadge::Next
                              : reward_index <= level   ? LadderBadge::Reached
                                                        : LadderBadge::Ahead;
    ShowBadge(std::to_string(reward_index), badge);
}

void BPRewardItem::ShowCell(BPRewardType type, const RewardList& list, bool& canClaim, bool& canReclaim,
                            bool reclaimOn) {
    const int track = static_cast<int>(type);
    ShowTrack(track, !list.empty());
    // Cleared before the early return, so that a row bound to a new level keeps no claim from the
    // old one on a track without a reward.
    canClaim = canReclaim = false;
    if (list.empty()) return;
    LadderCell& cell = *cells[track];
    // A cell shows only the first reward of its list.
    cell.ShowReward(list.front());
    canClaim = BattlePassUtils::CanClaim(*_bpReward, type);
    canReclaim = BattlePassUtils::CanReClaim(*_bpReward, type) && reclaimOn;
    const bool reached = BattlePassUtils::OnEnableReward(*_bpReward);
    // A cell is locked when its pass is not held or its level is not reached.
    cell.ShowMarks({.claimed = BattlePassUtils::IsClaim(*_bpReward, type),
                    .reclaimOn = reclaimOn,
                    .reclaimed = BattlePassUtils::IsReClaim(*_bpReward, type),
                    .locked = !Held(type) || !reached,
                    .claimable = canClaim});
}

void BPRewardItem::ClickTrack(int track) {
    if (!_bpReward) return;
    const auto type = static_cast<BPRewardType>(track);
    const bool reclaimOn = GameConfigManager::getInstance().CF_BP_RECLAIM_AD;
    // Both arrays are indexed by the track's number, so their order must follow BPRewardType.
    const bool canClaim[] = {canClaimNormal, canClaimPremium, canClaimPremium2};
    const bool canReclaim[] = {canReclaimNormal, canReclaimPremium, canReclaimPremium2};
    if (track < 0 || track >= kTracks) return;
    // The first claim goes before the second, so one tap never starts both.
    if (canClaim[track]) {
        CallIfSet(ClaimRewardAction, _bpReward, type);
    } else if (reclaimOn && canReclaim[track]) {
        CallIfSet(ReClaimRewardAction, _bpReward, type);
    }
}

void BPRewardItem::UpdateButton() {
    // Follows the links to the first row without a follower; a chain that led back into itself
    // would never end.
    for (Ref<BPRewardItem> row = followingBPReward; row; row = row->followingBPReward) row->UpdateUI();
}

bool BPRewardItem::HasSomethingToDo() const {
    const bool reclaimOn = GameConfigManager::getInstance().CF_BP_RECLAIM_AD;
    return canClaimNormal || canClaimPremium || canClaimPremium2 ||
           (reclaimOn && (canReclaimNormal || canReclaimPremium || canReclaimPremium2));
}
