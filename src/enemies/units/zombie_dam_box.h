#pragma once

#include "combat/damage/dam_model.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Collider;
class EnemyController;
class HeroController;
class HeroIllusionHitboxController;

// What hurts the hero on touch: the enemy's melee damage once at first contact, then again each time its re-arm time
// has passed for as long as the hero, or a decoy, stays in contact. Its hits share one identity per attack of the
// enemy, so the hero's own invulnerability decides how often they land.
class ZombieDamBox : public Component {
public:
    // A new attack: a new hit identity, disarmed, but a hero still in contact stays so and is hurt once it re-arms.
    void ResetData();
    // A new life: as ResetData, and forgets whoever was in contact.
    void ResetContact();
    // The owner's death.
    void EndDamage();
    void SetDmgTouchModifier(float modifier) { m_DmgTouchModifier = modifier; }

    void OnCreate() override;
    void Update() override;
    // The hero's body and a decoy are solids that enemies run into.
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    Ref<EnemyController> m_ZombieController;
    Ref<Collider> m_Collider;
    int m_InstanceID = 0;
    bool m_BeLaser = false;
    bool m_DamByTouch = true;
    float m_DmgTouchModifier = 1;  // boss charges raise it for their length
    float currentTime = 0;
    // Told of each hit on the hero, with its answer.
    Action<const DamModel&, HeroController&, bool> m_OnHitHero;
    Ref<HeroController> m_Hero;
    Ref<HeroIllusionHitboxController> m_Illusion;
    bool m_AllowHit = false;  // armed: this frame may hurt

private:
    void Wake();
    void Touch(const Collider& other);
    void Leave(const Collider& other);
    void HurtHero();
    void HurtIllusion();
    DamModel MakeHit() const;
    bool OwnerAlive() const;
};
