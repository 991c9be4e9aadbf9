#pragma once

// The roster's badge: whether any hero of the player's can level up or evolve now.
namespace DBHelper {

// Asking may put the free ad upgrade on offer.
bool CanUpgradeAnyHero();

}  // namespace DBHelper
