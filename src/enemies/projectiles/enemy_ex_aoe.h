#pragma once

#include "data/catalogue/enemies/dam_effect_model.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

class CircleCollider;
class EnemyController;
class Rig;

GV_ENUM(EnemyEXAOETime, Start, End, Custom);

// The blast that an enemy leaves where it dies: one animation, and one pass of damage to the heroes and decoys inside
// its area, at the animation's start, its end or a set moment. The blast then goes back to its pool.
class EnemyExAOE : public Component {
public:
    static constexpr const char* kFirePath = "Prefabs/Gameplay/Characters/Enemy/EnemyBulletEffect/EnemyFireAOE";
    static constexpr const char* kIcePath = "Prefabs/Gameplay/Characters/Enemy/EnemyBulletEffect/EnemyIceAOE";
    static constexpr int kMostHits = 50;

    void OnCreate() override;
    virtual void StartEffect();
    virtual void UpdateRenderOrder();
    // One pass over whoever stands in the area now.
    void Damage();
    void ForceDestroy();
    void PlaySound();

    Ref<Rig> m_SkeletonAnim;
    std::string m_CurAnimName;
    EnemyEXAOETime m_WhenToDmg = EnemyEXAOETime::Start;
    float m_CustomDmgTime = 0;  // seconds, 0 to 1
    Ref<CircleCollider> m_DmgCollider;
    Ref<EnemyController> m_Owner;
    DamEffectModel m_DmgEffect;

private:
    Routine IDamageAfter(float seconds);
    bool m_HasAnimation = false;
};
