#pragma once

#include "engine/core/services.h"
#include "engine/reflect/enum.h"

GV_ENUM(MonetizationUserSegment, Free, Ads, PreIAP, IAP);

// Whether ad-funded options and the offers after an endless run exist for this player, read once per launch, and how
// much the player spends.
class MonetizationManager {
public:
    MonetizationManager() { LoadConfigs(); }

    static MonetizationManager& getInstance() { return Services::Get<MonetizationManager>(); }

    void LoadConfigs();
    static bool EnableAdsRewards() { return getInstance().m_EnableAdsReward; }
    static MonetizationUserSegment GetMonetizationUserSegment();
    // Spenders pay half as much again for a second revive.
    static bool ShouldSpendRuby();

    bool m_EnableAdsReward = true;
    bool m_EnableOfferAfterEndless = true;
};
