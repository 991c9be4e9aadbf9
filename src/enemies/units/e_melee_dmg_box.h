#pragma once

#include <string>

#include "combat/damage/dam_model.h"
#include "engine/scene/component.h"

class Collider;
class EnemyController;
class Rig;

// An enemy's slash: a trigger box, hidden between strokes, that a stroke shows while its effect plays. While shown it
// hurts the hero's hit box (or a decoy) at every physics step they overlap; the hero's own immunity after a hit is
// what spaces the blows.
class E_MeleeDmgBox : public Component {
public:
    // Shows the box, and the effect's `animEffectName` when there is one; an effect's end hides the box again.
    void Damage(const std::string& animEffectName, bool isFlipY);
    void SpawnFX(const std::string& animName, bool isFlipY);
    void ResetAnim();
    void SetAnimSkin(const std::string& skin);

    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;

    Ref<EnemyController> m_Owner;
    Ref<Rig> m_Effect;
    bool m_AffectByFlip = true;
};

// A damage area that stands on an enemy or one of its parts for as long as it is switched on.
class E_DMGBoxCollider : public Component {
public:
    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void Refresh();

    Ref<EnemyController> m_Owner;
    Ref<Collider> m_Collider;
    float m_DmgModifier = 1;
    DamType damType = DamType::Melee;
    DamEffectModel m_DmgEffect;
};
