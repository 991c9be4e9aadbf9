// One template for each look of enemy bullet, "e_bullet_" + its name, and one for its splash. A gun names its look in
// its bullet_prefab; what the bullet does (speed, homing, bounces, area) comes from the gun.
//
//     e_bullet_<look>   the bullet, a dynamic body with a trigger circle on ZombieBullet
//       Sprite          its picture, pointing along the flight
#include <array>

#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/projectiles/enemy_impact_fx.h"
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

struct BulletLook {
    const char* name;
    float radius;
    float damRadius;  // for guns that burst over an area
    bool shake;
};

constexpr std::array kLooks{
    BulletLook{"Arrow", 0.1f, 1.0f, false},          BulletLook{"Orb", 0.14f, 1.2f, false},
    BulletLook{"PoisonGlob", 0.15f, 1.3f, false},    BulletLook{"Scorpio2Bullet", 0.13f, 1.2f, false},
    BulletLook{"Eyebat4Bullet", 0.13f, 1.2f, false}, BulletLook{"EyebatBulletPoison", 0.13f, 1.3f, false},
};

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
    E_BulletController& bullet = root.Add<E_BulletController>();
    bullet.m_Rigibody = body;
    bullet.m_Collider = root.Add<CircleCollider>(look.radius, Collider::Trigger);
    bullet.m_DamRadius = look.damRadius;
    bullet.m_ShakeWhenBoom = look.shake;
    bullet.m_ParticleImpact = true;

    Node& sprite = root.AddChild("Sprite");
    sprite.Add<SpriteRenderer>(fmt::format("Bullets/Enemy/{}", look.name), kBulletOrder);
    bullet.m_BulletSprite = sprite;
    bullet.m_ImpactEffect = Prefab<>::Find(ImpactPath(look.name));
}

void RegisterBullets() {
    for (const BulletLook& look : kLooks) {
        Templates::Register(ImpactPath(look.name), [name = look.name](Node& root) { BuildImpact(root, name); });
        Templates::Register(BulletPath(look.name), [look](Node& root) { BuildBullet(root, look); });
    }
}

GV_TEMPLATES(RegisterBullets);

}  // namespace
