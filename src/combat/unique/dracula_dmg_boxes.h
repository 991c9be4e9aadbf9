#pragma once

#include "combat/gear/radiation_ring.h"
#include "combat/skills/hero_dam_boxes.h"

// The king of bats' ring: a radiation ring that gives the hero no boosts and heals the hero by m_AbsorbRate of every
// hit it lands. Its end runs m_OnEndRing, which ends the cast.
class DraculaBigDmgBox : public RadiationRing {
public:
    void StartRadiating() override;
    void StartRadiatingNonLimit() override;
    void End() override;
    void ResetData() override;
    void Damage(Collider& other) override;

    void ClearCallback() { m_OnEndRing = {}; }
    void PerformVampirism(float damage);

    float m_AbsorbRate = 0;
    Action<> m_OnEndRing;
};

// One of the small bites of the hero's bat attack: a hero hit box of the owner skill's row that heals the hero by
// m_AbsorbRate of each hit it lands.
class DraculaDmgBox : public WeaponDamBox {
public:
    void OnTriggerEnter(Collider& other) override;
    void PerformVampirism(float damage);

    float m_AbsorbRate = 0;
};
