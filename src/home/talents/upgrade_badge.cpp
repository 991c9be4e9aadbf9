/*
 * Answers from the talent rules whether the home should call attention to a purchase.
 */
#include "home/talents/upgrade_badge.h"

#include "home/features/game_features_utils.h"
#include "rules/talents/talent_rules.h"

namespace UpgradeUtils {

bool CanUpgrade() {
    return OfflineLogic::CheckUpgradeStatus().can_upgrade;
}

bool ShouldShowNotiUpgrade() {
    // Tested first, so that a locked feature returns before the rules are asked, which may put the
    // advert on offer.
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::Talent)) return false;
    const UpgradeStatus status = OfflineLogic::CheckUpgradeStatus();
    return status.can_upgrade || status.can_free_ad_upgrade;
}

}  // namespace UpgradeUtils
