/*
 * Carries a pooled enemy from creation through reset to the moment it can fight. OnCreate replaces
 * the template's record with the catalogue's, SetCalcStat writes the spawner's scaled stats into
 * that record, and ResetData copies them into the live fields and clears the previous life.
 * DoAppear then leads through Appear, TriggerAnimAppearFinish and OnAppearFinish to
 * ActionAppearFinish, each step granting a little more: visibility, movement, then vulnerability.
 * m_CurrentState and the IS_ and CAN_ flags are shared by all these steps, and the Die state bars
 * a late step from reviving the enemy.
 */
#include "enemies/units/enemy_controller.h"

#include "enemies/units/character_animation_controller.h"
#include "enemies/units/enemy_hp_shield.h"
#include "enemies/units/enemy_observer_center.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/async/waits.h"
#include "engine/physics/collider.h"
#include "engine/render/painted_renderer.h"
#include "engine/scene/message_bus.h"
#include "foundation/effects/flashing_effect.h"
#include "foundation/events/notification_key.h"
#include "foundation/util/simple_log.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

// A dying enemy sorts one step below the living, 99 against 100, and shadows at 20 stay below
// both.
constexpr int kShadowOrder = 20;
constexpr int kLivingOrder = 100;
constexpr int kDyingOrder = 99;

// The catalogue's record of this kind in place of the template's own, which stays when the catalogue has none.
Shared<ZombieModel> CalcStats(const ZombieModel& own) {
    // A boss is looked up by its boss name and any other kind by its enemy name, so the rank must
    // be read from the template's record first.
    const bool boss = own.IsBoss();
    const std::string key =
        boss ? std::string(EnumName(own.m_BossNameCode)) : std::string(EnumName(own.m_EnemyNameCode));
    Shared<ZombieModel> found = RunField::EnemyData(key);
    if (!found) {
        SimpleLog::Log("check null ", own.m_EnemyNameCode);
        return own.Clone();
    }
    if (boss) {
        found->m_EnemyNameCode = EnemyNameCode::None;
        found->m_BossNameCode = own.m_BossNameCode;
    }
    return found;
}

// The run's pools ask each cached enemy template for what it fires and leaves behind.
void PreloadEnemy(const Prefab<>& prefab) {
    if (const Prefab<EnemyController> enemy = prefab.As<EnemyController>()) enemy->LoadPrefabs();
}

// The comma expression registers the hook during static initialisation; the constant exists only
// to make that happen.
[[maybe_unused]] const bool kEnemyPreload = (GamePrefabManager::SetEnemyPreload(&PreloadEnemy), true);

}  // namespace

void EnemyController::OnCreate() {
    GetNode().SetTag("Enemy");
    m_CacheTransform = GetNode();
    m_PlayTeam = PlayTeam::Team_B;
    m_DamHistory = DamHistory();
    // Must come before the IsBoss test below, since it replaces the record that IsBoss reads.
    LoadConfig();
    if (m_CharacterAnimation) {
        m_CharacterAnimation->Initialize();
        // For a non-boss the end of the death animation is what returns it to the pool: Die sets
        // no timer once PlayDeathAnimation succeeds.
        if (!IsBoss()) m_CharacterAnimation->AddAction("die", Bind(this, &EnemyController::DoDisappear));
    }
    UpdateRenderOrder();
    if (m_HitBox) m_HitBox->SetActive(true);
    EndFreezing();
    LoadPrefabs();
    if (m_HPShield) m_HPShield->TurnOffShield();
    if (m_ImmortalShieldEffect) m_ImmortalShieldEffect->GetNode().SetActive(false);
}

void EnemyController::LoadConfig() {
    m_ZombieData = CalcStats(*m_ZombieData);
}

// The subscription lasts only while the enemy is enabled, so one waiting in the pool is not asked
// to change targets.
void EnemyController::OnEnable() {
    RunField::AddChangeTargetNotify(*this, Bind(this, &EnemyController::DoChangeTargetAttack));
}

void EnemyController::OnDisable() {
    RunField::RemoveChangeTargetNotify(*this);
}

void EnemyController::OnStart() {
    if (m_ZombieDamBox) m_ZombieDamBox->m_ZombieController = this;
}

// Changes the record only. The live m_HP, damage and speed keep their old values until ResetData
// copies them, which is why spawners call this first.
void EnemyController::SetCalcStat(float hp, float dmgShoot, float dmgMelee, float moveSpeed) {
    m_ZombieData->m_HP = hp;
    m_ZombieData->m_DamShot = dmgShoot;
    m_ZombieData->m_DamMelee = dmgMelee;
    m_ZombieData->m_MoveSpeed = moveSpeed;
}

void EnemyController::SetSpawnPosition(Vec2 position) {
    SetPosition(position);
}

void EnemyController::SetConfig(const ZombieModel& data) {
    // A clone, so that a later SetCalcStat does not write into the caller's record.
    m_ZombieData = data.Clone();
}

// Wipes the previous life. Options such as the shields, the split count or the death blast must be
// set after this call, because it clears them.
void EnemyController::ResetData() {
    DoSleepEnd();
    RemoveListDamFX();
    if (m_ZombieDamBox) m_ZombieDamBox->ResetContact();

    // The _Original twins keep the spawn values while the live ones may be boosted; PerformMitosis
    // derives the children's stats from them.
    m_HP = m_HP_Original = m_ZombieData->m_HP;
    m_DMGShoot = m_DMGShoot_Original = m_ZombieData->m_DamShot;
    m_DMGMelee = m_DMGMelee_Original = m_ZombieData->m_DamMelee;
    m_MoveSpeed = m_MoveSpeed_Original = m_ZombieData->m_MoveSpeed;

    m_NotFromGroup = false;
    GetNode().SetLocalScale(1);
    IS_PAUSE = IS_SLEEPING = CAN_MOVE = IS_MOVING = IS_KNOCKING_BACK = false;
    timeAttack = timeUpdateCount = 0;
    m_MitosisCount = m_GroundBulletCount = 0;

    if (m_HPShield) m_HPShield->TurnOffShield();
    m_HaveImmortalShield = m_ActiveImmortalShield = false;
    m_DelayImmortalShield = 0;
    if (m_ImmortalShieldEffect) m_ImmortalShieldEffect->GetNode().SetActive(false);
    // A shield loop left running would carry on into the next life if that one has the shield too.
    StopRoutine(m_ImmortalRoutine);
    StopRoutine(m_DelayImmortalRoutine);

    m_IsAOEOnDeath = false;
    m_CurrentState = ZombieState::None;
    // Not alive until the appearance ends, so a death or expiry asked for before then does
    // nothing.
    IS_ALIVE = CAN_GET_DAM = false;
    SetColliders(false);
    m_DamHistory.ResetData();
    m_Attacking = false;
    deltaTimeAttack = 0;

    EndFreezing();
    if (m_HitBox) m_HitBox->SetActive(true);
    if (m_RigidBody) m_RigidBody->SetSimulated(true);
    if (m_ZombieData->m_SpawnOutsideBound) IgnoreMapWalls();
    // Needs the state set above: it brings a reused enemy back from the dying order to the living
    // one.
    UpdateRenderOrder();
    CancelInvoke("ForceDie");
}

RunScene* EnemyController::GetIngameBase() {
    return RunField::HasRun() ? RunField::Scene() : nullptr;
}

void EnemyController::IgnoreMapWalls() {
    const RunScene* run = GetIngameBase();
    const MapControllerGenerate* map = run ? run->GetMapController() : nullptr;
    // An infinite map is skipped, and so is an enemy without its main collider, the only one that
    // ignores the walls.
    if (!map || map->m_MapExpandType == MapExpandType::Infinity || !m_Collider) return;
    for (const Ref<BoxCollider>& wall : {map->m_WallTop, map->m_WallBottom, map->m_WallLeft, map->m_WallRight}) {
        if (wall) m_Collider->Ignore(*wall);
    }
}

void EnemyController::SetHPShield(float shieldHP, float shieldAbsorbtion) {
    // A shield of zero or less is no request to remove one: whatever shield is there stays as it
    // is.
    if (shieldHP <= 0 || !m_HPShield) return;
    m_HPShield->SetShield(shieldHP, shieldAbsorbtion);
}

void EnemyController::PhysicsColliderOff() {
    if (m_InternalPhysicsCollider) m_InternalPhysicsCollider->SetEnabled(false);
}

void EnemyController::PhysicsColliderOn() {
    if (m_InternalPhysicsCollider) m_InternalPhysicsCollider->SetEnabled(true);
}

// Switches both colliders, so enabling here also undoes an earlier PhysicsColliderOff. The steps
// that end the appearance do this.
void EnemyController::SetColliders(bool enabled) {
    if (m_Collider) m_Collider->SetEnabled(enabled);
    if (m_InternalPhysicsCollider) m_InternalPhysicsCollider->SetEnabled(enabled);
}

void EnemyController::ShowVisuals(bool show) {
    if (m_AnimationHolder) m_AnimationHolder->SetActive(show);
}

// With no delay the base runs the whole appearance inside this call, so options that it reads,
// such as the immortal shield, must already be set.
void EnemyController::DoAppear(float delay) {
    ShowVisuals(false);
    m_CurrentState = ZombieState::Appear;
    CAN_MOVE = IS_ALIVE = false;
    SetColliders(false);
    if (delay > 0) {
        RestartRoutine(m_AppearRoutine, IAppear(delay));
    } else {
        Appear();
    }
}

Routine EnemyController::IAppear(float delay) {
    co_await Seconds(delay);
    Appear();
}

void EnemyController::DoActive() {
    SetActive(true);
}

void EnemyController::Appear() {
    ShowVisuals(true);
    if (m_RigidBody) {
        m_RigidBody->SetSimulated(true);
        m_RigidBody->SetConstraints(Constraints::FreezeRotation);
    }
    m_CurrentState = ZombieState::None;
    TriggerAnimAppearFinish();
}

// Also the entry point for appear animations. The enemy becomes alive and targetable here, but
// takes damage only from ActionAppearFinish on, which lets a kind put something in between by
// overriding OnAppearFinish.
void EnemyController::TriggerAnimAppearFinish() {
    if (IsDying()) return;
    CAN_MOVE = IS_ALIVE = CAN_FOCUS = true;
    SetColliders(true);
    if (m_RigidBody) {
        m_RigidBody->SetSimulated(true);
        m_RigidBody->m_GravityScale = 0;
    }
    ShowShadow();
    OnAppearFinish();
}

void EnemyController::OnAppearFinish() {
    SetColliders(true);
    ActionAppearFinish();
}

void EnemyController::ActionAppearFinish() {
    if (IsDying()) return;
    CAN_GET_DAM = true;
    SetColliders(true);
    if (m_RigidBody) m_RigidBody->SetSimulated(true);
    // Forced, so that the body stops and the state becomes Idle whatever it was before.
    DoIdle(true);
    if (m_CharacterAnimation) m_CharacterAnimation->PlayAnim("Normal");
    if (!IsBoss() && m_ZombieData->m_AutoExpire) RestartRoutine(m_ExpireRoutine, IExpire(m_ZombieData->m_ExpireTime));
    if (m_HaveImmortalShield) RestartRoutine(m_DelayImmortalRoutine, IImmortalShield(m_DelayImmortalShield));
    if (IsBoss() && AnnouncesBossAppearFinish()) SendBossAppearFinish();
    DoFindTargetAttack();
    // Posted after the search for a target, so observers receive an enemy that has already looked
    // for one.
    EnemyObserverCenter::DefaultCenter().PostNotification(NotificationKey::OnEnemyAppear, *this);
    CalcMaxDistance();
}

// Skips Appear, so visuals hidden by DoAppear are not shown by this call.
void EnemyController::ForceAppearFinish() {
    if (IsDying()) return;
    m_CurrentState = ZombieState::None;
    TriggerAnimAppearFinish();
}

Routine EnemyController::IExpire(float time) {
    co_await Seconds(time);
    Expire(true);
}

// Up for its duration, down for its cooldown, for as long as the enemy has the shield.
Routine EnemyController::IImmortalShield(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // With a delay of 1 and the default 2 seconds each way, the shield is up from 1 to 3, down
    // from 3 to 5, then up again. The flag is read only between cycles, so clearing it lets the
    // current one run out.
    while (m_HaveImmortalShield) {
        m_ActiveImmortalShield = true;
        if (m_ImmortalShieldEffect) m_ImmortalShieldEffect->GetNode().SetActive(true);
        co_await Seconds(m_ImmortalShieldDuration);
        m_ActiveImmortalShield = false;
        if (m_ImmortalShieldEffect) m_ImmortalShieldEffect->GetNode().SetActive(false);
        co_await Seconds(m_ImmortalShieldCD);
    }
}

void EnemyController::SendBossAppear() {
    if (NEED_WARNING) MessageBus::Post(NotificationKey::OnBossAppear, Ref<Object>(this), {{"enemy", Ref(this)}});
}

void EnemyController::SendBossAppearFinish() {
    if (NEED_WARNING) MessageBus::Post(NotificationKey::OnBossAppearFinish, Ref<Object>(this), {{"enemy", Ref(this)}});
}

void EnemyController::DoIdle(bool isForce) {
    if (IsDying()) return;
    // Done before the early return, so even a call that changes no state wakes a body whose
    // simulation was off.
    if (m_RigidBody && !m_RigidBody->IsSimulated()) m_RigidBody->SetSimulated(true);
    if (!isForce && (!IS_ALIVE || m_CurrentState == ZombieState::Idle)) return;
    IS_MOVING = false;
    m_CurrentState = ZombieState::Idle;
    if (m_RigidBody && !m_RigidBody->IsStatic()) m_RigidBody->SetVelocity({0, 0});
}

void EnemyController::SetDirectToward(MoveDirect direct) {
    if (IS_SLEEPING) return;
    m_TowardDirect = direct == MoveDirect::None ? MoveDirect::Right : direct;
    // The direction's numeric value serves as the x scale, which mirrors the visuals; None was
    // turned into Right beforehand.
    if (m_AnimationHolder) m_AnimationHolder->SetLocalScale({static_cast<float>(m_TowardDirect), 1});
}

void EnemyController::SetAttackImmediately() {
    // Fills the cooldown counter. ResetData empties it, so this has to follow the reset.
    deltaTimeAttack = m_ZombieData->m_CoolDownATK;
}

void EnemyController::CalcMaxDistance() {
    // A radius of 5 at a camera scale of 1 gives a leash of 10, stored as 100 so that distances
    // can be compared without a square root. A later change of camera scale counts only after
    // another call.
    const float leash = m_ZombieData->m_SpawnRadius * 2 * RunField::State().m_CameraRatioScale;
    m_SqrMaxDistance = leash * leash;
}

void EnemyController::UpdateRenderOrder() {
    if (m_Shadow)
        if (const Ref<PaintedRenderer> shadow = m_Shadow->Get<PaintedRenderer>()) shadow->SetSortingOrder(kShadowOrder);
    if (m_SpriteRenderer) m_SpriteRenderer->SetSortingOrder(IsDying() ? kDyingOrder : kLivingOrder);
}

void EnemyController::ShowShadow() {
    // Drops a delayed call of the same name, which this one makes needless.
    CancelInvoke("ShowShadow");
    if (m_Shadow) m_Shadow->SetActive(true);
}

void EnemyController::HideShadow() {
    CancelInvoke("HideShadow");
    if (m_Shadow) m_Shadow->SetActive(false);
}

Vec2 EnemyController::GetTextFXPosition() const {
    return m_TextDamSpawner ? m_TextDamSpawner->Position() : Position();
}
