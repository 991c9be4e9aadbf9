/*
 * Runs a boss as a loop of behaviors, where the end of one picks the next from a table. OnCreate
 * makes the walk and the pause, derived classes add attacks to m_Cycle, and the first call of
 * Choices turns these into rows. From then on EndSkill leads through ToNextBehavior to the table,
 * which starts the following behavior. Collisions cut in from outside that loop: they end a
 * registered charge or turn a registered wander, but only while it is the current skill.
 */
#include "enemies/bosses/cycle_boss.h"

#include <algorithm>

#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"

void CycleBoss::OnCreate() {
    BossController::OnCreate();
    InitBones();
    m_MovingBehavior = &Make<MovingBehavior>();
    m_IdleBehavior = &Make<IdleBehavior>();
}

void CycleBoss::BuildChoices(BossChoices& choices) {
    std::vector<BossChoices::Option> attacks;
    attacks.reserve(m_Cycle.attacks.size());
    for (const Attack& attack : m_Cycle.attacks) {
        // An attack with a limit gets it as both minimum and maximum, so a limit of 1 lasts
        // exactly 1 s. With a limit of 0 nothing here stops the attack, and it has to end itself
        // or the cycle stands still.
        attacks.push_back(attack.limit > 0
                              ? BossChoices::Limited(*attack.behavior, attack.limit, attack.limit, attack.weight)
                              : BossChoices::Unlimited(*attack.behavior, attack.weight));
    }
    choices.After(*m_IdleBehavior, {BossChoices::Limited(*m_MovingBehavior, m_Cycle.walkMin, m_Cycle.walkMax)});
    // Without attacks this row is left out, so a walk falls through to the last row and the boss
    // alternates walk and pause. An ended attack has no row of its own either, which is how it
    // comes to the pause.
    if (!attacks.empty()) choices.After(*m_MovingBehavior, std::move(attacks));
    choices.Otherwise({BossChoices::Limited(*m_IdleBehavior, m_Cycle.pauseMin, m_Cycle.pauseMax)});
}

BossChoices& CycleBoss::Choices() {
    // The table is built late because derived classes add their attacks after CycleBoss::OnCreate
    // has returned. An attack added to m_Cycle once this flag is set never reaches the table.
    if (!m_ChoicesBuilt) {
        BuildChoices(m_Choices);
        m_ChoicesBuilt = true;
    }
    return m_Choices;
}

void CycleBoss::ToNextBehavior(BossBehavior& ended) {
    Choices().Next(*this, ended);
}

std::vector<BossBehavior*> CycleBoss::Repertoire() {
    return Choices().Behaviors();
}

void CycleBoss::DeclareRig(RigNeeds& needs) const {
    BossController::DeclareRig(needs);
    needs.Bone(m_FirePointName);
}

void CycleBoss::InitBones() {
    if (m_SkeletonAnim && !m_FirePointName.empty()) m_BoneFirePoint = m_SkeletonAnim->FindBone(m_FirePointName);
}

Vec2 CycleBoss::GetFirePoint() const {
    if (m_FirePointName.empty()) return BossController::GetFirePoint();
    // A bone that is named but was not found gives the boss's own position, not the base class's
    // fire point.
    return m_BoneFirePoint ? m_BoneFirePoint.WorldPosition() : Position();
}

void CycleBoss::OnAppearFinish() {
    BossController::OnAppearFinish();
    StartFirst();
}

void CycleBoss::StartFirst() {
    SwitchBehavior(*m_MovingBehavior, true, Random::Range(m_FirstWalkMin, m_FirstWalkMax));
}

void CycleBoss::EndSkill(BossBehavior& usedSkill) {
    BossController::EndSkill(usedSkill);
    if (MayChooseNext()) ToNextBehavior(usedSkill);
}

void CycleBoss::UseCharge(PunchBehaviorBase& charge) {
    if (m_AimPunchDirectAnimation) charge.SetAimDirectAnimation(m_AimPunchDirectAnimation);
    if (m_DustBossPunchAnimation) charge.SetDustPunchAnimation(m_DustBossPunchAnimation);
    // Only one charge is held: a second call replaces the first, which obstacles then no longer
    // stop.
    m_Charge = &charge;
}

ShootingBehavior& CycleBoss::AddShot(std::string animation, std::string event, int weight) {
    ShootingBehavior& shot =
        AddAttack(std::make_unique<ShootingBehavior>(*this, std::move(animation), std::move(event)), weight);
    shot.OnShootProjectile = Bind(this, [this] { DoAttack(); });
    return shot;
}

void CycleBoss::AddCloseBlow(BossChoices& choices, BossBehavior& blow, float reach,
                             std::vector<const BossBehavior*> after) {
    // Both conditions are tested at the moment of choice, so a target that comes close after
    // another behavior does not bring the blow.
    const auto near = [this, reach, after = std::move(after)] {
        return TargetWithin(reach) && std::ranges::find(after, m_PreviousSkill.Get()) != after.end();
    };
    choices.When([this] { return !m_TargetAttack; }, {BossChoices::Limited(*m_IdleBehavior, 0.2f, 0.8f)})
        .When(near, {BossChoices::Unlimited(blow)});
}

bool CycleBoss::TargetWithin(float distance) const {
    // Squares are compared to spare a root: with a distance of 2, a target 1.5 away gives 2.25
    // against 4 and counts. The edge itself counts too.
    return m_TargetAttack && SqrDistance(m_TargetAttack->Position(), Position()) <= distance * distance;
}

bool CycleBoss::IsObstacle(const Collider& other) {
    // The map's walls stand on the ground layer without the tag.
    return !other.IsTrigger() && (other.HasTag(GameTag::GROUND) || other.HasTag(GameTag::PHYSICS_OBJECT) ||
                                  other.GetNode().Layer() == Layers::Ground);
}

void CycleBoss::OnCollisionEnter(const Collision& collision) {
    BossController::OnCollisionEnter(collision);
    if (!IsObstacle(collision.other)) return;
    if (m_Charge && m_CurrentSkill.Get() == m_Charge) m_Charge->EndPunchImmediate();
    if (m_Wander && m_CurrentSkill.Get() == m_Wander)
        m_Wander->m_Direction = Rotated(m_Wander->m_Direction, Random::Range(-30.0f, 30.0f));
}

// A rush that starts against a wall it already leans on ends as well.
void CycleBoss::OnCollisionStay(const Collision& collision) {
    BossController::OnCollisionStay(collision);
    // Unlike the first contact, a lasting one matters only while isPunching is set, so leaning on
    // a wall before the rush does not end the charge.
    if (m_Charge && m_CurrentSkill.Get() == m_Charge && m_Charge->isPunching && IsObstacle(collision.other))
        m_Charge->EndPunchImmediate();
}
