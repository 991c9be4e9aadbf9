/*
 * Runs the wolves' cycle of walking, charging and idling, with a gun that works beside it during
 * the walk. Walk(true) lets Update tick the cooldown, DoAttack then only starts the gun animation,
 * and the shot leaves when that animation's event reaches the handler added in InitAnim. The frost
 * wolf replaces the choice table, adds a laser and ties a poison trail to the start and end of its
 * charge.
 */
#include "enemies/bosses/wolf_bosses.h"

#include "enemies/boss_attacks/boss_laser.h"
#include "enemies/bosses/ice_bosses.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/witch_behaviors.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/enemy_classes.h"
#include "engine/animation/rig.h"
#include "engine/time/time.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

// The body plays on track 0 and the gun over it on track 1. The laser behaviour uses track 1 too,
// so a track number alone does not tell whose animation it is.
constexpr int kGunTrack = 1;
constexpr int kTrailPool = 100;
constexpr int kPatchPool = 20;

}  // namespace

WolfBoss::WolfBoss() {
    m_FirePointName = "fire_point";
}

void WolfBoss::OnCreate() {
    CycleBoss::OnCreate();
    m_PunchBehavior = &Make<PunchTowardBehavior>(m_PunchAnimationName, m_PunchSpeedModifier);
    // Copied once, so a subclass that wants another number of charges must set m_PunchTime before
    // this runs, as Wolf4Boss does in its constructor.
    m_PunchBehavior->m_PunchTime = m_PunchTime;
    UseCharge(*m_PunchBehavior);
}

// An attack cut short by the end of the walk never blocks the next.
void WolfBoss::BuildChoices(BossChoices& choices) {
    choices.Always(Bind(this, [this] { OnAttackFinish(); }))
        .After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1, 3, 1, Bind(this, [this] { Walk(true); }))})
        .After(*m_MovingBehavior, {BossChoices::Unlimited(*m_PunchBehavior, 1,
                                                          Bind(this,
                                                               [this] {
                                                                   // Drops a gun animation still playing, so that it
                                                                   // neither covers the charge nor sends its shoot
                                                                   // event in the middle of it.
                                                                   if (m_SkeletonAnim)
                                                                       m_SkeletonAnim->ClearTrack(kGunTrack);
                                                                   Walk(false);
                                                               }))})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.5f, 1, Bind(this, [this] { Walk(false); }))});
}

void WolfBoss::Walk(bool free) {
    isFreeMoving = free;
    // Time counted in an earlier walk does not carry over into this one. Ending a walk leaves the
    // value alone, since Update no longer ticks it.
    if (free) deltaTimeAttack = 0;
}

void WolfBoss::StartFirst() {
    Walk(true);
    SwitchBehavior(*m_MovingBehavior, true, 3);
}

void WolfBoss::InitAnim() {
    CycleBoss::InitAnim();
    if (!m_SkeletonAnim) return;
    m_SkeletonAnim->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
        if (event != m_ShootEventname) return;
        // The aim is refreshed at the event rather than when the animation starts, so the shot
        // follows a target that moved during the wind-up.
        GetLastAimPos();
        RestartRoutine(m_ShootRoutine, ISpawnBullet());
    });
    m_SkeletonAnim->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        // Both name and track are checked, so the end of another animation on track 1, such as the
        // laser, does not clear it here.
        if (entry.Name() == m_ShootAnimationName && entry.Track() == kGunTrack) m_SkeletonAnim->ClearTrack(kGunTrack);
    });
}

void WolfBoss::DeclareRig(RigNeeds& needs) const {
    CycleBoss::DeclareRig(needs);
    needs.Play(m_ShootAnimationName, m_ShootEventname);
}

void WolfBoss::Update() {
    CycleBoss::Update();
    if (isFreeMoving) AIUpdateAttack();
}

void WolfBoss::AIUpdateAttack() {
    if (TickGunCooldown()) DoAttack();
}

void WolfBoss::DoAttack() {
    if (!BeginAttack()) return;
    if (m_Attacking || !m_CanShoot) return;
    // Refuses further attacks until the flag is cleared, which keeps a short cooldown from
    // restarting the gun animation before its event has come.
    m_Attacking = true;
    PlayAnimAttack();
}

void WolfBoss::PlayAnimAttack() {
    if (!m_SkeletonAnim) return;
    m_SkeletonAnim->ClearTrack(kGunTrack);
    PlayBody(kGunTrack, m_ShootAnimationName, false);
}

Wolf4Boss::Wolf4Boss() {
    // Set in the constructor because WolfBoss::OnCreate hands the charge count to the punch
    // behaviour; the event name is read later, by DeclareRig and the event handler.
    m_ShootEventname = "atk";
    m_PunchTime = 3;
}

void Wolf4Boss::BuildOwnParts(Wolf4Boss& wolf, const DBEnemyLook& row) {
    wolf.m_Laser = AddBossLaser(wolf, wolf.m_FirePointName);
    BuildIceTrailLook(wolf.GetNode(), row, wolf.m_IcePoisonTrail, wolf.m_IcePoisonTrailComponent);
}

void Wolf4Boss::OnCreate() {
    // Must come first, since it makes the m_PunchBehavior that the trail callbacks below are
    // attached to.
    WolfBoss::OnCreate();
    // PoisonTrailOn and PoisonTrailOff use m_Trail without a check, so it has to exist before
    // StartFirst, DoDie or a charge calls them.
    m_Trail = std::make_unique<PoisonTrail>(*this, m_IcePoisonTrailDamage);
    m_Trail->SetLook(m_IcePoisonTrail, m_IcePoisonTrailComponent);
    m_LaserBehavior = &Make<WitchLaserBehavior>(m_LaserSkillName, m_LaserEventName);
    m_LaserBehavior->SetLaser(m_Laser);
    m_PunchBehavior->OnStartSkill = Bind(this, &Wolf4Boss::PoisonTrailOn);
    m_PunchBehavior->OnEndSkill = Bind(this, &Wolf4Boss::PoisonTrailOff);
}

// Replaces the base table without calling it, so the OnAttackFinish hook is repeated here. The
// weights 4 and 2 give the laser 4 / (4 + 2), about 67% of the picks after a walk.
void Wolf4Boss::BuildChoices(BossChoices& choices) {
    choices.Always(Bind(this, [this] { OnAttackFinish(); }))
        .After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 4, 6, 1, Bind(this, [this] { Walk(true); }))})
        .After(*m_MovingBehavior, {BossChoices::Unlimited(*m_LaserBehavior, 4,
                                                          Bind(this,
                                                               [this] {
                                                                   Walk(false);
                                                                   // The laser only plays over the body's track, so the
                                                                   // body is put into its idle first; otherwise the run
                                                                   // would go on under a standing wolf.
                                                                   DoIdle(true);
                                                               })),
                                   BossChoices::Unlimited(*m_PunchBehavior, 2, Bind(this, [this] { Walk(false); }))})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.5f, 1, Bind(this, [this] { Walk(false); }))});
}

void Wolf4Boss::LoadPrefabs() {
    WolfBoss::LoadPrefabs();
    if (!m_IcePoisonTrailDamage) m_IcePoisonTrailDamage = Prefab<>::Load(PolarBear1::kIceTrail).As<E_PoisonousSmoke>();
    if (!m_IcePoisonPref) m_IcePoisonPref = Prefab<>::Load(PolarBear1::kIceSmoke).As<E_PoisonousSmoke>();
    if (m_IcePoisonTrailDamage) GamePrefabManager::CreateRecyleBin(m_IcePoisonTrailDamage, kTrailPool);
    if (m_IcePoisonPref) GamePrefabManager::CreateRecyleBin(m_IcePoisonPref, kPatchPool);
}

void Wolf4Boss::StartFirst() {
    Walk(false);
    PoisonTrailOff();
    SwitchBehavior(*m_LaserBehavior, true, 3);
}

void Wolf4Boss::DoDie(float dam, DamType damType, bool animDie) {
    WolfBoss::DoDie(dam, damType, animDie);
    // A wolf killed in the middle of a charge stops leaving poison here, whether or not the
    // charge's own end callback runs.
    PoisonTrailOff();
}

void Wolf4Boss::SpawnBullet(Vec2 startPos, Vec2 direction) {
    SpawnIceBullet(*this, startPos, direction, m_IcePoisonPref);
}

GV_BOSS_CLASS(WolfBoss);
GV_BOSS_CLASS(Wolf4Boss);
