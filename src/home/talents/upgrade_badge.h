#pragma once

// The talent purchase as the home's badges see it; the rest of UpgradeUtils is in rules/talents/upgrade_utils.h.
namespace UpgradeUtils {

// Whether the next purchase can be paid now. Asking may put the free purchase for an advert on offer.
bool CanUpgrade();
// The Talent tab's red dot: the tab is open and a purchase can be paid, or had for an advert.
bool ShouldShowNotiUpgrade();

}  // namespace UpgradeUtils
