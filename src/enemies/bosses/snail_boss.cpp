/*
 * Drives a boss that cycles through idling, walking and one of three attacks: a spit of small
 * bullets, a shock wave slam and a summon. OnCreate builds the three behaviours from the tuned
 * names and binds the shots of the spit and the slam back to the boss. The slam goes through the
 * boss's own DoAttack, while a spit runs its own chain: the animation event calls DoAttackSmall,
 * which aims and then spawns bullets from a second gun record. That record must be loaded before
 * LoadPrefabs, which looks up its bullet.
 */
#include "enemies/bosses/snail_boss.h"

#include <fmt/format.h>

#include "data/catalogue/packaged_models.h"
#include "enemies/bosses/boss_arena.h"
#include "enemies/bosses/ice_bosses.h"
#include "enemies/bosses/troll_bosses.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"
#include "enemies/projectiles/bullet_kinds.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr int kSlimeTrailPool = 50;
// Degrees to either side of the aim: aiming at 90 puts landing spots between 75 and 105.
constexpr float kLandingSpread = 15;

}  // namespace

Snail4ShootBehavior::Snail4ShootBehavior(BossController& boss, std::string animation, std::string event,
                                         std::string boneStem)
    : BossBehavior(boss),
      animationName(std::move(animation)),
      eventShootName(std::move(event)),
      boneFirePointName(std::move(boneStem)) {
    if (m_Boss.m_SkeletonAnim) {
        m_SkeletonAnimation = m_Boss.m_SkeletonAnim;
        Snail4ShootBehavior::InitAnim();
    }
}

void Snail4ShootBehavior::InitAnim() {
    firePoint1 = m_SkeletonAnimation->FindBone(boneFirePointName + "_1");
    firePoint2 = m_SkeletonAnimation->FindBone(boneFirePointName + "_2");
    m_SkeletonAnimation->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
        if (!IS_ACTIVE || event != eventShootName) return;
        // The mouth is picked before the counter moves, so three events in one use leave from
        // bones 1, 2 and 2. A bone that wasn't found falls back to the boss's position.
        const Bone& mouth = shootTime < 1 ? firePoint1 : firePoint2;
        if (shootTime < 1) ++shootTime;
        CallIfSet(OnShoot, mouth ? mouth.WorldPosition() : m_Boss.Position());
    });
    m_SkeletonAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        if (IS_ACTIVE && entry.Name() == animationName) EndSkill();
    });
}

void Snail4ShootBehavior::DeclareRig(RigNeeds& needs) const {
    needs.Play(animationName, eventShootName);
    needs.Bone(boneFirePointName + "_1");
    needs.Bone(boneFirePointName + "_2");
}

void Snail4ShootBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    if (m_Boss.m_RigidBody && !m_Boss.m_RigidBody->IsStatic()) m_Boss.m_RigidBody->SetVelocity({0, 0});
    DoAnimAttack();
}

void Snail4ShootBehavior::DoAnimAttack() {
    if (!IS_ACTIVE || !m_SkeletonAnimation) return;
    m_SkeletonAnimation->ClearTrack(0);
    m_SkeletonAnimation->SetToSetupPose();
    if (m_SkeletonAnimation->HasAnimation(animationName)) m_SkeletonAnimation->Set(0, animationName, false).SetMix(0);
}

void Snail4ShootBehavior::Update(float deltaTime) {
    BossBehavior::Update(deltaTime);
    m_Boss.AIUpdateTargetAttack(false);
}

void Snail4ShootBehavior::EndSkill() {
    // Without this reset the next use would open from the second mouth.
    shootTime = 0;
    BossBehavior::EndSkill();
}

Snail4Summon::Snail4Summon(BossController& boss, EnemyNameCode enemy, int count, std::string bone,
                           std::string animation, std::string event)
    : AnimatedSummon(boss, enemy, count, std::move(animation), std::move(event)), boneName(std::move(bone)) {
    // boneName is set only after the base constructor has returned, so the bones have to be looked
    // up from here.
    if (m_SkeletonAnimation) Snail4Summon::InitAnim();
}

// The base subscribed to the body already; only the bones are looked up here.
void Snail4Summon::InitAnim() {
    // Emptied first so that a second call doesn't list bones twice. With "mini_" and a count of 5
    // it tries mini_1 to mini_5; if mini_3 is absent, four bones remain and at most four small
    // snails appear.
    summonBones.clear();
    for (int k = 1; k <= summonCount; ++k)
        if (const Bone bone = m_SkeletonAnimation->FindBone(fmt::format("{}{}", boneName, k)))
            summonBones.push_back(bone);
}

void Snail4Summon::DeclareRig(RigNeeds& needs) const {
    AnimatedSummon::DeclareRig(needs);
    for (int k = 1; k <= summonCount; ++k) needs.Bone(fmt::format("{}{}", boneName, k));
}

// One unit past the side walls, one in from the top and bottom ones.
void Snail4Summon::SummonEnemies() {
    if (!Prepare()) return;
    const std::optional<BossArena> arena = BossArena::Current({-1, 1});
    if (!arena) return;
    for (const Bone& bone : summonBones) {
        const Vec2 at = bone.WorldPosition();
        // An arena that is neither square nor fenced gets no small snails.
        if (arena->IsSquare()) {
            SpawnEnemy(arena->Clamp(at));
        } else if (arena->fence) {
            SpawnEnemy(arena->ClampToWalls(at));
        }
    }
}

Act24_Snail4::Act24_Snail4() {
    m_FirePointName = "fire_point";
}

void Act24_Snail4::OnCreate() {
    CycleBoss::OnCreate();
    m_SummonCloneBehavior = &Own(std::make_unique<Snail4Summon>(*this, m_EnemyToSummon, m_SummonCount, m_SummonBoneName,
                                                                m_SummonAnimationName, m_SummonEventName));
    m_TrollGroundAttack = &Make<TrollShockwaveAttackBehavior>(m_ShootAnimationName, m_ShootEventname);
    m_TrollGroundAttack->isDoLastHit = false;
    m_TrollGroundAttack->OnShootProjectile = Bind(this, [this] { DoAttack(); });
    m_ShootBehaivor =
        &Make<Snail4ShootBehavior>(m_ShootSmallAnimationName, m_ShootSmallEventName, m_ShootSmallFirePointName);
    m_ShootBehaivor->OnShoot = Bind(this, &Act24_Snail4::DoAttackSmall);
}

void Act24_Snail4::BuildChoices(BossChoices& choices) {
    // The attacks have no After rule, so they fall to the last line: one second of idling, then 1
    // to 3 seconds of walking, then the next attack. Without a target the boss only idles.
    choices.When([this] { return !m_TargetAttack; }, {BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.8f)})
        .After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1, 3)})
        .After(*m_MovingBehavior,
               {BossChoices::Unlimited(*m_ShootBehaivor), BossChoices::Unlimited(*m_TrollGroundAttack),
                BossChoices::Unlimited(*m_SummonCloneBehavior)})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 1)});
}

void Act24_Snail4::LoadWeaponConfig() {
    CycleBoss::LoadWeaponConfig();
    if (!m_SmallBulletConfigName.empty()) m_SmallBulletConfig = GameUtils::LoadEnemyGunModel(m_SmallBulletConfigName);
}

void Act24_Snail4::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    if (!m_ShockwaveTrailAttack) m_ShockwaveTrailAttack = GamePrefabManager::getInstance().m_ShockwaveTrail;
    if (m_ShockwaveTrailAttack) GamePrefabManager::CreateRecyleBin(m_ShockwaveTrailAttack, kSlimeTrailPool);
    if (m_SmallBulletConfig)
        m_SmallBullet =
            GamePrefabManager::getInstance().GetPrefabEnemyBullet(*m_SmallBulletConfig).As<E_BulletController>();
}

void Act24_Snail4::StartFirst() {
    SwitchBehavior(*m_SummonCloneBehavior, false, 3);
}

void Act24_Snail4::DoDie(float dam, DamType damType, bool animDie) {
    CycleBoss::DoDie(dam, damType, animDie);
    m_SummonCloneBehavior->KillAllSummons();
}

// Makes the boss's own gun send out shock waves; the small bullets use SpawnSmallBullet and don't
// pass through here.
void Act24_Snail4::SpawnBullet(Vec2 startPos, Vec2 direction) {
    SpawnShockwave(*this, m_ShockwaveTrailAttack, startPos, direction);
}

// Spits never mark an attack, so they neither wait for nor hold up anything else.
void Act24_Snail4::DoAttackSmall(Vec2 firePoint) {
    if (m_CanShoot) StartRoutine(IScheduleLastFire(firePoint));
}

Routine Act24_Snail4::IScheduleLastFire(Vec2 firePoint) {
    // The warm-up comes from the boss's own gun, not from the small bullet's record.
    const float warmUp = m_CurGun ? m_CurGun->m_Phase1 : 0;
    float aimed = 0;
    // Aims for at least one physics step, even with no warm-up. For a warm-up of 0.05 and steps of
    // 0.02 the sum goes 0.02, 0.04, 0.06, so it takes three.
    do {
        UpdateAiming();
        co_await PhysicsStep();
        aimed += Time::FixedDelta();
    } while (aimed <= warmUp);
    GetLastAimPos();
    StartRoutine(ISpawnSmallBullets(firePoint));
}

Routine Act24_Snail4::ISpawnSmallBullets(Vec2 firePoint) {
    if (!m_SmallBulletConfig) co_return;
    // A copy, so every batch uses the same numbers although the routine pauses between shots.
    const EnemyGunModel gun = *m_SmallBulletConfig;
    if (gun.m_BulletsPerShot <= 0) co_return;
    m_IsShooting = true;
    SubControlBeforeShoot();
    if (!m_SmallBullet) {
        OnAttackFinish();
        co_return;
    }
    int batch = 0;
    // Runs at least one batch: a count of 0 or 1 gives one, 3 gives three.
    do {
        if (m_AimOnFire && m_TargetAttack) {
            UpdateAiming();
            enemyDirection = Normalized(m_TargetAttack->Position() - Position());
        }
        const float base = AngleOf(enemyDirection);
        const Vec2 origin = Position();
        for (int i = 0; i < gun.m_BulletsPerShot; ++i) {
            // Spots are measured from the snail's body, not its mouth. With a range of 4 to 8, a
            // draw of 90 degrees and 6 units lands at origin + (0, 6). The way the bullet leaves
            // is drawn separately, from the full circle.
            const Vec2 landing = GetRandomDirection(base - kLandingSpread, base + kLandingSpread);
            const Vec2 target = origin + landing * Random::Range(m_MinRange, m_MaxRange);
            SpawnSmallBullet(firePoint, target, GetRandomDirection());
            if (gun.m_BulletDeltaTime > 0) co_await Seconds(gun.m_BulletDeltaTime);
        }
        // The pause follows the last batch too, so the attack finishes that much later than its
        // last shot.
        if (gun.m_BatchDelay > 0) co_await Seconds(gun.m_BatchDelay);
    } while (++batch < gun.m_BatchCount);
    SubControlAfterShoot();
    OnAttackFinish();
}

void Act24_Snail4::SpawnSmallBullet(Vec2 startPos, Vec2 target, Vec2 direction) {
    if (!m_SmallBullet || !m_SmallBulletConfig) return;
    const Ref<E_BulletController> bullet = m_SmallBullet.Spawn(startPos, 0, &RunField::EnemyBullets());
    if (!bullet) return;
    bullet->SetData(*m_ZombieData, *m_SmallBulletConfig, *this);
    bullet->RemoveCallback();
    // The two calls take their Vec2 arguments in opposite order, target first here and direction
    // first below, and a swap would still compile.
    if (auto* snail = dynamic_cast<Snail4Bullet*>(bullet.Get())) {
        snail->StartMoveSnailBullet(target, direction);
    } else {
        bullet->StartMove(direction, target);
    }
}

Vec2 Act24_Snail4::GetRandomDirection() {
    return GetRandomDirection(0, 360);
}

Vec2 Act24_Snail4::GetRandomDirection(float fromDegrees, float toDegrees) {
    return FromAngle(Random::Range(fromDegrees, toDegrees));
}

GV_BOSS_CLASS(Act24_Snail4);
