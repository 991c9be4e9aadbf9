#pragma once

#include "data/enums/perk_type.h"

#include <string>

#include "engine/physics/layer_mask.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class EnemyController;
class HeroController;
class Rig;
class Shuriken;

// A shadow clone of the hero: it appears facing the hero's side, throws a shuriken at the nearest enemy within 10
// units every m_FireRate seconds once it has appeared, and vanishes when its time is up. One whose time ends while it
// still appears vanishes without a throw.
class NinjaClone : public Component {
public:
    static constexpr float kAimRadius = 10;

    void OnCreate() override;
    void Deploy();
    void PlayAnim();
    void PlayAnimDissappear();
    void Disappear();
    Routine IShootShuriken();
    void ShootShuriken();
    // Among targetable enemies that the clone's circle meets, the nearest strictly inside the radius.
    EnemyController* GetClosestInRadius(float radius) const;
    EnemyController* GetRandomEnemy(float radius) const;
    void End();
    void InitAnim();

    float m_DmgRatio = 0;
    float m_Duration = 0;
    float m_FireRate = 0;  // set on the template
    float m_ShurikenSpeed = 0;
    float m_ShurikenScale = 1;
    Ref<Node> m_Hitbox;  // where shurikens leave from
    Ref<HeroController> m_Hero;
    PerkType m_Source = PerkType::None;  // whose damage its hits count as
    LayerMask m_EnemyLayer;
    bool IS_ACTIVE = false;
    Ref<Rig> m_ShroomAnimation;
    std::string m_AnimationAppearName, m_AnimationIdleName, m_AnimationDisappearName;
    Ref<Node> m_AnimationScaler;  // mirrored to face the hero's side
    Prefab<Shuriken> m_ShurikenPrefab;
    Ref<Node> m_CacheTransform;
};
