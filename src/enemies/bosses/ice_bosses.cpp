/*
 * Sets up two ice bosses that share a pattern: a charge that lays an ice trail and shoots on the
 * way, and a second attack from a standstill. BuildOwnParts makes the trail's look and LoadPrefabs
 * the patch that does the damage; OnCreate joins them in m_Trail and binds the charge's callbacks,
 * which switch the trail on and off. StartFirst and DoDie switch it off as well. The free function
 * SpawnIceBullet fires a gun bullet that leaves frost where it ends.
 */
#include "enemies/bosses/ice_bosses.h"

#include "data/catalogue/enemies/db_enemy_look.h"
#include "enemies/boss_attacks/skyfall_attack.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/side_gun.h"
#include "enemies/bosses/staged_behaviors.h"
#include "enemies/bosses/troll_bosses.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/e_melee_dmg_box.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/physics/collider.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr int kMerrimanTrailPool = 50;
constexpr int kBearTrailPool = 100;
constexpr int kBearPatchPool = 20;
constexpr int kSkyfallPool = 20;
constexpr int kRingBullets = 8;

}  // namespace

IceMerrimanBoss::IceMerrimanBoss() {
    m_FirePointName = "forearm_r";
}

void IceMerrimanBoss::BuildOwnParts(IceMerrimanBoss& merriman, const DBEnemyLook& row) {
    // OnCreate hands both of these to the trail, so they have to be built before it reaches
    // SetLook.
    BuildIceTrailLook(merriman.GetNode(), row, merriman.m_IcePoisonTrail, merriman.m_IcePoisonTrailComponent);
}

void IceMerrimanBoss::OnCreate() {
    CycleBoss::OnCreate();
    // Takes the patch prefab that LoadPrefabs sets, so that must be loaded by this point.
    m_Trail = std::make_unique<PoisonTrail>(*this, m_ShockwaveTrailAttack.As<E_PoisonousSmoke>());
    m_Trail->SetLook(m_IcePoisonTrail, m_IcePoisonTrailComponent);
    // The last argument is the interval between side shots, fixed here at 1.5, where PolarBear1
    // passes its m_PunchShootInterval.
    m_PunchBehavior = &Make<PunchTowardAndShootWithAnimBehavior>(m_PunchAnimationName, m_PunchSpeedModifier, 1.5f);
    m_PunchBehavior->m_PunchTime = m_PunchTime;
    // The trail is tied to the whole skill and not to a single rush, so it stays on through all
    // m_PunchTime charges.
    m_PunchBehavior->OnStartSkill = Bind(this, &IceMerrimanBoss::PoisonTrailOn);
    m_PunchBehavior->OnEndSkill = Bind(this, &IceMerrimanBoss::PoisonTrailOff);
    m_PunchBehavior->OnShoot = Bind(this, &IceMerrimanBoss::SpawnSideBullets);
    UseCharge(*m_PunchBehavior);
    m_TrollGroundAttack = &Make<TrollShockwaveAttackBehavior>(m_ShootAnimationName, m_ShootEventname);
    m_TrollGroundAttack->totalAttackTimes = m_ShootTime;
    m_TrollGroundAttack->isDoLastHit = m_LastHit;
    m_TrollGroundAttack->OnShootProjectile = Bind(this, [this] { DoAttack(); });
    m_TrollGroundAttack->OnLastShoot = Bind(this, &IceMerrimanBoss::DoLastAttack);
}

void IceMerrimanBoss::BuildChoices(BossChoices& choices) {
    // A ground attack always leads straight into a charge, and only the charge leads to a rest.
    // From the start the order is ground attack, charge, rest of 0.2 to 0.8 s, walk of 1 to 3 s,
    // then either attack.
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1, 3)})
        .After(*m_MovingBehavior,
               {BossChoices::Unlimited(*m_TrollGroundAttack), BossChoices::Unlimited(*m_PunchBehavior)})
        .After(*m_TrollGroundAttack, {BossChoices::Unlimited(*m_PunchBehavior)})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.8f)});
}

void IceMerrimanBoss::LoadWeaponConfig() {
    CycleBoss::LoadWeaponConfig();
    m_SideBulletConfig = SideGun::Load(m_SideBulletConfigName);
}

void IceMerrimanBoss::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    // A prefab set beforehand is kept, and the bear's ice trail is only the fallback. The second
    // test is still needed, since the load may yield nothing.
    if (!m_ShockwaveTrailAttack) m_ShockwaveTrailAttack = Prefab<>::Load(PolarBear1::kIceTrail);
    if (m_ShockwaveTrailAttack) GamePrefabManager::CreateRecyleBin(m_ShockwaveTrailAttack, kMerrimanTrailPool);
    // Reads the side gun's config, so LoadWeaponConfig has to come before this.
    m_PrefabSideBullet = SideGun::BulletOf(m_SideBulletConfig);
}

void IceMerrimanBoss::StartFirst() {
    PoisonTrailOff();
    SwitchBehavior(*m_TrollGroundAttack, true, 3);
}

void IceMerrimanBoss::DoDie(float dam, DamType damType, bool animDie) {
    CycleBoss::DoDie(dam, damType, animDie);
    // Death can fall in the middle of a charge, so the trail is turned off here and not left to
    // OnEndSkill.
    PoisonTrailOff();
}

void IceMerrimanBoss::SpawnBullet(Vec2 startPos, Vec2 direction) {
    // Each shot becomes a shockwave along the ground, made from the trail patch and not from the
    // gun's bullet.
    SpawnShockwave(*this, m_ShockwaveTrailAttack, startPos, direction);
}

// Straight out of both flanks of the rush.
void IceMerrimanBoss::SpawnSideBullets() {
    SideGun::FirePair(*this, m_SideBulletConfig, m_PrefabSideBullet);
}

void IceMerrimanBoss::SpawnSideBullet(Vec2 startPos, Vec2 direction) {
    SideGun::Fire(*this, m_SideBulletConfig, m_PrefabSideBullet, startPos, direction);
}

void IceMerrimanBoss::DoLastAttack() {
    if (!m_CurGun) return;
    // The burst supplies only positions and directions. Its callback goes to SpawnBullet, so the
    // closing ring is eight shockwaves.
    StartAimedBurst({.gun = *m_CurGun,
                     .aim = BossBurst::Aim::Facing,
                     .count = kRingBullets,
                     .thawFirst = true,
                     .bullet = &m_PrefabBullet,
                     .fire = Bind(this, [this](Vec2 from, Vec2 direction, float) { SpawnBullet(from, direction); })});
}

PolarBear1::PolarBear1() {
    m_FirePointName = "forearm_l";
}

// The snowball: a damage area round the body that crushes by the bear's touch while it rolls.
void PolarBear1::BuildOwnParts(PolarBear1& bear, const DBEnemyLook& row) {
    // The ball is centred on the scaled body and 1.4 times its radius: a radius of 0.5 at scale 2
    // gives 1.4 units. As a trigger it reports contact without pushing anything.
    Node& ball = bear.GetNode().AddChild("Snowball", {0, row.center * row.scale});
    ball.SetLayer(Layers::Hazard);
    ball.Add<CircleCollider>(row.radius * row.scale * 1.4f, Collider::Trigger);
    E_DMGBoxCollider& area = ball.Add<E_DMGBoxCollider>();
    area.m_Owner = bear;
    area.m_DmgModifier = 1.5f;
    bear.m_SnowballCollider = area;
    // Starts switched off, so that the area is active only after Snowball(true).
    ball.SetActive(false);
    BuildIceTrailLook(bear.GetNode(), row, bear.m_IcePoisonTrail, bear.m_IcePoisonTrailComponent);
}

void PolarBear1::OnCreate() {
    CycleBoss::OnCreate();
    m_Trail = std::make_unique<PoisonTrail>(*this, m_IcePoisonTrailDamage);
    m_Trail->SetLook(m_IcePoisonTrail, m_IcePoisonTrailComponent);
    m_PunchBehavior =
        &Make<PunchTowardAndShootWithAnimBehavior>(m_PunchAnimationName, m_PunchSpeedModifier, m_PunchShootInterval);
    m_PunchBehavior->m_PunchTime = m_PunchTime;
    m_PunchBehavior->OnStartSkill = Bind(this, &PolarBear1::PoisonTrailOn);
    m_PunchBehavior->OnEndSkill = Bind(this, &PolarBear1::PoisonTrailOff);
    // The ball has a shorter life than the trail: it is on only from OnPunch to OnEndPunch, while
    // the trail covers the whole skill. Aiming and resting between rolls therefore leave the
    // damage area off.
    m_PunchBehavior->OnPunch = Bind(this, [this] { Snowball(true); });
    m_PunchBehavior->OnEndPunch = Bind(this, [this] { Snowball(false); });
    m_PunchBehavior->OnShoot = Bind(this, &PolarBear1::SpawnSideBullets);
    UseCharge(*m_PunchBehavior);
    m_SkyfallBehavior = &Make<PolarBearSkyfallBehavior>(m_SkyfallAttackAnimationName, m_SkyfallPrefab,
                                                        m_RandomAttackCount, m_RandomAttackTimes);
    // The skyfall only reports where a piece comes down; the harmful patch is laid by
    // SpawnIcePoisonFromSkyfall.
    m_SkyfallBehavior->OnSkyfallEvent = Bind(this, &PolarBear1::SpawnIcePoisonFromSkyfall);
}

void PolarBear1::BuildChoices(BossChoices& choices) {
    // Unlike IceMerrimanBoss, both attacks fall to Otherwise, so a rest of 0.2 to 0.5 s and a walk
    // of 1 to 3 s separate any two of them.
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1, 3)})
        .After(*m_MovingBehavior,
               {BossChoices::Unlimited(*m_SkyfallBehavior), BossChoices::Unlimited(*m_PunchBehavior)})
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.5f)});
}

void PolarBear1::LoadPrefabs() {
    CycleBoss::LoadPrefabs();
    // The load fills in only a prefab that was not set, and the pool is made only if there is one
    // in the end.
    if (!m_IcePoisonTrailDamage) m_IcePoisonTrailDamage = Prefab<>::Load(kIceTrail).As<E_PoisonousSmoke>();
    if (m_IcePoisonTrailDamage) GamePrefabManager::CreateRecyleBin(m_IcePoisonTrailDamage, kBearTrailPool);
    LoadIceSkyfalls(kBearPatchPool, kSkyfallPool);
}

void PolarBear1::StartFirst() {
    PoisonTrailOff();
    SwitchBehavior(*m_SkyfallBehavior, true, 3);
}

void PolarBear1::DoDie(float dam, DamType damType, bool animDie) {
    CycleBoss::DoDie(dam, damType, animDie);
    PoisonTrailOff();
    // A bear that dies while rolling may not reach OnEndPunch, and its ball would go on hurting.
    Snowball(false);
}

void PolarBear1::Snowball(bool on) {
    // The whole node is switched, so the collider and the damage area go on and off together.
    // Without a ball the call does nothing.
    if (m_SnowballCollider) m_SnowballCollider->GetNode().SetActive(on);
}

// The whole volley in one frame, each bullet from the fire point as it then stands.
void PolarBear1::SpawnSideBullets() {
    // The gun is dereferenced below for both the burst and its aim setting, so a bear without one
    // fires nothing.
    if (!m_CurGun) return;
    StartRoutine(
        IBurst({.gun = *m_CurGun,
                .aimAtPlayer = m_CurGun->m_AimAtPlayer,
                .firePointPerBullet = true,
                .instant = true,
                .bullet = &m_PrefabBullet,
                .fire = Bind(this, [this](Vec2 from, Vec2 direction, float) { SpawnBullet(from, direction); })}));
}

void PolarBear1::SpawnBullet(Vec2 startPos, Vec2 direction) {
    SpawnIceBullet(*this, startPos, direction, m_IcePoisonPref);
}

void SpawnIceBullet(E_Shooter& boss, Vec2 startPos, Vec2 direction, const Prefab<E_PoisonousSmoke>& patch) {
    if (!boss.m_PrefabBullet || !boss.m_CurGun) return;
    const Ref<E_BulletController> bullet = boss.m_PrefabBullet.Spawn(startPos, 0, &RunField::EnemyBullets());
    if (!bullet) return;
    // The order matters: the bullet gets its data, then loses its old callbacks, and only then is
    // the frost attached, as clearing afterwards could remove it again. StartMove comes last, when
    // all is in place.
    bullet->SetData(*boss.m_ZombieData, *boss.m_CurGun, boss);
    bullet->RemoveCallback();
    // Frost where it ends: it marks the ground and hurts no one.
    LeavePatchWhereItEnds(*bullet, patch, 0, 5, 1.5f);
    // Homing needs both a gun that homes and a target to follow. If either is missing, the bullet
    // flies straight along the given direction.
    if (boss.m_CurGun->m_Homing && boss.m_TargetAttack) {
        bullet->StartMove(direction, Ref<Node>(boss.m_TargetAttack->GetNode()));
    } else {
        bullet->StartMove(direction);
    }
}

void PolarBear1::SpawnIcePoisonBullet(E_BulletController& bullet) {
    // Zero damage, the same harmless frost that SpawnIceBullet leaves.
    SpawnIcePoison(bullet.Position(), 0, 5, 1.5f);
}

void PolarBear1::SpawnIcePoisonFromSkyfall(Node& skyfall) {
    // Lays the same patch as a bullet does, but with m_DMGShoot in place of 0, so the ice under a
    // skyfall does hurt.
    SpawnIcePoison(skyfall.Position(), m_DMGShoot, 5, 1.5f);
}

GV_BOSS_CLASS(IceMerrimanBoss);
GV_BOSS_CLASS(PolarBear1);
