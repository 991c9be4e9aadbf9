#pragma once

#include "combat/weapons/magic_ball.h"

// The pirate cannonball, which the gear's cannons and the bounty ship fire: a ball of destruction in flight and in its
// burst, whose strikes in passing hurt twice as hard when the hero's gear doubles the cannon's damage.
class PirateCannonBall : public BallOfDestruction {
public:
    static constexpr const char* kPath = "Prefabs/Gameplay/Bullets/PirateCannon/PirateCannonBall";

    void OnTriggerEnter(Collider& other) override;
};
