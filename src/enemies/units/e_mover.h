#pragma once

#include "enemies/units/enemy_controller.h"

// The enemy that walks: every few tenths of a second it aims at its target again, it goes straight that way at its
// speed, and it is brought back near the hero when it falls too far behind. It hurts by touch, through its contact
// box. Crowding is left to the bodies: movers do not steer around each other.
class E_Mover : public EnemyController {
public:
    void OnCreate() override;
    void ResetData() override;

protected:
    void UpdateAI() override;
    void UpdateAIMoving() override;
    void UpdateKeepMoving() override;
    void UpdateFindTargetAttack(bool force) override;
};
