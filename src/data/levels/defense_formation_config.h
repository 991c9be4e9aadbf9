#pragma once

#include <vector>

#include "data/enums/defense_formation_type.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// Where the defended targets of a defence mission stand, given in a reference area that the run stretches over the
// map between its walls.
struct DefenseFormationConfig {
    float maxHalfWidth = 7;              // half the reference area's width
    float maxHalfHeight = 7;             // and height
    float addRadius = 0;                 // added to the distance at which enemies come in
    Vec2 heroPos{0, 0};                  // where the hero starts
    std::vector<Vec2> defenseLocations;  // one target at each

    GV_FIELDS(maxHalfWidth, maxHalfHeight, addRadius, heroPos, defenseLocations);
};

// The formation shipped as "LevelDesign/DefenseFormation/" + its name (assets/levels/DefenseFormation/), or none.
Shared<DefenseFormationConfig> LoadDefenseFormation(DefenseFormationType type);
