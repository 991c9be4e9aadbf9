/*
 * Runs bosses that walk, then charge or fire, then pause, while a PoisonTrail held by their shared
 * base drops clouds under them. OnCreate builds the trail and the behaviours, OnAppearFinish
 * starts the trail and DoDie stops it. In between, the choices made by the cycle reset the trail's
 * interval. The kinds differ in the charge that MakeCharge builds and in the animations they name.
 */
#include "enemies/bosses/poison_beasts.h"

#include "data/catalogue/packaged_models.h"
#include "enemies/bosses/poison_trail.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/enemy_classes.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr float kWalkPause = 1;
constexpr float kChargePause = 0.2f;
constexpr float kCloudLife = 5;
// At the charging pace one beast keeps about 5 / 0.2 = 25 clouds on the ground, so 100 instances
// cover about four beasts at once.
constexpr int kCloudPool = 100;

}  // namespace

PoisonTrailBeast::PoisonTrailBeast() {
    m_FirePointName = "fire_point";
    m_FirstWalkMin = 1.5f;
    m_FirstWalkMax = 3;
}

void PoisonTrailBeast::OnCreate() {
    CycleBoss::OnCreate();
    m_Trail = std::make_unique<PoisonTrail>(*this, m_PoisonTrail, kWalkPause, kCloudLife, 1);
    m_PunchTowardBehavior = &MakeCharge();
    // Walls do not stop it: every charge runs its whole range.
    if (m_AimPunchDirectAnimation) m_PunchTowardBehavior->SetAimDirectAnimation(m_AimPunchDirectAnimation);
    if (m_DustBossPunchAnimation) m_PunchTowardBehavior->SetDustPunchAnimation(m_DustBossPunchAnimation);
    m_ShootingBehavior = &Make<DragonShoot>(m_ShootAnimationName);
    m_ShootingBehavior->OnShootProjectile = Bind(this, &PoisonTrailBeast::DoMegaBullet);
}

void PoisonTrailBeast::BuildChoices(BossChoices& choices) {
    // The quick pace lasts until the idle is chosen, not until the charge ends: a charge and a
    // shot both fall to Otherwise, which brings back the one-second pause. A wait already begun
    // runs out at its old length.
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1.5f, 3)})
        .After(*m_MovingBehavior,
               {BossChoices::Limited(*m_ShootingBehavior, 0.3f),
                BossChoices::Unlimited(*m_PunchTowardBehavior, 1, Bind(this, [this] { SetCloudPause(kChargePause); }))})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.3f, Bind(this, [this] { SetCloudPause(kWalkPause); }))});
}

void PoisonTrailBeast::LoadWeaponConfig() {
    CycleBoss::LoadWeaponConfig();
    // LoadPrefabs reads this config, so it has to be filled first; with an empty name it stays as
    // it was.
    if (!m_SplitBulletConfigName.empty()) m_SplitBulletConfig = GameUtils::LoadEnemyGunModel(m_SplitBulletConfigName);
}

void PoisonTrailBeast::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    // A template set beforehand wins over the one at kCloud.
    if (!m_PoisonTrail) m_PoisonTrail = Prefab<>::Load(kCloud).As<E_PoisonousSmoke>();
    if (m_PoisonTrail) GamePrefabManager::CreateRecyleBin(m_PoisonTrail, kCloudPool);
    if (m_SplitBulletConfig)
        m_PrefabSplitBullet =
            GamePrefabManager::getInstance().GetPrefabEnemyBullet(*m_SplitBulletConfig).As<E_BulletController>();
}

// The first cloud falls as it comes in.
void PoisonTrailBeast::OnAppearFinish() {
    CycleBoss::OnAppearFinish();
    // The trail keeps its own copy of the template from OnCreate, so the current one is handed
    // over before On, which lays nothing without it.
    m_Trail->m_Patch = m_PoisonTrail;
    SetCloudPause(kWalkPause);
    m_Trail->On();
}

void PoisonTrailBeast::DoDie(float dam, DamType damType, bool animDie) {
    CycleBoss::DoDie(dam, damType, animDie);
    m_Trail->Off();
}

void PoisonTrailBeast::SetCloudPause(float seconds) {
    m_Trail->SetInterval(seconds);
}

void PoisonTrailBeast::DoMegaBullet() {
    // Step gets a callback to the virtual SpawnMegaBullet, so a derived beast can replace the shot
    // and keep the stepping.
    Mega().Step(*this, [this](Vec2 from, Vec2 direction) { SpawnMegaBullet(from, direction); });
}

void PoisonTrailBeast::SpawnMegaBullet(Vec2 startPos, Vec2 direction) {
    Mega().Fire(*this, startPos, direction);
}

// Its great bullet is one of its own gun's.
MegaShot PoisonTrailBeast::Mega() const {
    // Built anew on each call, so it carries the prefabs and the side range as they stand at that
    // moment.
    return {.mega = m_PrefabBullet,
            .split = m_PrefabSplitBullet,
            .splitGun = m_SplitBulletConfig,
            .interval = m_SideBulletRange};
}

Act19_Pig2::Act19_Pig2() {
    m_ShootAnimationName = "walk2";
}

PunchBehaviorBase& Act19_Pig2::MakeCharge() {
    auto& charge = Make<PunchTowardBehavior>(m_RunAnimationName, m_PunchSpeedModifier);
    // A count of charges, not a duration: 3 gives three charges in one run.
    charge.m_PunchTime = m_PunchTime;
    return charge;
}

Act14_Gaur1::Act14_Gaur1() {
    m_ShootAnimationName = "run_fast";
}

PunchBehaviorBase& Act14_Gaur1::MakeCharge() {
    // The charge borrows the shooting animation's name, so tuning that name changes both.
    auto& charge = Make<PunchTowardSimpleAnimBehavior>(m_ShootAnimationName, m_PunchSpeedModifier);
    charge.m_PunchTime = m_PunchTime;
    return charge;
}

GV_BOSS_CLASS(Act19_Pig2);
GV_BOSS_CLASS(Act14_Gaur1);
