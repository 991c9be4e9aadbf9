// The enemy hit objects that templates drive by themselves: the tweened bullet with its three figures, and the
// one-shot blast.
//
//     ZombieBullet      a kinematic body with a trigger circle on ZombieBullet
//       Fly, Dam, Impact   the figures of its flight and of its bursts on the hero and on the ground
//     AOEEnemyDamFX     the blast
//       Burst           its sparks, played once
#include "enemies/projectiles/aoe_enemy_dam_fx.h"
#include "enemies/projectiles/zombie_bullet_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"

namespace {

constexpr int kDamageBlastOrder = 153;

void BuildZombieBullet(ZombieBulletController& bullet) {
    Node& root = bullet.GetNode();
    root.SetLayer(Layers::ZombieBullet);
    root.SetTag(GameTag::ZOMBIE_BULLET);
    root.Add<Body>(BodyType::Kinematic);
    bullet.m_Collider = root.Add<CircleCollider>(0.14f, Collider::Trigger);
    Node& holder = root.AddChild("Figures");
    bullet.m_SpineHolder = holder;
    bullet.m_AnimFly = holder.AddChild("Fly").Add<Rig>("Fx/ZombieBullet");
    bullet.m_AnimDam = holder.AddChild("Dam").Add<Rig>("Fx/ZombieBulletBurst");
    bullet.m_AnimImpact = holder.AddChild("Impact").Add<Rig>("Fx/ZombieBulletBurst");
}

void BuildDamageBlast(AOEEnemyDamFX& blast) {
    Node& burst = blast.GetNode().AddChild("Burst");
    blast.m_ParticleFX = burst.Add<ParticleSystem>(ParticleSettings{.burst = 40,
                                                                    .playOnEnable = false,
                                                                    .lifetime = {0.35f, 0.6f},
                                                                    .speed = {3, 7},
                                                                    .drag = 3,
                                                                    .size = {0.12f, 0.24f},
                                                                    .endScale = 0.2f,
                                                                    .color = Color::Hex(0xff8a3d)},
                                                   kDamageBlastOrder);
    burst.SetActive(false);
}

}  // namespace

GV_TEMPLATE("Prefabs/Gameplay/Characters/Enemy/EnemyBullet/ZombieBullet", BuildZombieBullet);
GV_TEMPLATE("Prefabs/Gameplay/Characters/Enemy/EnemyBulletEffect/AOEEnemyDamFX", BuildDamageBlast);
