#pragma once

#include "engine/core/services.h"

// Decides how much the game leans on ads for this player.
class MonetizationManager {
public:
    // TODO(analytics): set from the remote configuration.
    bool m_EnableAdsReward = true;

    static MonetizationManager& getInstance() { return Services::Get<MonetizationManager>(); }
    static bool EnableAdsRewards() { return getInstance().m_EnableAdsReward; }
};
