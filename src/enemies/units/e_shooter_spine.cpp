#include "enemies/units/e_shooter_spine.h"

#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_dam_box.h"
#include "enemies/units/zombie_target_attack.h"

void E_ShooterSpine::InitAnim() {
    if (!m_SkeletonAnim) return;
    Skeletal::InitAnim();
    m_FirePoint = m_SkeletonAnim->FindBone("fire_point");
    m_AimTarget = m_SkeletonAnim->FindBone("aim_target");
    m_SkeletonAnim->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
        if (event != m_ShootAnimEventName) return;
        GetLastAimPos();
        RestartRoutine(m_ShootRoutine, ISpawnBullet());
    });
}

void E_ShooterSpine::UpdateAI() {
    E_Shooter::UpdateAI();
    AimFigure();
}

// Whatever it is doing, a figure with an arm to aim keeps it on its target.
void E_ShooterSpine::AimFigure() {
    if (m_AimTarget && m_TargetAttack && !IS_SLEEPING && !IS_BLINDING)
        m_AimTarget.SetWorldPosition(m_TargetAttack->Position());
}

void E_ShooterSpine::UpdateAiming() {
    E_Shooter::UpdateAiming();
    if (m_AimTarget && m_CurAimTarget) m_AimTarget.SetWorldPosition(m_AimPosition);
}

Vec2 E_ShooterSpine::GetFirePoint() const {
    return m_FirePoint ? m_FirePoint.WorldPosition() : E_Shooter::GetFirePoint();
}

// The gun's warm-up is not used: the shoot animation up to its event is the warm-up.
void E_ShooterSpine::DoAttack() {
    if (!BeginAttack() || m_Attacking || !m_CanShoot) return;
    m_Attacking = true;
    PlayAnimAttack();
}

void E_ShooterSpine::PlayAnimAttack() {
    if (!IsExistAnim(m_ShootAnimName)) return;
    m_SkeletonAnim->ClearTrack(kAttackTrack);
    m_SkeletonAnim->Set(kAttackTrack, m_ShootAnimName);
}

void E_PoisonSpineType::FireOnDie() {
    E_PoisonType::LeavePoisonCloud(*this, m_PoisonLifetime);
}

namespace {

void BuildPoisonSpineParts(E_PoisonSpineType& enemy, const DBEnemyLook&) {
    // The cloud is what the kind is for.
    enemy.m_BulletSpawnOnDie = true;
}

}  // namespace

GV_ENEMY_CLASS(E_ShooterSpine);
GV_ENEMY_CLASS(E_PoisonSpineType, BuildPoisonSpineParts);
