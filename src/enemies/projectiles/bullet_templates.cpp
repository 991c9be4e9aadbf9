// One template for each look of enemy bullet, "e_bullet_" + its name, and one for its splash. A gun names its look in
// its bullet_prefab; what the bullet does (speed, homing, bounces, area) comes from the gun, and how it flies from its
// class: a plain bullet, or one of the kinds that shed side bullets, travel to a point, stand as a laser or are thrown.
//
//     e_bullet_<look>   the bullet, a dynamic body with a trigger circle (a box for a laser) on ZombieBullet
//       Sprite          its picture, pointing along the flight
#include <array>

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "enemies/boss_attacks/troll_ground_shockwave.h"
#include "enemies/projectiles/bullet_kinds.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/projectiles/enemy_impact_fx.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/reflect/enum.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"

namespace {

constexpr int kBulletOrder = 150;
constexpr int kImpactOrder = 153;

std::string BulletPath(const char* name);

template <class T>
E_BulletController& Attach(Node& root) {
    return root.Add<T>();
}

// The side bullets: small orbs that fly a short way.
void FinishHorizon(E_BulletController& bullet) {
    auto& horizon = static_cast<E_HorizonBullet&>(bullet);
    horizon.bulletSide = Prefab<E_BulletController>::Find(BulletPath("Orb"));
    EnemyGunModel side;
    side.m_NameCode = "HorizonSide";
    side.m_FireType = FireType::SpreadShoot;
    side.m_BulletSpeed = 3;
    side.m_Range = 5;
    horizon.bulletSideConfig = MakeShared<EnemyGunModel>(side);
}

void FinishThrow(E_BulletController& bullet) {
    bullet.m_ThrowBullet = true;
    bullet.m_Rigibody->m_GravityScale = 1;
}

struct BulletLook {
    const char* name;
    float radius;
    float damRadius;  // for guns that burst over an area
    bool shake;
    E_BulletController& (*attach)(Node&) = &Attach<E_BulletController>;
    void (*finish)(E_BulletController&) = nullptr;
    const char* impact = nullptr;  // another look's splash, in place of its own
    Vec2 box{0, 0};                // a laser's reach and width, from where it stands
};

constexpr std::array kLooks{
    BulletLook{"Arrow", 0.1f, 1.0f, false},
    BulletLook{"Orb", 0.14f, 1.2f, false},
    BulletLook{"PoisonGlob", 0.15f, 1.3f, false},
    BulletLook{"Scorpio2Bullet", 0.13f, 1.2f, false},
    BulletLook{"Eyebat4Bullet", 0.13f, 1.2f, false},
    BulletLook{"EyebatBulletPoison", 0.13f, 1.3f, false},
    BulletLook{"HorizonOrb", 0.28f, 1.6f, true, &Attach<E_HorizonBullet>, &FinishHorizon, "Orb"},
    BulletLook{"Snail4Bullet", 0.12f, 1.0f, false, &Attach<Snail4Bullet>, nullptr, "PoisonGlob"},
    BulletLook{"StarfishLaser", 0, 0, false, &Attach<E_BulletLaserStarfish>, nullptr, "Orb", {5.9f, 0.24f}},
    BulletLook{"ThrowRock", 0.16f, 1.4f, false, &Attach<E_BulletThrowController>, &FinishThrow, "Arrow"},
    BulletLook{"GroundWave", 0.3f, 1.5f, false, &Attach<TrollGroundShockwave>, nullptr, "PoisonGlob"},
};

// The run's ground wave, which enemies send out as they die, by the name the run knows it by, and a patch of the
// poison it lays: the enemies' small cloud, which laid 0.2 apart runs together into a band.
constexpr const char* kGroundShockwavePath = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/GroundShockwave";
constexpr const char* kGroundWaveLook = "GroundWave";
constexpr const char* kShockwaveTrailPath = "Prefabs/Gameplay/Characters/Enemy/TrollShockWave";

void BuildShockwaveTrail(Node& root) {
    if (const Template* smoke = Templates::Find(E_PoisonousSmoke::kPath)) smoke->BuildOn(root);
}

std::string BulletPath(const char* name) {
    return fmt::format("Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_{}", name);
}

std::string ImpactPath(const char* name) {
    return fmt::format("Prefabs/Gameplay/Characters/Enemy/EnemyBulletEffect/{}Impact", name);
}

void BuildImpact(Node& root, const char* name) {
    EnemyImpactFX& fx = root.Add<EnemyImpactFX>();
    fx.m_Sprite = root.Add<SpriteRenderer>(fmt::format("Bullets/Enemy/{}Impact", name), kImpactOrder);
}

void BuildBullet(Node& root, const BulletLook& look) {
    root.SetLayer(Layers::ZombieBullet);
    root.SetTag(GameTag::ZOMBIE_BULLET);
    Body& body = root.Add<Body>(BodyType::Dynamic);
    body.m_GravityScale = 0;
    body.m_Continuous = true;
    E_BulletController& bullet = look.attach(root);
    bullet.m_Rigibody = body;
    if (look.box.x > 0) {
        bullet.m_Collider = root.Add<BoxCollider>(look.box, Collider::Trigger, Vec2{look.box.x / 2, 0});
    } else {
        bullet.m_Collider = root.Add<CircleCollider>(look.radius, Collider::Trigger);
    }
    bullet.m_DamRadius = look.damRadius;
    bullet.m_ShakeWhenBoom = look.shake;
    bullet.m_ParticleImpact = true;

    Node& sprite = root.AddChild("Sprite");
    sprite.Add<SpriteRenderer>(fmt::format("Bullets/Enemy/{}", look.name), kBulletOrder);
    // A laser shows no flight visuals: its beam stands for as long as it does.
    if (look.box.x <= 0) bullet.m_BulletSprite = sprite;
    bullet.m_ImpactEffect = Prefab<>::Find(ImpactPath(look.impact ? look.impact : look.name));
    if (look.finish) look.finish(bullet);
}

void RegisterBullets() {
    for (const BulletLook& look : kLooks) {
        if (!look.impact)
            Templates::Register(ImpactPath(look.name), [name = look.name](Node& root) { BuildImpact(root, name); });
        Templates::Register(BulletPath(look.name), [look](Node& root) { BuildBullet(root, look); });
        if (std::string_view(look.name) == kGroundWaveLook)
            Templates::Register(kGroundShockwavePath, [look](Node& root) { BuildBullet(root, look); });
    }
}

GV_TEMPLATES(RegisterBullets);
GV_TEMPLATE(kShockwaveTrailPath, BuildShockwaveTrail);

}  // namespace
