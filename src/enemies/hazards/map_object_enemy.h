#pragma once

#include "enemies/units/enemy_controller.h"

// A map object that the hero's weapons and targeting treat as an enemy, though it has no HP of its own and never
// moves: the loot box and the arena's fence posts. Freezing only stops its look, and going idle keeps it where it is.
class MapObjectEnemy : public EnemyController {
public:
    void StartFreezing(float freezeTime) override;
    void EndFreezing() override;
    void DoIdle(bool isForce) override;

protected:
    // Zero HP, so that the first accepted hit breaks it, and no harm from bombs.
    void LoadConfig() override;
    // The death that both share, up to m_OnDie; false when it was dead already.
    bool Break();
};
