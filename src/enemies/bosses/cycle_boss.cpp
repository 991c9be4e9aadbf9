#include "enemies/bosses/cycle_boss.h"

#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"

void CycleBoss::OnCreate() {
    BossController::OnCreate();
    InitBones();
    m_MovingBehavior = std::make_unique<MovingBehavior>(*this);
    m_IdleBehavior = std::make_unique<IdleBehavior>(*this);
    m_Cycle.moving = m_MovingBehavior.get();
    m_Cycle.idle = m_IdleBehavior.get();
}

void CycleBoss::InitBones() {
    if (m_SkeletonAnim && !m_FirePointName.empty()) m_BoneFirePoint = m_SkeletonAnim->FindBone(m_FirePointName);
}

Vec2 CycleBoss::GetFirePoint() const {
    if (m_FirePointName.empty()) return BossController::GetFirePoint();
    return m_BoneFirePoint ? m_BoneFirePoint.WorldPosition() : Position();
}

void CycleBoss::OnAppearFinish() {
    BossController::OnAppearFinish();
    SwitchBehavior(*m_MovingBehavior, true, Random::Range(m_FirstWalkMin, m_FirstWalkMax));
}

void CycleBoss::EndSkill(BossBehavior& usedSkill) {
    BossController::EndSkill(usedSkill);
    if (MayChooseNext()) ToNextBehavior(usedSkill);
}

void CycleBoss::UseCharge(PunchBehaviorBase& charge) {
    if (m_AimPunchDirectAnimation) charge.SetAimDirectAnimation(m_AimPunchDirectAnimation);
    if (m_DustBossPunchAnimation) charge.SetDustPunchAnimation(m_DustBossPunchAnimation);
    m_Charge = &charge;
}

ShootingBehavior& CycleBoss::AddShot(std::string animation, std::string event, int weight) {
    ShootingBehavior& shot =
        AddAttack(std::make_unique<ShootingBehavior>(*this, std::move(animation), std::move(event)), weight);
    shot.OnShootProjectile = Bind(this, [this] { DoAttack(); });
    return shot;
}

bool CycleBoss::IsObstacle(const Collider& other) {
    // The map's walls stand on the ground layer without the tag.
    return !other.m_IsTrigger && (other.HasTag(GameTag::GROUND) || other.HasTag(GameTag::PHYSICS_OBJECT) ||
                                  other.GetNode().Layer() == Layers::Ground);
}

void CycleBoss::OnCollisionEnter(const Collision& collision) {
    BossController::OnCollisionEnter(collision);
    if (m_Charge && m_CurrentSkill.Get() == m_Charge && IsObstacle(collision.other)) m_Charge->EndPunchImmediate();
}

// A rush that starts against a wall it already leans on ends as well.
void CycleBoss::OnCollisionStay(const Collision& collision) {
    BossController::OnCollisionStay(collision);
    if (m_Charge && m_CurrentSkill.Get() == m_Charge && m_Charge->isPunching && IsObstacle(collision.other))
        m_Charge->EndPunchImmediate();
}
