/*
 * Defines two bosses that attack in different ways. The first picks among five attacks after each
 * walk and fires from its own gun and two side guns, whose configs are loaded first and whose
 * bullets are then found from them. The second stays in its moving behaviour, while its Update
 * counts up to a fan of poison blobs and a separate trail object lays clouds from its first move
 * until its death.
 */
#include "enemies/bosses/bat_bosses.h"

#include "data/catalogue/packaged_models.h"
#include "enemies/boss_attacks/boss_laser.h"
#include "enemies/bosses/poison_trail.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/side_gun.h"
#include "enemies/bosses/witch_behaviors.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/projectiles/eyebat_poison_bullet.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr const char* kEyebatCloud = "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/EyebatPoison";
constexpr int kFanBullets = 6;

}  // namespace

Bat3PunchTowardBehavior::Bat3PunchTowardBehavior(BossController& boss, std::string animationName, float speedFactor)
    : PunchTowardBehavior(boss, std::move(animationName), speedFactor) {
    overBase = true;
    dustTrack = 5;
}

void Act34_Bat3::OnCreate() {
    CycleBoss::OnCreate();
    // This attack and the plain shooting below share an animation and an event. Here the shot
    // repeats up to a set total, and the last one fires the round side gun through DoAttackRound.
    m_SuperShootBehavior = &Make<Bat3SuperShoot>(m_ShootAnimationName, m_ShootEventname);
    m_SuperShootBehavior->totalAttackTimes = m_SuperShootTime;
    m_SuperShootBehavior->OnShootProjectile = Bind(this, [this] { DoAttack(); });
    m_SuperShootBehavior->OnLastShoot = Bind(this, &Act34_Bat3::DoAttackRound);
    m_TeleportBehavior = &Make<WitchTeleportBehavior>(m_TeleSkillName, m_TeleEventName);
    m_TeleportBehavior->touchDmgModifier = m_TeleTouchDmgModifier;
    m_TeleportBehavior->OnReappear = Bind(this, &Act34_Bat3::DoAttackTele);
    // The summon takes an enemy and a count as well as its names, so it is built here and handed
    // over to be owned.
    m_Bat3SummonBehavior = &Own(
        std::make_unique<Bat3Summon>(*this, m_EnemyToSummon, m_SummonCount, m_SummonAnimationName, m_SummonEventName));
    m_ShootingBehavior = &Make<ShootingBehavior>(m_ShootAnimationName, m_ShootEventname);
    m_ShootingBehavior->OnShootProjectile = Bind(this, [this] { DoAttack(); });
    m_PunchBehavior = &Make<Bat3PunchTowardBehavior>(m_PunchAnimationName, m_PunchSpeedModifier);
    m_PunchBehavior->m_PunchTime = m_PunchTime;
    m_PunchBehavior->SetAbsorbOnHit(m_AbsorbPerPunchModifier, m_PunchAbsorbModifier);
    UseCharge(*m_PunchBehavior);
}

void Act34_Bat3::BuildChoices(BossChoices& choices) {
    // The walk lasts between 1 and 3 and opens all five attacks. None of them has a rule of its
    // own, so each is followed by a pause of 0.2 to 0.5, and the pause by another walk.
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1, 3)})
        .After(*m_MovingBehavior,
               {BossChoices::Unlimited(*m_PunchBehavior), BossChoices::Unlimited(*m_Bat3SummonBehavior),
                BossChoices::Unlimited(*m_ShootingBehavior), BossChoices::Unlimited(*m_SuperShootBehavior),
                BossChoices::Unlimited(*m_TeleportBehavior)})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.5f)});
}

void Act34_Bat3::InitAnim() {
    CycleBoss::InitAnim();
    if (!m_SkeletonAnim || !m_SkeletonAnim->HasAnimation("hitted_skill")) return;
    // The flag and the duration are set together, and only when the rig has the animation, so
    // HitReaction can rely on the duration once the flag is true.
    hittedAnimSkill = true;
    m_HittedDurationSkill = m_SkeletonAnim->DurationOf("hitted_skill");
}

// While it charges the reaction is its own, or none at all.
std::optional<std::pair<std::string, float>> Act34_Bat3::HitReaction() const {
    if (m_CurrentSkill.Get() != m_PunchBehavior) return CycleBoss::HitReaction();
    if (!hittedAnimSkill) return std::nullopt;
    return std::pair<std::string, float>{"hitted_skill", m_HittedDurationSkill};
}

void Act34_Bat3::LoadWeaponConfig() {
    CycleBoss::LoadWeaponConfig();
    // LoadPrefabs reads both side gun configs, so they have to be loaded before it runs.
    m_RoundBulletConfig = SideGun::Load(m_RoundBulletConfigName);
    m_TeleBulletConfig = SideGun::Load(m_TeleBulletConfigName);
}

void Act34_Bat3::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    // A config that is missing or has an empty name code leaves the bullet prefab as it was.
    if (m_RoundBulletConfig && !m_RoundBulletConfig->m_NameCode.empty())
        m_RoundBulletPrefab = SideGun::BulletOf(m_RoundBulletConfig);
    if (m_TeleBulletConfig && !m_TeleBulletConfig->m_NameCode.empty())
        m_TeleBulletPrefab = SideGun::BulletOf(m_TeleBulletConfig);
}

void Act34_Bat3::DoAttackRound() {
    // The volley is given the function that spawns one bullet, which keeps the side gun's shots
    // apart from the boss's own SpawnBullet.
    SideGun::Volley(*this, m_RoundBulletConfig, m_RoundBulletPrefab, Bind(this, &Act34_Bat3::SpawnRoundBullet));
}

void Act34_Bat3::DoAttackTele() {
    SideGun::Volley(*this, m_TeleBulletConfig, m_TeleBulletPrefab, Bind(this, &Act34_Bat3::SpawnTeleBullet));
}

void Act34_Bat3::SpawnRoundBullet(Vec2 startPos, Vec2 direction) {
    SideGun::FireFollowingGun(*this, m_RoundBulletConfig, m_RoundBulletPrefab, startPos, direction);
}

void Act34_Bat3::SpawnTeleBullet(Vec2 startPos, Vec2 direction) {
    SideGun::FireFollowingGun(*this, m_TeleBulletConfig, m_TeleBulletPrefab, startPos, direction);
}

Act3_Eyebat4::Act3_Eyebat4() = default;

void Act3_Eyebat4::OnCreate() {
    CycleBoss::OnCreate();
    // StartFirst and DoDie use this trail without a null check, so it has to be made here, before
    // either runs.
    m_Clouds = std::make_unique<PoisonTrail>(*this, m_PoisonTrail, 1, 9, 1);
}

void Act3_Eyebat4::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    // A prefab that is already set is kept; only an empty one is loaded from its path.
    if (!m_PoisonTrail) m_PoisonTrail = Prefab<>::Load(kEyebatCloud).As<E_PoisonousSmoke>();
    if (!m_BulletPoisonRemains)
        m_BulletPoisonRemains = Prefab<>::Load(EyebatPoisonBullet::kRemainsPath).As<E_PoisonousSmoke>();
    if (!m_PoisonBullet) m_PoisonBullet = Prefab<>::Load(EyebatPoisonBullet::kEyebat4Path).As<EyebatPoisonBullet>();
    if (m_PoisonTrail) GamePrefabManager::CreateRecyleBin(m_PoisonTrail, 100);
    if (m_BulletPoisonRemains) GamePrefabManager::CreateRecyleBin(m_BulletPoisonRemains, 20);
    if (m_PoisonBullet) GamePrefabManager::CreateRecyleBin(m_PoisonBullet, 20);
}

// It roams for good; the fan and the clouds keep their own time.
void Act3_Eyebat4::StartFirst() {
    currentTime = 0;
    // The patch is handed over again before the trail is turned on, so a prefab that was loaded
    // after OnCreate still reaches it.
    m_Clouds->m_Patch = m_PoisonTrail;
    m_Clouds->On();
    SwitchBehavior(*m_MovingBehavior, false, 3);
}

void Act3_Eyebat4::Update() {
    // The shooting clock stands still too while the boss is frozen or cannot think, so the fan
    // comes later by that time.
    if (OnFreezing || !CanThink()) return;
    if (m_CurrentSkill) m_CurrentSkill->Update(Time::Delta());
    // Half a second ahead it draws back, so that the fan can be seen coming.
    const float warning = m_TimeToShoot - 0.5f;
    // Tests for the frame that crosses the mark, so the animation plays once per fan. With a
    // shooting time of 3 the mark is 2.5: a step from 2.49 to 2.51 plays it, and the next starts
    // past the mark. A shooting time of 0.5 or less puts the mark at zero or below, and no warning
    // plays.
    if (currentTime < warning && currentTime + Time::Delta() >= warning) PlayBody(1, "attack", false);
    currentTime += Time::Delta();
    if (currentTime < m_TimeToShoot) return;
    ShootPoisonBullet();
    // Starts from zero rather than carrying over the excess, so a long frame delays the next fan
    // instead of bringing it closer.
    currentTime = 0;
}

void Act3_Eyebat4::ShootPoisonBullet() {
    if (!m_PoisonBullet) return;
    const Vec2 from = GetFirePoint();
    // Without a target the fan goes the way the boss faces.
    const Vec2 toward = m_TargetAttack ? m_TargetAttack->Position() - from : enemyDirection;
    const float aim = AngleOf(toward);
    const float half = m_SpreadShootAngle / 2;
    for (int i = 0; i < kFanBullets; ++i) {
        const Ref<EyebatPoisonBullet> blob = m_PoisonBullet.Spawn(from, 0, &RunField::EnemyBullets());
        // A failed spawn gives up the rest of the fan; the blobs already sent fly on.
        if (!blob) return;
        blob->m_Owner = *this;
        blob->m_BulletPoison = m_BulletPoisonRemains;
        // Each blob draws its own angle and speed, so the fan is uneven. With an aim of 90 and a
        // spread of 60, the angles fall between 60 and 120.
        blob->StartMove(FromAngle(Random::Range(aim - half, aim + half)),
                        Random::Range(m_BulletMinSpeed, m_BulletMaxSpeed));
    }
}

void Act3_Eyebat4::DeclareRig(RigNeeds& needs) const {
    CycleBoss::DeclareRig(needs);
    needs.Play("attack");
}

void Act3_Eyebat4::DoDie(float dam, DamType damType, bool animDie) {
    CycleBoss::DoDie(dam, damType, animDie);
    m_Clouds->Off();
}

GV_BOSS_CLASS(Act34_Bat3);
GV_BOSS_CLASS(Act3_Eyebat4);
