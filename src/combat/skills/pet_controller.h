#pragma once

#include "data/enums/perk_type.h"

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class HeroController;
class Rig;

// A companion that stays by a follow point of its hero: far off it closes a share of the gap each physics step, near
// it moves at a steady speed without overshooting. It faces the way the hero faces, and stands still while the hero
// is dead. Its hits go through a PetDmgBox.
class PetController : public Component {
public:
    void OnCreate() override;
    // Once the owner and the follow point are set; each call adds one more reaction to the hero's death.
    virtual void Activate();
    virtual void DeActivate() {}
    virtual void LoadPrefabs() {}
    void FixedUpdate() override;
    virtual void FollowHero();
    virtual void UpdateDirectToward();
    virtual void OnHeroDie() { StopAllRoutines(); }

    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;  // whose damage its hits count as
    Ref<Rig> m_SkeletonAnim;
    Ref<Node> m_TargetMovement;
    Ref<Node> m_SpineHolder;
    Ref<Node> m_CacheTransform;
    float m_LerpMovementSpeed = 0.1f;  // share of the gap per physics step
    float m_MinMovementSpeed = 4;      // units a second
    float m_LerpDistance = 0;
    int m_ForwardDirect = 0;
    bool IS_ALIVE = false;
};
