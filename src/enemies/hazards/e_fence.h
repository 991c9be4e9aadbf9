#pragma once

#include "enemies/hazards/map_object_enemy.h"

// A post of the boss arena's wall: it cannot be hurt, it blocks the hero and hurts on touch like an enemy, and it
// vanishes at once when the arena comes down, posting "OnFenceRemoved".
class E_Fence : public MapObjectEnemy {
public:
    E_Fence() { m_IsFence = true; }
    // Fences cannot be damaged.
    bool DoHitted(DamModel damData, Callback onDeath = {}, Callback onDisappear = {}) override;
    // Whatever the death animation asks.
    void DoDie(float dam, DamType damType, bool animDie) override;
    // Solid and idle; a post is no enemy that appears to the run.
    void ActionAppearFinish() override;

protected:
    void LoadConfig() override;
};
