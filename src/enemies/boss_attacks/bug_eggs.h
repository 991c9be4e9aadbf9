#pragma once

#include <string>

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "enemies/projectiles/enemy_projectile.h"
#include "engine/core/shared.h"
#include "engine/scene/prefab.h"

class Collider;
class E_BulletController;
class Rig;

// An egg that a bug boss lays: it sits and swells for its idle animation, a warning the hero can walk away from, and
// bursts on the animation's event, then goes back to its pool.
class BugEgg : public EnemyProjectile {
public:
    void OnCreate() override;

    // Shows the egg and starts its idle animation once, from the setup pose.
    void EggLaid();
    virtual void SpawnImpactFX();

    Ref<EnemyController> m_Boss;
    Ref<Rig> m_EggAnimation;
    Prefab<> m_ImpactEffect;
    std::string m_AnimName;
    std::string m_EventName = "explosive";

protected:
    virtual void Burst() = 0;
};

// Bursts in place, hurting the heroes in its area by the boss's ranged damage.
class BugEggRed : public BugEgg {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/BugEggRed";
    static constexpr int kMostHits = 5;

    BugEggRed() { m_AnimName = "idle_red"; }

    Ref<Collider> m_ExplosionCollider;

protected:
    void Burst() override;
};

// Bursts into a ring of the boss's bullets, the first aimed at the boss's target.
class BugEggBlue : public BugEgg {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/BugEggBlue";

    BugEggBlue() { m_AnimName = "idle_blue"; }

    virtual void SpawnBullet(Vec2 posStart, Vec2 direction);

    Shared<EnemyGunModel> m_BossGunModel;
    Prefab<E_BulletController> m_EggBullet;

protected:
    void Burst() override;
};

// The eggs of one layer, red and blue, and their burst: the bug's, and the pangolin's scaled ones.
struct EggTemplates {
    std::string_view red, blue, impact;
};
inline constexpr EggTemplates kBugEggs{BugEggRed::kTemplate, BugEggBlue::kTemplate,
                                       "Prefabs/Gameplay/Characters/Enemy/EnemyBulletEffect/BugEggImpact"};
inline constexpr EggTemplates kPangolinEggs{"Prefabs/Gameplay/Characters/Enemy/EnemyBullet/PangolinEggRed",
                                            "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/PangolinEggBlue",
                                            "Prefabs/Gameplay/Characters/Enemy/EnemyBulletEffect/PangolinEggImpact"};
