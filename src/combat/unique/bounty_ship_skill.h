#pragma once

#include "combat/unique/unique_skill_cycle.h"
#include "engine/scene/prefab.h"

class BountyShip;
class PirateCannonBall;

// The bounty ship: at each cast a pirate ship sails once across the view at the height of a nearby enemy (or about the
// hero's), ramming whom it meets; from level 2 it fires "lv2ShootTimes" broadsides, at level 3 "lv3ShootTimes".
class BountyShipSkill : public CastingUniqueSkill {
public:
    static constexpr const char* kShipPath = "Prefabs/Gameplay/Bullets/BountyShip/BountyShip";
    static constexpr float kNearby = 5;

    void LoadPrefabs() override;
    void SpawnShip();

    Prefab<BountyShip> m_BountyShipPrefab;
    Prefab<PirateCannonBall> m_CannonBallPrefab;
    // Set on the template; the perk's parameters replace them.
    float m_CannonDmgRatio = 0;
    float m_CannonRange = 0;
    float m_CannonSpeed = 0;
    int m_ShootTimes = 0;

protected:
    void ReadParameters() override;
    void Cast() override { SpawnShip(); }
};
