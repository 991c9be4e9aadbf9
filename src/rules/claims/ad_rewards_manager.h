#pragma once

#include <vector>

#include "data/ad_rewards/db_ad_rewards.h"
#include "engine/core/services.h"
#include "engine/core/shared.h"

struct BaseRewardData;
struct OfferData;

// The daily ad-reward ladder: its rungs and big-reward steps as the popup shows them, and what a claim gives. The rows
// are copies taken on first use, so a sync changes them only once the lists are loaded again.
class AdRewardsManager {
public:
    static AdRewardsManager& getInstance() { return Services::Get<AdRewardsManager>(); }

    void LoadConfigs();
    // Loaded first when empty or when asked to.
    const std::vector<Shared<DBAdRewards>>& GetDBAdRewards(bool forceReload = false);
    const std::vector<Shared<DBAdRewardsBig>>& GetDBAdRewardsBig(bool forceReload = false);

    // The amount of each reward of the rung, grown with the best world when the lists were loaded.
    int CalcBonusRewards(const DBAdRewards& row) const;
    // A rung is still open today.
    bool CanShowAdRewardsNoti();

    // Every reward of the rung at the rung's amount.
    Shared<OfferData> LevelBundle(const DBAdRewards& row) const;
    // Grants the current rung, after its ad or for `priceRuby` rubies that the caller has checked, and climbs one.
    Shared<BaseRewardData> ClaimLevel(const DBAdRewards& row, int priceRuby);
    // The step of the big reward that the player is working towards; none once all are claimed.
    Shared<DBAdRewardsBig> CurrentBigReward();
    // Rolls the current step's chest once enough ads were watched today; none otherwise.
    Shared<BaseRewardData> ClaimBigReward();
    // The refresh pack: the ladder again from its foot, the same day.
    void RefreshLadder();

    std::vector<Shared<DBAdRewards>> m_ListAdRewardsConfig;
    std::vector<Shared<DBAdRewardsBig>> m_ListAdRewardsBigConfig;
    int m_BestChapter = 1;
};
