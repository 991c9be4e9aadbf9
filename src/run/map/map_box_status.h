#pragma once

#include "engine/core/math.h"

// One place on a tile where a loot box or a trap may stand.
struct MapBoxStatus {
    int m_BoxLocationID = 0;   // its index in the tile's list
    Vec2 m_BoxLocation{0, 0};  // from the tile's middle
    bool m_IsOccupied = false;
    bool m_OnlyTrap = false;
};
