/*
 * Sets up the balrog's three attacks and the rules that choose between them, and holds the aiming
 * of its slash. OnCreate builds the behaviours and BuildChoices links them, so the pointers must
 * be filled before the rules are built. The ground attack calls DoAttack for each projectile, and
 * the SpawnBullet override turns a shot into a shock wave.
 */
#include "enemies/bosses/balrog_boss.h"

#include "enemies/boss_attacks/body_area.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/troll_bosses.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"
#include "enemies/units/enemy_classes.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr int kTrailPool = 50;
constexpr const char* kSlashArea = "slash";

}  // namespace

void BalrogSlashBehavior::StartSkill(bool isLimitedTime, float timeLimit) {
    // The lock from the last slash is still set when the next begins; without this reset the boss
    // would not turn to its target at all.
    isLockAim = false;
    ShootingBehavior::StartSkill(isLimitedTime, timeLimit);
}

void BalrogSlashBehavior::Update(float /*deltaTime*/) {
    if (!isLockAim) m_Boss.AIUpdateTargetAttack(false);
}

// The event only locks the aim and does not pass on to the base class, so nothing is fired.
void BalrogSlashBehavior::OnAnimEvent(const TrackEntry& /*entry*/, std::string_view event) {
    if (IS_ACTIVE && event == eventShootName) isLockAim = true;
}

Act9_Balrog1::Act9_Balrog1() {
    m_FirePointName = "Sword";
}

void Act9_Balrog1::BuildOwnParts(Act9_Balrog1& balrog, const DBEnemyLook& /*row*/) {
    AddBodyArea(balrog, kSlashArea, DamType::Melee);
}

void Act9_Balrog1::OnCreate() {
    CycleBoss::OnCreate();
    m_PunchBehavior = &Make<PunchTowardBehavior>(m_PunchAnimationName, m_PunchSpeedModifier);
    m_PunchBehavior->m_PunchTime = m_PunchTime;
    UseCharge(*m_PunchBehavior);
    m_TrollGroundAttack = &Make<TrollShockwaveAttackBehavior>(m_ShootAnimationName, m_ShootEventname);
    m_TrollGroundAttack->isDoLastHit = false;
    m_TrollGroundAttack->OnShootProjectile = Bind(this, [this] { DoAttack(); });
    m_SlashBehavior = &Make<BalrogSlashBehavior>(m_SlashAnimationName, m_SlashStopAimEvent);
}

void Act9_Balrog1::BuildChoices(BossChoices& choices) {
    AddCloseBlow(choices, *m_SlashBehavior, m_CheckDistance, {m_IdleBehavior, m_MovingBehavior});
    // A walk limited to between 1 and 3 follows a pause, and leads to the shock waves or the
    // charge. A behaviour with no rule of its own, such as the charge, falls to the last line and
    // is followed by a pause of 0.2 to 0.8.
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1, 3)})
        .After(*m_MovingBehavior,
               {BossChoices::Unlimited(*m_TrollGroundAttack), BossChoices::Unlimited(*m_PunchBehavior)})
        .After(*m_SlashBehavior, {BossChoices::Unlimited(*m_PunchBehavior)})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.8f)});
}

void Act9_Balrog1::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    if (m_ShockwaveTrailAttack) GamePrefabManager::CreateRecyleBin(m_ShockwaveTrailAttack, kTrailPool);
}

// Each entrance opens with a charge.
void Act9_Balrog1::StartFirst() {
    SwitchBehavior(*m_PunchBehavior, false, 0);
}

void Act9_Balrog1::SpawnBullet(Vec2 startPos, Vec2 direction) {
    SpawnShockwave(*this, m_ShockwaveTrailAttack, startPos, direction);
}

void Act9_Balrog1::DeclareRig(RigNeeds& needs) const {
    CycleBoss::DeclareRig(needs);
    // Declares the slash area together with the animation that uses it, under the same name that
    // BuildOwnParts gave the area.
    needs.Area(kSlashArea, m_SlashAnimationName);
}

GV_BOSS_CLASS(Act9_Balrog1);
