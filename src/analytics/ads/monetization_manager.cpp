/*
 * Settles whether the ad-funded options and the after-endless offer exist, and sorts the player
 * into a spending segment from the saved totals. The switches are cached in the manager, while the
 * segment is worked out afresh on each call and so follows the saved progress.
 */
#include "analytics/ads/monetization_manager.h"

#include "analytics/ads/tk_ad_utils.h"
#include "data/config/config_values.h"
#include "data/patrol/patrol.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_properties.h"
#include "foundation/remote_config/my_firebase.h"

namespace {

constexpr char kBuyRemoveAdsBefore[] = "buy_remove_ads_before";

}  // namespace

void MonetizationManager::LoadConfigs() {
    m_EnableOfferAfterEndless = DBHelper::GetConfigInt("enable_offer_after_endless", 1) > 0;
    // A player who owned remove-ads when this was first read keeps the ad-funded options for good.
    const bool ownedBefore = TKAdUtils::CheckRemoveAds() && DBHelper::GetUserProperty(kBuyRemoveAdsBefore, "1") == "1";
    // The default of "1" counts only until this write: a non-owner gets "0" stored, so buying
    // remove-ads later no longer matches.
    if (DBHelper::GetGameData()) DBHelper::SetUserProperty(kBuyRemoveAdsBefore, ownedBefore ? "1" : "0");
    m_EnableAdsReward = ownedBefore || MyFirebase::GetRemoteConfigInt("enable_ads_reward", 1) > 0;
}

MonetizationUserSegment MonetizationManager::GetMonetizationUserSegment() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return MonetizationUserSegment::Free;
    const DBUserProperty& progress = *gameData->data;
    // The highest tier is tested first: 15 adverts or 500 rubies make PreIAP, 3 to 14 adverts make
    // Ads, fewer make Free.
    if (progress.purchase_count > 0) return MonetizationUserSegment::IAP;
    if (progress.ad_watched > 14 || progress.ruby_spent > 499) return MonetizationUserSegment::PreIAP;
    if (progress.ad_watched > 2) return MonetizationUserSegment::Ads;
    return MonetizationUserSegment::Free;
}

bool MonetizationManager::ShouldSpendRuby() {
    const MonetizationUserSegment segment = GetMonetizationUserSegment();
    return segment == MonetizationUserSegment::IAP || segment == MonetizationUserSegment::PreIAP;
}

namespace {

// Only the function's address is handed over here; the manager is not asked for until that
// function is called.
[[maybe_unused]] const bool kAdsRewardsCheck =
    (DBHelper::SetAdsRewardsCheck(&MonetizationManager::EnableAdsRewards), true);

}  // namespace
