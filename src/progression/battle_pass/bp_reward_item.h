#pragma once

#include "data/battle_pass/battle_pass_rows.h"
#include "engine/core/callback.h"
#include "rewards/ladder/ladder_row.h"

// A level of the pass's track: the level's badge and its free, premium and elite rewards, each claimable once it is
// reached (a bought track once its pass is held), then once more after an advert while the game allows it. Its taps
// hand the level and the track to the screen that holds it.
class BPRewardItem : public LadderRow {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/BattlePass/BPRewardItem";

    // Binds the level, the number that its badge shows and the next level's threshold, and redraws.
    void SetBP(Shared<DBBattlePassReward> reward, int index, int tokenNext);
    void UpdateUI();
    void ClickNormal() { ClickTrack(static_cast<int>(BPRewardType::Normal)); }
    void ClickPremium() { ClickTrack(static_cast<int>(BPRewardType::Premium)); }
    void ClickPremium_ProMax() { ClickTrack(static_cast<int>(BPRewardType::Premium2)); }
    void ClickTrack(int track) override;
    void ClickByPass() {
        if (_bpReward) CallIfSet(ClickPassItem, *this, reward_index, token_next, _bpReward);
    }
    // Where the row offers it, a tap on the badge buys the points up to the next level.
    void ClickBadge() override { ClickByPass(); }
    void SetFollowingBPReward(Ref<BPRewardItem> following) { followingBPReward = following; }
    // Redraws every row after this one.
    void UpdateButton();
    // Something waits on the row: a claim, or a second claim while they are offered.
    bool HasSomethingToDo() const;

    Action<Shared<DBBattlePassReward>, BPRewardType> ClaimRewardAction, ReClaimRewardAction;
    Action<BPRewardItem&, int, int, Shared<DBBattlePassReward>> ClickPassItem;
    Shared<DBBattlePassReward> _bpReward;
    int reward_index = 0;
    int token_next = 0;
    bool canClaimNormal = false, canClaimPremium = false, canClaimPremium2 = false;
    bool canReclaimNormal = false, canReclaimPremium = false, canReclaimPremium2 = false;
    std::string time_frame;
    Ref<BPRewardItem> followingBPReward;

private:
    void ShowCell(BPRewardType type, const RewardList& list, bool& canClaim, bool& canReclaim, bool reclaimOn);
};
