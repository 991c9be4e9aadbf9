#pragma once

#include <string>

#include "combat/damage/dam_model.h"

class BossController;
class E_DMGBoxCollider;

// A blow that a boss strikes with its own body: the body rig's area `area` rides its bone and hurts the heroes and
// decoys it covers while an animation keys it on, by the boss's melee or ranged damage (`type`) times `modifier`. The
// balrog's slash, a dragon's fire breath and the starfish's spin hurt only so.
E_DMGBoxCollider& AddBodyArea(BossController& boss, const std::string& area, DamType type, float modifier = 1);
