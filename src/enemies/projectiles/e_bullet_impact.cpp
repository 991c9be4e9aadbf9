// How a bullet meets the world and ends: the hero, decoys, shields, ground and platforms; its bounces; its three bursts
// with their area damage and impact effect; its return to the pool; and the split into a second volley.
#include "combat/effects/gun_effect.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "enemies/projectiles/bullet_split.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/game_setting.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

namespace {

constexpr float kReflectRay = 40;
const LayerMask kGroundMask{Layers::Ground, Layers::PhysicsObject};

HeroController* CurrentHero() {
    return RunField::Hero();
}

}  // namespace

// Sorts each contact by tag, the first match winning. Platforms come first, then ground and
// physics objects, the hero, decoys and shields. Contacts on an inactive bullet are dropped, so
// one already back in the pool does nothing.
void E_BulletController::OnTriggerEnter(Collider& other) {
    if (!IsActive()) return;
    if (other.HasTag(GameTag::PLATFORM)) {
        // The solid collider goes off while the bullet overlaps a platform, so that it can pass
        // through, and OnTriggerExit turns it on again. This happens even for bullets that then
        // ignore the platform.
        if (m_PhysicCollider) m_PhysicCollider->SetEnabled(false);
        if (other.IsTrigger() || !InteractWithGround) return;
        BurstAndForget(&other);
        return;
    }
    if (other.HasTag(GameTag::PHYSICS_OBJECT) || other.HasTag(GameTag::GROUND)) {
        // Bullets marked m_PhysicsBullet leave the ground to OnCollisionEnter, which answers solid
        // contacts.
        if (m_BulletData.m_IgnoreGround || m_PhysicsBullet || other.IsTrigger()) return;
        if (m_PhysicCollider) m_PhysicCollider->SetEnabled(true);
        // A boomerang meets the ground twice: the first contact starts its return and ends its
        // homing, the second bursts it.
        if (m_BoomerangBullet) {
            if (m_ReturnSequence) {
                m_ReturnSequence = false;
                DoBoomWithGround(&other);
                timeCount = 0;
            } else {
                m_ReturnSequence = true;
                m_Homing = false;
            }
            return;
        }
        // A thrown bullet with fewer than three counted bounces is sent off again along
        // throwVelocity, at twice its gravity scale. Nothing is counted here; the count rises in
        // OnCollisionEnter and OnTriggerExit.
        if (m_ThrowBullet && m_ReflectCount < 3) {
            if (m_Rigibody)
                m_Rigibody->SetVelocity(Normalized(throwVelocity) * (m_BulletData.m_BulletGravityScale * 2));
            return;
        }
        // Bursts once the bounces are used up. With a limit of 3 the test is 2 < count, so counts
        // 0, 1 and 2 still bounce and the contact at count 3 bursts. A limit of 0 gives -1 < 0 and
        // bursts at the first contact.
        if (!m_BulletData.m_GroundReflect || m_BulletData.m_ReflectCount - 1 < static_cast<float>(m_ReflectCount)) {
            BurstAndForget(&other);
            return;
        }
        if (m_PhysicCollider) return;  // the solid bounces, and the bounce is counted as it leaves
        DoReflectWithGround(&other);
        // completeReflect is false when the ray found no surface to bounce from. The bullet then
        // bursts rather than fly on into the ground.
        if (!completeReflect) BurstAndForget(&other);
        return;
    }
    if (other.HasTag(GameTag::HERO_HITBOX)) {
        DoCollideWithHero(other);
        // A piercing bullet flies on, so it keeps its flight time and its bounce count.
        if (!m_BulletData.m_Piercing) timeCount = 0, m_ReflectCount = 0;
        return;
    }
    if (other.HasTag(GameTag::HERO_ILLUSION)) {
        DoCollideWithHeroIllusion(other);
        if (!m_BulletData.m_Piercing) timeCount = 0, m_ReflectCount = 0;
        return;
    }
    // A shield takes a removable bullet away through EndMove directly, so there is no burst, no
    // area damage and no second volley. Other bullets pass on unchanged.
    if (other.HasTag(GameTag::HERO_SHIELD) && m_BulletData.m_Removable) EndMove();
}

// Clears the counters after the burst, even when DoBoomWithGround returned early because the
// bullet had already burst.
void E_BulletController::BurstAndForget(Collider* collider) {
    DoBoomWithGround(collider);
    timeCount = 0;
    m_ReflectCount = 0;
}

// Counts the bounces of bullets that have a solid collider. The physics body has turned by the
// time it leaves the ground, so its velocity is already the new direction.
void E_BulletController::OnTriggerExit(Collider& other) {
    if (!IsActive() || !m_PhysicCollider) return;
    if (other.HasTag(GameTag::PLATFORM)) {
        m_PhysicCollider->SetEnabled(true);
        return;
    }
    if (!other.HasTag(GameTag::GROUND) || other.IsTrigger()) return;
    // The same limit as in OnTriggerEnter, written the other way round: with a limit of 3, leaving
    // the ground at counts 0, 1 and 2 is a bounce.
    if (m_BulletData.m_GroundReflect && m_BulletData.m_ReflectCount - 1 >= static_cast<float>(m_ReflectCount)) {
        // Drop bullets keep their rotation; the others turn to face where the bounce sends them.
        if (!m_DropBullet && m_Rigibody) TurnTo(m_Rigibody->Velocity());
        ++m_ReflectCount;
        return;
    }
    if (m_BulletData.m_GroundReflect) {
        m_ReflectCount = 0;
        m_PhysicCollider->SetEnabled(true);
    }
    DoBoomWithGround(&other);
}

void E_BulletController::OnCollisionEnter(const Collision& collision) {
    if (!IsActive() || !collision.other.HasTag(GameTag::GROUND)) return;
    // While bounces remain, the physics engine does the bouncing and this method does not burst
    // the bullet. A limit of 3 lets counts 0 to 2 through, and count 3 goes on to DoBoomOnAir.
    if (m_BulletData.m_GroundReflect && static_cast<float>(m_ReflectCount) < m_BulletData.m_ReflectCount) {
        // The increment sits behind m_ThrowBullet, so other bullets are not counted here. The
        // first counted bounce of a thrown bullet schedules DoPrepareBoom 0.05 seconds later.
        if (m_ThrowBullet && ++m_ReflectCount == 1) Invoke("DoPrepareBoom", 0.05f, [this] { DoPrepareBoom(); });
        return;
    }
    DoBoomOnAir();
}

// Bounces a bullet that has no solid collider, by casting a ray to find the surface's normal. The
// result comes back in completeReflect, which OnTriggerEnter reads straight after the call.
void E_BulletController::DoReflectWithGround(Collider* /*collider*/) {
    completeReflect = false;
    const Vec2 position = Position();
    const Vec2 direction = m_MoveDirect;
    // The ray starts one m_MoveDirect behind the bullet, because the bullet already touches the
    // surface and a ray from its own position could begin inside it.
    const RayHit hit = Physics::Raycast(position - direction, direction, kReflectRay, kGroundMask);
    if (!hit) return;
    completeReflect = true;
    ++m_ReflectCount;
    // A direction of (0.6, -0.8) on a floor with normal (0, 1) becomes (0.6, 0.8).
    StartRoutine(IReflect(position, Normalized(Reflect(direction, hit.normal))));
}

// Applies the bounce after the next physics step, then puts the bullet back at the contact point,
// which undoes whatever that step moved it. The arguments are taken by value because the routine
// outlives the call that started it.
Routine E_BulletController::IReflect(Vec2 position, Vec2 direction) {
    co_await PhysicsStep();
    m_MoveDirect = direction;
    TurnTo(direction);
    SetPosition(position);
    if (m_Rigibody) m_Rigibody->SetVelocity(direction * GetBulletSpeed());
    NewVelocityApply = true;
}

// The common base of the bullet's hits. Each caller gets its own copy, so CheckDamAOE and the
// decoy hit can change fields without touching the bullet.
DamModel E_BulletController::DirectHit() const {
    DamModel hit;
    hit.m_Dam = m_BulletData.m_Dam;
    if (m_DmgEffect.m_Type != DamEffect::None) hit.m_DamEffect = m_DmgEffect;
    hit.m_DamType = DamType::Bullet;
    hit.m_InstanceID = m_DamInstanceID;
    hit.m_ImpactDirect = m_MoveDirect;
    hit.m_IsStunned = m_StunnedAbility;
    return hit;
}

void E_BulletController::DoCollideWithHero(Collider& collider) {
    const Ref<HeroHitboxController> hitBox = collider.Get<HeroHitboxController>();
    if (!hitBox || !hitBox->m_Hero) return;
    HeroController& hero = *hitBox->m_Hero;
    ClearTrail();
    StopSmoke();
    // A hero who cannot be hit does not stop the bullet. It has lost its trail and smoke by now,
    // but it stays alive and flies on.
    if (!hero.CanHitted()) return;
    if (!m_BulletData.m_Piercing) DoBoomWithHero(&collider, &hero);
    // Area damage replaces the direct hit, so this contact does not deal both.
    if (m_BulletData.m_BoomAtImpact) {
        CheckDamAOE();
    } else {
        hero.DoHittedByEnemies(DirectHit(), m_Owner.Get());
        PlaySoundHit();
    }
    if (m_ShakeWhenBoom) RunField::ShakeCamera(0.35f, 8, 9, false);
}

void E_BulletController::DoCollideWithHeroIllusion(Collider& collider) {
    const Ref<HeroIllusionHitboxController> illusion = collider.Get<HeroIllusionHitboxController>();
    if (!illusion || !illusion->IsActive()) return;
    ClearTrail();
    StopSmoke();
    if (!m_BulletData.m_Piercing) DoBoomWithGround(&collider);
    if (m_BulletData.m_BoomAtImpact) {
        CheckDamAOE();
    } else {
        DamModel hit = DirectHit();
        // A decoy takes the plain damage without the bullet's added effect.
        hit.m_DamEffect = {};
        illusion->DoHittedByEnemies(hit, m_Owner.Get());
        PlaySoundHit();
    }
    if (m_ShakeWhenBoom) RunField::ShakeCamera(0.35f, 8, 9, false);
}

// Measures from the bullet to the centre of the current hero's hit box, and does not look for
// decoys. Squared lengths spare a square root, and the edge counts as inside: with a radius of 2,
// an offset of (1.2, 1.6) gives 4 > 4, which is false, so the hero is hit.
void E_BulletController::CheckDamAOE() {
    HeroController* hero = CurrentHero();
    if (!hero || !hero->m_HitBox) return;
    const Vec2 toHero = hero->m_HitBox->Position() - Position();
    if (SqrLength(toHero) > m_DamRadius * m_DamRadius) return;
    DamModel hit = DirectHit();
    hit.m_DamType = DamType::Melee;
    hit.m_InstanceID = 0;
    // The push points from the burst towards the hero, not along the flight, and its length is the
    // distance between them.
    hit.m_ImpactDirect = toHero;
    hit.m_Knockback = m_StunnedAbility ? 0.75f : 0;
    hero->DoHittedByEnemies(hit, m_Owner.Get());
}

void E_BulletController::StopBody() {
    if (m_Rigibody) m_Rigibody->Stop();
    m_Homing = false;
}

// Every burst ends here. A positive delay keeps the node for a while after its picture is hidden;
// otherwise the bullet goes back to the pool at once, which is why the bursts call this last.
void E_BulletController::EndStep() {
    if (m_DelayDisappear > 0) {
        Invoke("EndMove", m_DelayDisappear, [this] { EndMove(); });
    } else {
        EndMove();
    }
}

void E_BulletController::DoBoomWithGround(Collider* /*collider*/) {
    // One bullet can touch several colliders, so IS_ALIVE lets the first burst through and turns
    // later ones away.
    if (!IS_ALIVE) return;
    IS_ALIVE = false;
    if (m_Collider) m_Collider->SetEnabled(false);
    // The second volley starts before the body is stopped and the node despawned, as it takes its
    // place and direction from this bullet.
    SpawnBulletOnBoom(true);
    StopBody();
    if (m_BulletSprite) m_BulletSprite->SetActive(false);
    StopIdleParticle(m_ParticleEndOnCollide);
    // A bullet with m_SprFly hides it and shows no impact effect; one without it hides its
    // particle and spawns the effect.
    if (m_SprFly) {
        m_SprFly->SetActive(false);
    } else {
        if (m_VisualizeParticle) m_VisualizeParticle->SetActive(false);
        SpawnImpactFX();
    }
    ClearTrail();
    StopSmoke();
    if (m_BulletData.m_BoomAtImpact) {
        CheckDamAOE();
    } else {
        PlaySoundImpact();
    }
    EndStep();
}

// The burst used for solid contacts. Unlike DoBoomWithGround it freezes the body, stops the idle
// particle in every case, and spawns the impact effect when m_ParticleImpact is set, whether or
// not there is an m_SprFly.
void E_BulletController::DoBoomOnAir() {
    if (!IS_ALIVE) return;
    IS_ALIVE = false;
    if (m_Collider) m_Collider->SetEnabled(false);
    SpawnBulletOnBoom(false);
    StopBody();
    if (m_Rigibody) m_Rigibody->SetConstraints(Constraints::FreezeAll);
    if (m_BulletSprite) m_BulletSprite->SetActive(false);
    if (m_SprFly) m_SprFly->SetActive(false);
    StopIdleParticle(true);
    if (m_ParticleImpact) {
        if (m_VisualizeParticle) m_VisualizeParticle->SetActive(false);
        SpawnImpactFX();
    }
    if (m_BulletData.m_BoomAtImpact) {
        CheckDamAOE();
    } else {
        PlaySoundImpact();
    }
    timeCount = 0;
    EndStep();
}

// Ends the bullet on the hero but deals no damage, plays no sound and starts no second volley;
// DoCollideWithHero handles damage and sound afterwards. Returns false when the bullet had already
// burst.
bool E_BulletController::DoBoomWithHero(Collider* /*collider*/, HeroController* hero) {
    if (!IS_ALIVE) return false;
    IS_ALIVE = false;
    if (m_Collider) m_Collider->SetEnabled(false);
    if (m_Rigibody) m_Rigibody->SetSimulated(false);
    StopBody();
    if (m_BulletSprite) m_BulletSprite->SetActive(false);
    if (m_SprFly) m_SprFly->SetActive(false);
    StopIdleParticle(true);
    if (hero && hero->CAN_HITTED && m_ParticleImpact) {
        if (m_VisualizeParticle) m_VisualizeParticle->SetActive(false);
        SpawnImpactFX();
    }
    EndStep();
    return true;
}

void E_BulletController::SpawnImpactFX() {
    if (!GameSetting::getInstance().SHOW_IMPACT_EFFECT || !m_ImpactEffect) return;
    const Ref<Node> effect = m_ImpactEffect.Spawn(Position(), GetNode().Rotation(), &RunField::EnemyBullets());
    if (!effect) return;
    // A gun's impact plays its blue burst once; an enemy splash starts itself.
    if (const Ref<GunEffect> gunEffect = effect->Get<GunEffect>())
        gunEffect->StartEffect({0, 0}, BulletColor::blue, false);
}

void E_BulletController::PlaySoundBoom() {
    SoundConfig::getInstance().PlaySoundEnemyBoom();
}

void E_BulletController::EndMove() {
    m_BoomerangBullet = m_ReturnSequence = false;
    IS_ALIVE = false;
    if (m_Rigibody) m_Rigibody->Stop();
    // The callback is taken out before it runs, so a callback that ends the bullet again is not
    // called twice, and the pooled bullet does not carry it into its next flight. Both listeners
    // run before the despawn, while the bullet still holds its state.
    if (const auto callback = std::exchange(OnEndBullet, nullptr)) callback(*this);
    if (RunScene* run = GetInGameBase()) run->OnEnemyBulletEnd(*this);
    StopAllRoutines();
    // A delayed EndMove or DoPrepareBoom left waiting would otherwise fire during the bullet's
    // next flight.
    CancelInvokes();
    Pool::Despawn(GetNode());
}

// Removes the bullet without a burst. Its own pending call is cancelled first, so a timed
// ForceDestroy does not follow a direct one.
void E_BulletController::ForceDestroy() {
    CancelInvoke("ForceDestroy");
    if (m_Collider) m_Collider->SetEnabled(false);
    m_Homing = false;
    EndMove();
}

// Hands everything the second volley needs to a BulletSplit, because this bullet may be back in
// the pool before that volley is done. The gun and enemy data are cloned, so the volley works on
// its own copies.
void E_BulletController::SpawnBulletOnBoom(bool groundHit) {
    if (!m_SpawnBulletOnBoom || !m_Bullet2Config || !m_Bullet2Pre) return;
    BulletSplit split;
    split.bullet = m_Bullet2Pre;
    split.gun = m_Bullet2Config->Clone();
    split.zombieData = m_ZombieData->Clone();
    split.owner = m_Owner;
    split.target = m_TargetMove;
    // The start is moved sideways from the bullet's facing, by 0.5 after a ground hit and 0.25 in
    // the air.
    split.position = Position() + Perpendicular(GetNode().Right()) * (groundHit ? 0.5f : 0.25f);
    split.damage = m_BulletData.m_Dam;
    split.backward = -m_MoveDirect;
    // The third stage is passed on only when the flag, its gun and its bullet are all present;
    // without them the split stops at two.
    if (m_ThreeExplosion && m_Bullet3Config && m_Bullet3Pre) {
        split.thirdGun = m_Bullet3Config->Clone();
        split.thirdBullet = m_Bullet3Pre;
    }
    BulletSplit::Start(std::move(split));
}

// Prepares the same split as SpawnBulletOnBoom, but launches it with Fly from the given place and
// direction instead of from the bullet's own. It needs a living owner and does not look at
// m_SpawnBulletOnBoom.
void E_BulletController::SetFly(Vec2 startPosition, Vec2 direction) {
    BulletSplit split;
    split.bullet = m_Bullet2Pre;
    if (!split.bullet || !m_Bullet2Config || !m_Owner) return;
    split.damage = m_BulletData.m_Dam;
    split.gun = m_Bullet2Config->Clone();
    split.zombieData = m_ZombieData->Clone();
    split.owner = m_Owner;
    split.target = m_TargetMove;
    if (m_ThreeExplosion && m_Bullet3Config && m_Bullet3Pre) {
        split.thirdGun = m_Bullet3Config->Clone();
        split.thirdBullet = m_Bullet3Pre;
    }
    split.Fly(startPosition, direction);
}
