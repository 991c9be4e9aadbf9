#pragma once

#include "enemies/hazards/map_object_enemy.h"

// The crate that the map sets on its free places during a run. The first hit breaks it, whatever its damage; it then
// posts "OnBoxDestroyed", so that the map frees its place and the run drops what was inside.
class E_LootBox : public MapObjectEnemy {
public:
    bool DoHitted(DamModel damData, Callback onDeath = {}, Callback onDisappear = {}) override;
    void DoDie(float dam, DamType damType, bool animDie) override;

    int m_MapBoxID = 0;  // the place on its tile, set by the map
};
