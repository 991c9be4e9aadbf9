// A boss's life from the pool to the pool: the appearance, the hits it takes, its death and its reuse.
#include "combat/hero/hero_controller.h"
#include "enemies/boss_attacks/boss_laser.h"
#include "enemies/bosses/boss_behavior.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/units/enemy_observer_center.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "foundation/events/notification_key.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/run_field.h"

namespace {

void Restart(Rig& rig, const char* animation) {
    rig.GetNode().SetActive(true);
    rig.ClearTracks();
    rig.Restart(0, animation);
}

}  // namespace

// Replaces the enemy's reset: a reused boss starts with no behaviour running and its contact as the template made it,
// whatever its last life ended in the middle of.
void BossController::ResetData() {
    DoSleepEnd();
    RemoveListDamFX();
    if (m_CurrentSkill) m_CurrentSkill->IS_ACTIVE = false;
    m_CurrentSkill = nullptr;
    m_PreviousSkill = nullptr;
    StopShooting();
    m_IsShooting = false;

    m_HP = m_HP_Original = m_ZombieData->m_HP;
    m_DMGShoot = m_DMGShoot_Original = m_ZombieData->m_DamShot;
    m_DMGMelee = m_DMGMelee_Original = m_ZombieData->m_DamMelee;
    m_MoveSpeed = m_MoveSpeed_Original = m_ZombieData->m_MoveSpeed;

    IS_PAUSE = IS_SLEEPING = IS_KNOCKING_BACK = IS_ALIVE = IS_APPEAR_FINISH = IS_MOVING = CAN_GET_DAM = CAN_MOVE =
        false;
    timeAttack = timeUpdateCount = deltaTimeAttack = 0;
    m_Attacking = false;
    m_CurrentState = ZombieState::None;
    enemyDirection = {0, 0};
    SetColliders(false);
    m_DamHistory.ResetData();

    if (m_SkeletonAnim) {
        m_SkeletonAnim->GetNode().SetActive(true);
        m_SkeletonAnim->ClearTracks();
        m_SkeletonAnim->SetToSetupPose();
    }
    EndFreezing();
    HideMarks();
    if (m_HitBox) m_HitBox->SetActive(true);
    if (m_ZombieDamBox) {
        m_ZombieDamBox->ResetContact();
        m_ZombieDamBox->GetNode().SetActive(true);
        m_ZombieDamBox->SetEnabled(true);
        m_ZombieDamBox->SetDmgTouchModifier(m_TemplateTouchModifier);
    }
    HideShadow();
    if (m_RigidBody) m_RigidBody->SetSimulated(true);
    UpdateRenderOrder();
    CancelInvoke("ForceDie");
}

// A charge or a laser that the death's last choice started leaves no warning standing over the body.
void BossController::HideMarks() {
    for (const Ref<Rig>& mark : {m_AimPunchDirectAnimation, m_DustBossPunchAnimation, m_TeleportFlash}) {
        if (mark) mark->GetNode().SetActive(false);
    }
    if (m_Laser) m_Laser->Hide();
}

void BossController::DoAppear(float delay) {
    ShowVisuals(false);
    m_CurrentState = ZombieState::Appear;
    CAN_MOVE = IS_ALIVE = false;
    SetColliders(false);
    if (m_AnimAppear_Front) {
        m_AnimAppear_Front->GetNode().SetActive(false);
        if (m_AnimAppear_Back) m_AnimAppear_Back->GetNode().SetActive(false);
        Invoke("PlayAppearAnim", delay, [this] { PlayAppearAnim(); });
    } else {
        Invoke("Appear", delay, [this] { Appear(); });
    }
}

// The front effect's event "Appear" brings the boss in.
void BossController::PlayAppearAnim() {
    if (m_AnimAppear_Back) Restart(*m_AnimAppear_Back, "Icon_BossAppear_back");
    if (m_AnimAppear_Front) Restart(*m_AnimAppear_Front, "Icon_BossAppear_front");
}

void BossController::Appear() {
    if (m_CurrentState != ZombieState::Appear) return;
    ShowVisuals(true);
    if (m_RigidBody) {
        m_RigidBody->SetSimulated(true);
        m_RigidBody->SetConstraints(Constraints::FreezeRotation);
    }
    ForceAppearFinish();
}

void BossController::OnEventAppearFinish() {
    if (m_ZombieData->m_BossNameCode == BossNameCode::None) TriggerAnimAppearFinish();
}

// Unlike an ordinary enemy, a boss starts no expiry, no immortal shield and no search for a target here.
void BossController::ActionAppearFinish() {
    if (IsDying()) return;
    CAN_GET_DAM = IS_APPEAR_FINISH = true;
    SetColliders(true);
    if (m_RigidBody) m_RigidBody->SetSimulated(true);
    if (m_SkeletonAnim) {
        m_SkeletonAnim->ClearTracks();
        m_SkeletonAnim->SetToSetupPose();
    }
    DoIdle(true);
    SendBossAppearFinish();
    EnemyObserverCenter::DefaultCenter().PostNotification(NotificationKey::OnEnemyAppear, *this);
    CalcMaxDistance();
}

// A boss has no shields, blood, knockback, flash or instant kill: a hit takes health, and reacts at most once per
// length of "hitted", over whatever the body plays, so that the figure stays readable under a hail of shots.
bool BossController::DoHitted(DamModel damData, Callback onDeath, Callback onDisappear) {
    if (!CAN_FOCUS || IsDying() || !IS_ALIVE) return false;
    if (!m_DamHistory.ReceiveDam(damData.m_InstanceID)) return false;
    if (!CAN_GET_DAM || (m_Hero && !m_Hero->IS_ALIVE)) return false;

    const float dmg = IntakeDamage(damData);
    m_HP -= dmg;
    RunField::State().CountDmgCaused(dmg, damData.m_Source);
    UpdateGetDamEffect(dmg, damData.m_IsCrit);

    if (m_SkeletonAnim && Time::Now() >= m_NextHittedTime)
        if (const auto reaction = HitReaction()) {
            m_SkeletonAnim->ClearTrack(5);
            m_SkeletonAnim->Set(5, reaction->first);
            m_NextHittedTime = Time::Now() + reaction->second;
        }
    if (damData.m_DamEffect.m_Type != DamEffect::None) ApplyHarmfulEffect(damData.m_DamEffect);

    if (m_HP <= 0) DieOfHit(damData, std::move(onDeath), std::move(onDisappear));
    ReportHit();
    return true;
}

// In this order: the running behaviour ends while the boss still counts as alive, so its class still picks the next,
// whose first steps happen; then every routine and timed call stops, which cuts that one off.
void BossController::DoDie(float /*dam*/, DamType /*damType*/, bool animDie) {
    if (!IS_ALIVE || IsDying()) return;
    DoBlindEnd();
    if (IsBoss()) NEED_ANIM_DIE = true;
    if (m_HitBox) m_HitBox->SetActive(false);
    if (m_RigidBody) m_RigidBody->SetVelocity({0, 0});

    if (m_CurrentSkill) m_CurrentSkill->EndSkill();

    Tweens::Kill(GetNode());
    StopAllRoutines();
    CancelInvokes();
    HideMarks();

    CAN_GET_DAM = CAN_MOVE = IS_ALIVE = CAN_FOCUS = false;
    if (m_RigidBody) {
        m_PhysicsSimulateCache = m_RigidBody->IsSimulated();
        if (!m_RigidBody->IsStatic()) m_RigidBody->SetVelocity({0, 0});
    }
    PhysicsColliderOff();
    if (m_ZombieDamBox) m_ZombieDamBox->EndDamage();

    m_CurrentState = ZombieState::Die;
    UpdateRenderOrder();
    PlaySoundDie();

    m_OnDie(*this);
    EnemyObserverCenter::DefaultCenter().PostNotification(NotificationKey::OnEnemyDie, *this);

    if (animDie && m_SkeletonAnim && m_SkeletonAnim->HasAnimation("die")) {
        m_SkeletonAnim->Play("die").OnComplete(Bind(this, &BossController::DoDisappear));
    } else {
        ShowVisuals(false);
        Invoke("DoDisappear", m_TimeWaitDisappear, [this] { DoDisappear(); });
    }
    if (!NEED_ANIM_DIE) {
        if (m_SkeletonAnim) m_SkeletonAnim->GetNode().SetActive(false);
        HideShadow();
    }
    ClearCallback(false);
    DoSleepEnd();
}

void BossController::PlaySoundDie() {
    SoundConfig::getInstance().PlaySoundBossDie();
}

std::optional<std::pair<std::string, float>> BossController::HitReaction() const {
    if (!hittedAnim) return std::nullopt;
    return std::pair<std::string, float>{"hitted", m_HittedDuration};
}
