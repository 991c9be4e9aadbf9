// Death, expiry and the disappearance into the pool, with what a death leaves behind: split children, an area effect
// and ground shock waves.
#include <cmath>

#include "enemies/boss_attacks/troll_ground_shockwave.h"
#include "enemies/projectiles/enemy_ex_aoe.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/character_animation_controller.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_hp_shield.h"
#include "enemies/units/enemy_observer_center.h"
#include "enemies/units/enemy_placement.h"
#include "enemies/units/zombie_dam_box.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/pool.h"
#include "foundation/effects/flashing_effect.h"
#include "foundation/events/notification_key.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

// Damage and its type play no part in the base; they are there for kinds that override this.
void EnemyController::DoDie(float, DamType, bool animDie) {
    Die(animDie, NotificationKey::OnEnemyDie);
}

// Takes the same path as a death: m_OnDie is still raised, and splitting, blast and shock waves
// still happen. Only the notification differs.
void EnemyController::Expire(bool animDie) {
    Die(animDie, NotificationKey::OnEnemyExpired);
}

// The slow and knockback routines are not among these, so a push in progress outlives the death.
void EnemyController::StopDeathRoutines() {
    StopRoutine(m_ExpireRoutine);
    StopRoutine(m_AppearRoutine);
    StopRoutine(m_ImmortalRoutine);
    StopRoutine(m_DelayImmortalRoutine);
}

void EnemyController::Die(bool animDie, const char* notification) {
    // Makes death happen once per life: a callback below that hits this enemy again gets no
    // further than here. An enemy still appearing is not alive yet and is turned away too.
    if (!IS_ALIVE || IsDying()) return;
    DoBlindEnd();
    StopDeathRoutines();
    if (m_HPShield) m_HPShield->TurnOffShield();
    if (m_ImmortalShieldEffect) m_ImmortalShieldEffect->GetNode().SetActive(false);

    if (m_HitBox) m_HitBox->SetActive(false);
    EndFreezing();
    // Has to precede the Invoke of DoDisappear below, which it would otherwise cancel. It also
    // drops a pending ForceDie.
    CancelInvokes();
    if (m_ZombieDamBox) m_ZombieDamBox->EndDamage();

    CAN_GET_DAM = CAN_MOVE = IS_ALIVE = CAN_FOCUS = false;
    if (m_RigidBody) {
        m_PhysicsSimulateCache = m_RigidBody->IsSimulated();
        // A body being knocked back keeps its speed, so the corpse finishes its flight.
        if (!IS_KNOCKING_BACK && !m_RigidBody->IsStatic()) m_RigidBody->SetVelocity({0, 0});
    }
    SetColliders(false);
    // Set before the render order, which depends on it, and before the callbacks, so that
    // listeners already see a dying enemy.
    m_CurrentState = ZombieState::Die;
    UpdateRenderOrder();

    m_OnDie(*this);
    EnemyObserverCenter::DefaultCenter().PostNotification(notification, *this);
    // These three read the counts and flags set by the spawner, and must run before ClearCallback
    // zeroes the split and shock wave counts.
    PerformMitosis();
    CreateAOEOnDeath();
    SpawnGroundBulletOnDeath();

    // Without a death animation the enemy hides at once and disappears after m_TimeWaitDisappear,
    // 2 seconds by default. With one, the animation has to lead to DoDisappear.
    if (!animDie || !PlayDeathAnimation()) {
        ShowVisuals(false);
        Invoke("DoDisappear", m_TimeWaitDisappear, [this] { DoDisappear(); });
    }
    HideShadow();
    // Keeps m_OnDisappear, which DoDisappear has yet to raise.
    ClearCallback(false);
    DoSleepEnd();
}

bool EnemyController::PlayDeathAnimation() {
    if (!m_CharacterAnimation) return false;
    m_CharacterAnimation->PlayAnim("Die");
    return true;
}

void EnemyController::ClearCallback(bool completeReset) {
    m_OnDie.Clear();
    m_OnHitted.Clear();
    m_OnHPUpdated.Clear();
    if (completeReset) m_OnDisappear.Clear();
    // Not only callbacks go: a spawner that clears them after setting these counts loses the
    // counts as well.
    m_MitosisCount = m_GroundBulletCount = 0;
}

// Goes through the virtual DoDie, so a kind's own death applies and it is announced as a death,
// not an expiry.
void EnemyController::ForceDie() {
    DoDie(0, DamType::Bullet, true);
}

void EnemyController::ForceDisappear(float time) {
    // A new call replaces the countdown: 5 seconds asked for at time 0 and again at time 2 means
    // death at 7. When it ends the enemy dies in the normal way and disappears afterwards.
    CancelInvoke("ForceDie");
    Invoke("ForceDie", time, [this] { ForceDie(); });
}

void EnemyController::DoDisappear() {
    // Stops the timed call from despawning the node a second time when something else got here
    // first.
    CancelInvoke("DoDisappear");
    // Raised once: the pooled enemy's next life must not call back an old killing hit.
    m_OnDisappear(*this);
    m_OnDisappear.Clear();
    HideShadow();
    RemoveListDamFX();
    // Comes last, since the node belongs to the pool afterwards and may be given a new life.
    Pool::Despawn(GetNode());
}

void EnemyController::PerformMitosis() {
    // Only mobs split. A child does not split again by itself, because the reset during its
    // placement sets its own count to 0.
    if (!RunField::CanSpawnEnemies() || !IsMob() || m_MitosisCount < 1) return;
    const EnemyNameCode code = m_ZombieData->m_EnemyNameCode;
    if (code == EnemyNameCode::beholder || code == EnemyNameCode::None) return;
    const Prefab<> prefab = GamePrefabManager::getInstance().GetPrefabEnemy(code, BossNameCode::None);
    if (!prefab) return;

    // Taken from the spawn values, so boosts or lost health do not pass on. With the default
    // scales, a parent spawned with 100 health and speed 2 gives children 50 health and speed 3.
    const EnemyPlacement child{.hp = m_HP_Original * m_MitosisHPScale,
                               .dmgShoot = m_DMGShoot_Original * m_MitosisDmgShootScale,
                               .dmgMelee = m_DMGMelee_Original * m_MitosisDmgMeleeScale,
                               .moveSpeed = m_MoveSpeed_Original * m_MitosisSpeedScale,
                               .groupId = GetNode().InstanceId()};
    const bool dive = m_ZombieData->m_EnemyMoveType == EnemyMoveType::Dive;
    for (int i = 0; i < m_MitosisCount; ++i) {
        const Vec2 at = Position() + Random::InsideUnitCircle() * static_cast<float>(Random::Range(1, 3));
        const Ref<EnemyController> split = PlaceEnemy(prefab, at, child, [](EnemyController& enemy) {
            enemy.m_NotFromGroup = true;
            enemy.GetNode().SetLocalScale(0.5f);
            enemy.m_TargetAttack = nullptr;  // a child picks afresh, whatever it chased in an earlier life
        });
        // One failed spawn ends the splitting; the remaining children are not tried.
        if (!split) break;
        // Has to wait until PlaceEnemy returns, as the reset inside it empties the attack counter.
        split->SetAttackImmediately();
        if (dive && split->m_TargetAttack) {
            // It keeps moving away from what it was after.
            SetDiveDirection(*split, at - split->m_TargetAttack->Position());
        }
    }
}

// Only ice and fire leave a blast; any other effect type ends here without one.
void EnemyController::CreateAOEOnDeath() {
    if (!m_IsAOEOnDeath) return;
    const DamEffect type = m_AOEOnDeath.m_Type;
    if (type != DamEffect::Ice && type != DamEffect::Fire) return;
    GamePrefabManager& pools = GamePrefabManager::getInstance();
    const bool ice = type == DamEffect::Ice;
    Prefab<EnemyExAOE> blast = (ice ? pools.m_EnemyIceAOEPrefab : pools.m_EnemyFireAOEPrefab).As<EnemyExAOE>();
    // Outside a run's loading, straight from the template.
    if (!blast) blast = Prefab<EnemyExAOE>::Find(ice ? EnemyExAOE::kIcePath : EnemyExAOE::kFirePath);
    if (!blast) return;
    const Ref<EnemyExAOE> spawned = blast.Spawn(Position(), 0, &RunField::EnemyEffects());
    if (!spawned) return;
    spawned->m_DmgEffect = m_AOEOnDeath;
    // The spawner's value is replaced by the stronger of the live damages, boosts included: 12
    // shooting and 20 melee give 20. It must be in place before StartEffect.
    spawned->m_DmgEffect.m_Value = std::max(m_DMGShoot, m_DMGMelee);
    spawned->m_Owner = *this;
    spawned->StartEffect();
}

void EnemyController::SpawnGroundBulletOnDeath() {
    if (!IsMob() || m_GroundBulletCount < 1) return;
    const float base = AngleOf(enemyDirection);
    // Spreads the waves evenly, starting from the enemy's heading: 4 waves give a step of 90, so a
    // heading of 0 sends them at 0, 90, 180 and 270 degrees. The check for a count below 1 also
    // keeps this from dividing by zero.
    const float step = 360.0f / static_cast<float>(m_GroundBulletCount);
    for (int i = 0; i < m_GroundBulletCount; ++i)
        SpawnGroundBullet(Position(), FromAngle(base + static_cast<float>(i) * step));
}

void EnemyController::SpawnGroundBullet(Vec2 posStart, Vec2 targetPos) {
    GamePrefabManager& pools = GamePrefabManager::getInstance();
    const Prefab<TrollGroundShockwave> wave = pools.m_GroundAOEBullet.As<TrollGroundShockwave>();
    // Both are checked before spawning, because the model is dereferenced for SetData and a wave
    // taken from the pool without it could not be set up.
    if (!wave || !pools.m_GroundAOEBulletModel) return;
    const Ref<TrollGroundShockwave> spawned = wave.Spawn(posStart, 0, &RunField::EnemyBullets());
    if (!spawned) return;
    spawned->SetData(*m_ZombieData, *pools.m_GroundAOEBulletModel, *this);
    spawned->m_ShockwaveAttack = pools.m_ShockwaveTrail.As<E_PoisonousSmoke>();
    // Clears what the pooled wave may still hold from earlier use, before it starts to move.
    spawned->RemoveCallback();
    spawned->StartMove(targetPos);
}
