/*
 * Builds three witch bosses on one cycle of walk, attack and short idle, each class supplying its
 * own attacks through Attacks(). The OnCreate chain makes the behaviours, base class first, and
 * the choice table, the openings and the callbacks then work through those pointers. A petal witch
 * fires through ISpawnBullet, whose burst calls SpawnBullet for each bullet, and Fired lets a
 * subclass hook the bullet before it moves. The laser skills of a witch share the one beam held in
 * m_Laser.
 */
#include "enemies/bosses/witch_bosses.h"

#include "data/modes/mode_row.h"
#include "enemies/boss_attacks/boss_laser.h"
#include "enemies/boss_attacks/skyfall_attack.h"
#include "enemies/bosses/poison_trail.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/witch_behaviors.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr int kPatchPool = 20;

}  // namespace

WitchBoss::WitchBoss() {
    m_FirePointName = "fire_point";
}

void WitchBoss::BuildOwnParts(WitchBoss& witch, const DBEnemyLook& /*row*/) {
    witch.m_Laser = AddBossLaser(witch, witch.m_FirePointName);
}

void WitchBoss::OnCreate() {
    CycleBoss::OnCreate();
    m_LaserBehavior = &Make<WitchLaserBehavior>(m_LaserSkillName, m_LaserEventName);
    // The behaviour keeps its own reference, taken here, so m_Laser must be filled by now; a laser
    // assigned later would not reach it.
    m_LaserBehavior->SetLaser(m_Laser);
}

// Dereferences the idle and walk behaviours and, through Attacks(), those the subclass makes, so
// it can run only once the most derived OnCreate has finished.
void WitchBoss::BuildChoices(BossChoices& choices) {
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, 1, 3)})
        .After(*m_MovingBehavior, Attacks())
        .Otherwise({BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.5f)});
}

void WitchBoss::StartFirst() {
    SwitchBehavior(*m_MovingBehavior, true, 3);
}

// "run" in place of "idle".
void WitchBoss::DoIdle(bool isForce) {
    IdleWith(isForce, "run");
}

Routine PetalWitch::ISpawnBullet() {
    // With no gun or no petals, a burst of nothing that finishes the attack.
    if (!m_CurGun || petalsShoot <= 0) return IBurst({.count = 0});
    return IBurst(
        {.gun = *m_CurGun,
         .aimAtPlayer = m_CurGun->m_AimAtPlayer,
         .petals = petalsShoot,
         .bullet = &m_PrefabBullet,
         .fire = Bind(this, [this](Vec2 from, Vec2 direction, float speed) { SpawnBullet(from, direction, speed); })});
}

void PetalWitch::SpawnBullet(Vec2 startPos, Vec2 direction, float speed) {
    // Shots arrive while the burst runs, later than the check in ISpawnBullet, so the gun is
    // tested again here, along with the bullet prefab.
    if (!m_PrefabBullet || !m_CurGun) return;
    const Ref<E_BulletController> bullet = m_PrefabBullet.Spawn(startPos, 0, &RunField::EnemyBullets());
    if (!bullet) return;
    bullet->SetData(*m_ZombieData, *m_CurGun, *this);
    const RunState& run = RunField::State();
    // Only a mode with worldTuned scales the speed: at a scale of 1.5 a bullet of speed 4 leaves
    // at 6, elsewhere at 4. Multiplying keeps the ratios between the bullets, and with them the
    // shape of the petals.
    if (ModeRows::Current().worldTuned) speed *= run.GetRoundScales(m_ZombieData->m_EnemyRank).bulletSpeed;
    bullet->m_BulletData.m_BulletSpeed = speed;
    // Must come before Fired, where a subclass may set OnEndBullet; in the other order the new
    // callback could be removed again.
    bullet->RemoveCallback();
    Fired(*bullet);
    // A homing gun with no target to follow falls back to a straight shot.
    if (m_CurGun->m_Homing && m_TargetAttack) {
        bullet->StartMove(direction, Ref<Node>(m_TargetAttack->GetNode()));
    } else {
        bullet->StartMove(direction);
    }
}

void Act11_Witch1::OnCreate() {
    PetalWitch::OnCreate();
    m_ShootingBehavior = &Make<ShootingNoAnimBehavior>();
    m_ShootingBehavior->OnShootProjectile = Bind(this, [this] { DoAttack(); });
}

std::vector<BossChoices::Option> Act11_Witch1::Attacks() {
    return {BossChoices::Limited(*m_ShootingBehavior, 1), BossChoices::Unlimited(*m_LaserBehavior)};
}

void Act12_Witch2::BuildOwnParts(Act12_Witch2& witch, const DBEnemyLook& row) {
    // This static function hides the base one, so the base is called by name; without it this
    // witch would get no laser.
    WitchBoss::BuildOwnParts(witch, row);
    witch.m_TeleportFlash = AddTeleportFlash(witch);
}

void Act12_Witch2::OnCreate() {
    WitchBoss::OnCreate();
    m_TeleportBehavior = &Make<WitchTeleportBehavior>(m_TeleSkillName, m_TeleEventName);
    // Replaces the behaviour's default of 2 with this witch's own factor, 3 unless tuned.
    m_TeleportBehavior->touchDmgModifier = m_TeleTouchDmgModifier;
    m_TeleportBehavior->OnReappear = Bind(this, [this] { DoAttack(); });
}

std::vector<BossChoices::Option> Act12_Witch2::Attacks() {
    return {BossChoices::Unlimited(*m_TeleportBehavior), BossChoices::Unlimited(*m_LaserBehavior)};
}

Act40_Witch4::Act40_Witch4() {
    petalsShoot = 6;
}

void Act40_Witch4::OnCreate() {
    PetalWitch::OnCreate();
    // Takes the same laser animation and event as the plain laser skill, but plays them on track 2
    // instead of track 1.
    m_SkyfallBehavior =
        &Make<WitchSkyfallBehavior>(m_SkyfallAttackAnimationName, m_SkyfallPrefab, m_LaserSkillName, m_LaserEventName,
                                    m_LaserSkyfallDelay, m_LaserSkyfallCD, m_RandomAttackCount, m_RandomAttackTimes);
    m_SkyfallBehavior->m_SkyfallScale = 2;
    m_SkyfallBehavior->SetLaser(m_Laser);
    m_SkyfallBehavior->OnSkyfallEvent = Bind(this, &Act40_Witch4::SpawnIcePoisonFromSkyfall);
    m_ShootingBehavior = &Make<ShootingBehavior>(m_ShootAnimationName, m_ShootEventname);
    m_ShootingBehavior->OnShootProjectile = Bind(this, [this] { DoAttack(); });
}

std::vector<BossChoices::Option> Act40_Witch4::Attacks() {
    return {BossChoices::Unlimited(*m_LaserBehavior), BossChoices::Unlimited(*m_ShootingBehavior),
            BossChoices::Unlimited(*m_SkyfallBehavior)};
}

void Act40_Witch4::LoadPrefabs() {
    PetalWitch::LoadPrefabs();
    // A prefab already set is kept; the load only fills an empty one, and the pool is made only if
    // there is a prefab to fill it with.
    if (!m_IceBlackhole) m_IceBlackhole = Prefab<>::Load(kIceBlackhole).As<E_PoisonousSmoke>();
    if (m_IceBlackhole) GamePrefabManager::CreateRecyleBin(m_IceBlackhole, kPatchPool);
    LoadIceSkyfalls(kPatchPool, kPatchPool);
}

void Act40_Witch4::StartFirst() {
    SwitchBehavior(*m_SkyfallBehavior, true, 3);
}

void Act40_Witch4::Fired(E_BulletController& bullet) {
    bullet.OnEndBullet = Bind(this, &Act40_Witch4::SpawnIcePoisonBullet);
}

void Act40_Witch4::SpawnIcePoisonFromSkyfall(Node& skyfall) {
    // Patches from the skyfall take the gun's damage, m_DMGShoot, and a size of 1.5.
    SpawnIceBlackhole(skyfall.Position(), m_DMGShoot, 5, 1.5f);
}

void Act40_Witch4::SpawnIceBlackhole(Vec2 position, float damage, float time, float size) {
    SpawnPoisonPatch(m_IceBlackhole, position, damage, time, size);
}

void Act40_Witch4::SpawnIcePoisonBullet(E_BulletController& bullet) {
    SpawnIcePoison(bullet.Position(), m_DMGShoot, 5, 1);
}

// WitchBoss and PetalWitch are not listed because both leave Attacks() pure virtual and so cannot
// be created.
GV_BOSS_CLASS(Act11_Witch1);
GV_BOSS_CLASS(Act12_Witch2);
GV_BOSS_CLASS(Act40_Witch4);
