/*
 * Flies a pooled poison blob in a straight line and ends it by time or by touch. StartMove resets
 * the last flight, sets the velocity, opens canHitHero and starts the life timer. The timer leads
 * to Burst, while a touch on the hero's hit box leads to Burst or End according to
 * m_PoisonOnTouch. Burst leaves the cloud and then calls End, so both ways finish with the same
 * despawn. The templates at the end build the two blobs and the cloud.
 */
#include "enemies/projectiles/eyebat_poison_bullet.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

void EyebatPoisonBullet::OnCreate() {
    // A body assigned by the template is kept; otherwise the one on this node is used.
    if (!m_Rigidbody) m_Rigidbody = GetNode().Get<Body>();
}

// Read at the moment of the hit or burst, not at launch. A blob without an owner deals 0.
float EyebatPoisonBullet::OwnerShotDamage() const {
    return m_Owner ? m_Owner->m_DMGShoot : 0;
}

void EyebatPoisonBullet::HideFlight() {
    if (m_BulletSprite) m_BulletSprite->SetActive(false);
    if (m_BulletParticle) {
        m_BulletParticle->Stop();
        m_BulletParticle->GetNode().SetActive(false);
    }
}

void EyebatPoisonBullet::ResetData() {
    m_Speed = 0;
    GetNode().SetLocalRotation(0);
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0, 0});
    // Without this the trail could draw a streak from where the last flight ended to the new
    // starting place.
    if (m_BulletTrail) m_BulletTrail->Clear();
    HideFlight();
}

// The direction is multiplied by the speed as it stands, so it should have length 1. With
// direction (1, 0), speed 6 and a life time of 1.5 the blob travels 9 units before it bursts.
void EyebatPoisonBullet::StartMove(Vec2 direction, float speed) {
    // Must come first, since it zeroes the speed and rotation and hides the visuals that the lines
    // below set again.
    ResetData();
    if (m_BulletSprite) m_BulletSprite->SetActive(true);
    if (m_BulletParticle) {
        m_BulletParticle->GetNode().SetActive(true);
        m_BulletParticle->Play();
    }
    m_MoveDirection = direction;
    m_Speed = speed;
    if (m_Rigidbody) m_Rigidbody->SetVelocity(direction * speed);
    if (m_RotateWithDirect) GetNode().SetRotation(AngleOf(direction));
    canHitHero = true;
    StartRoutine(IBurstAfter(m_LifeTime));
}

Routine EyebatPoisonBullet::IBurstAfter(float seconds) {
    co_await Seconds(seconds);
    Burst();
}

// Stops the life timer first, so a burst on touch is not followed by a timed one. The cloud is
// spawned before End, while the blob's position and owner still belong to this flight.
void EyebatPoisonBullet::Burst() {
    StopAllRoutines();
    canHitHero = false;
    HideFlight();
    if (m_BulletPoison) {
        if (const Ref<E_PoisonousSmoke> cloud = m_BulletPoison.Spawn(Position(), 0, &RunField::EnemyEffects())) {
            cloud->m_Dam = OwnerShotDamage();
            cloud->StartPoison(kCloudTime, 1);
        }
    }
    End();
}

// Called directly, it removes the blob without a cloud. Closing canHitHero makes later contacts in
// the same flight do nothing.
void EyebatPoisonBullet::End() {
    StopAllRoutines();
    canHitHero = false;
    if (m_Rigidbody) m_Rigidbody->SetVelocity({0, 0});
    Pool::Despawn(GetNode());
}

void EyebatPoisonBullet::OnTriggerEnter(Collider& other) {
    if (!canHitHero || !other.HasTag(GameTag::HERO_HITBOX)) return;
    const Ref<HeroHitboxController> hitBox = other.Get<HeroHitboxController>();
    // A hero who cannot be hit takes no damage, but the touch still ends the blob below.
    if (hitBox && hitBox->m_Hero && hitBox->m_Hero->CanHitted()) {
        DamModel hit;
        hit.m_Dam = OwnerShotDamage();
        hit.m_DamType = DamType::Bullet;
        hit.m_ImpactDirect = m_MoveDirection;
        hitBox->m_Hero->DoHittedByEnemies(hit, m_Owner.Get());
    }
    if (m_PoisonOnTouch) {
        Burst();
    } else {
        End();
    }
}

// The blobs, and the cloud they leave: the enemies' small poison cloud.
//
//     Scorpio2Bullet, Eyebat4Bullet   a dynamic body with a trigger circle on ZombieBullet
//       Sprite                        its picture, pointing along the flight, with its glow and trail
//     EyebatBulletPoison              the cloud
namespace {

constexpr int kBlobOrder = 152;

// Builds what both blobs share. The picture and glow start inactive and the particles do not play
// on enable, so a blob stays unseen, apart from its trail, until StartMove shows it.
void BuildBlob(EyebatPoisonBullet& blob, const char* look, bool poisonOnTouch, float lifeTime) {
    Node& root = blob.GetNode();
    root.SetLayer(Layers::ZombieBullet);
    Body& body = root.Add<Body>(BodyType::Dynamic);
    // No gravity keeps the flight straight, and continuous collision keeps a fast, small blob from
    // skipping past a hit box between two physics steps.
    body.m_GravityScale = 0;
    body.m_Continuous = true;
    blob.m_Rigidbody = body;
    root.Add<CircleCollider>(0.13f, Collider::Trigger);
    Node& sprite = root.AddChild("Sprite");
    sprite.Add<SpriteRenderer>(fmt::format("Bullets/Enemy/{}", look), kBlobOrder);
    sprite.SetActive(false);
    blob.m_BulletSprite = sprite;
    Node& glow = root.AddChild("Glow");
    blob.m_BulletParticle = glow.Add<ParticleSystem>(ParticleSettings{.rate = 24,
                                                                      .loop = true,
                                                                      .playOnEnable = false,
                                                                      .lifetime = {0.25f, 0.4f},
                                                                      .speed = {0.1f, 0.3f},
                                                                      .size = {0.08f, 0.14f},
                                                                      .endScale = 0.3f,
                                                                      .color = Color::Hex(0xd64fc8).WithAlpha(0.7f)},
                                                     kBlobOrder - 1);
    glow.SetActive(false);
    blob.m_BulletTrail = root.Add<TrailRenderer>(RibbonStyle{.startWidth = 0.14f,
                                                             .endWidth = 0,
                                                             .startColor = Color::Hex(0xd64fc8).WithAlpha(0.6f),
                                                             .endColor = Color::Hex(0xd64fc8).WithAlpha(0)},
                                                 0.15f, kBlobOrder - 1);
    blob.m_PoisonOnTouch = poisonOnTouch;
    blob.m_LifeTime = lifeTime;
    blob.m_RotateWithDirect = true;
}

// Lives 1 second and leaves its cloud either way, on touching the hero or when its time runs out.
void BuildScorpio2Bullet(EyebatPoisonBullet& blob) {
    BuildBlob(blob, "Scorpio2Bullet", true, 1);
}

// Touching the hero ends it without a cloud; a blob that misses bursts into one after 1.5 seconds.
void BuildEyebat4Bullet(EyebatPoisonBullet& blob) {
    BuildBlob(blob, "Eyebat4Bullet", false, 1.5f);
}

// Reuses the smoke's own template under a second path, so changes to that template show up here
// too. If it is not found, the node stays empty.
void BuildRemains(Node& root) {
    if (const Template* smoke = Templates::Find(E_PoisonousSmoke::kPath)) smoke->BuildOn(root);
}

}  // namespace

GV_TEMPLATE(EyebatPoisonBullet::kScorpio2Path, BuildScorpio2Bullet);
GV_TEMPLATE(EyebatPoisonBullet::kEyebat4Path, BuildEyebat4Bullet);
GV_TEMPLATE(EyebatPoisonBullet::kRemainsPath, BuildRemains);
