/*
 * Keeps a single rolling rock for the hero and feeds it the skill's numbers. SetSkill loads the
 * template, lets the base class take the perk and launches a rock if none is held; LevelUp and
 * Rescale then change that same rock through m_RockInstance. UseSkill is the one place that spawns
 * a rock. The two variants share all of this and differ in the templates they load and in ArmRock,
 * which runs just before the rock starts to move.
 */
#include "combat/active/massive_rock_skill.h"

#include <algorithm>

#include "combat/active/massive_rock.h"
#include "combat/active/mystical_arrow.h"
#include "combat/active/shedding_rock.h"
#include "combat/active/thorn_ball_bullet.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/skill_aim.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"

namespace {

// This is 1 / sqrt(2), which gives the diagonal direction a length of 1, so the rock is launched
// at exactly Speed().
constexpr float kDiagonal = 0.70710677f;

}  // namespace

void MassiveRockSkill::LoadPrefabs() {
    LoadSkillTemplate(m_MassiveRockPrefab, kRockPath, 5);
}

void ThornBallSkill::LoadPrefabs() {
    LoadSkillTemplate(m_MassiveRockPrefab, kBallPath, 5);
    LoadSkillTemplate(m_ThornBulletPrefab, kThornPath, 100);
}

void SweepOfMagicSkill::LoadPrefabs() {
    if (!m_MassiveRockPrefab) m_MassiveRockPrefab = Prefab<MassiveRock>::Load(kOrbPath);
    PoolSkillTemplate(m_MassiveRockPrefab, 5);
    if (!m_IceArrowPrefab) m_IceArrowPrefab = Prefab<MysticalArrow>::Load(kArrowPath);
    PoolSkillTemplate(m_IceArrowPrefab, 20);
}

void MassiveRockSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    // Setting the perk again while a rock is held must not launch a second one, because the skill
    // can track and end only one.
    if (!m_RockInstance) UseSkill();
}

void MassiveRockSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    const float larger = m_Hero ? m_Hero->m_HeroData->m_Stat_MassiveRock_Size : 0;
    // A bonus of 0.25 turns a size of 2 into 2.5; Scale() later multiplies the projectile size
    // bonus on top of that.
    if (larger > 0) m_CurrentSkillStat.size *= 1 + larger;
}

void MassiveRockSkill::ActivateSkill() {
    HeroActiveSkill::ActivateSkill();
    if (m_RockInstance && m_RockInstance->IS_ACTIVE) {
        m_RockInstance->GetNode().SetPosition(m_Hero->Position());
        return;
    }
    // The reference may still name a rock that has ended, so it is dropped before a new launch.
    m_RockInstance = {};
    UseSkill();
}

void MassiveRockSkill::LevelUp() {
    HeroActiveSkill::LevelUp();
    if (!m_RockInstance) {
        UseSkill();
        return;
    }
    m_RockInstance->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    m_RockInstance->GetNode().SetLocalScale(Scale());
    // The body keeps the velocity it got in StartMove; the new value matters to whatever reads
    // m_Speed, such as the shots of the shedding rocks.
    m_RockInstance->m_Speed = Speed();
}

float MassiveRockSkill::Scale() const {
    // A negative bonus counts as none, so the rock never shrinks below the row's size; a bonus of
    // 0.5 on a size of 1.2 gives 1.8.
    return (std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange) + 1) * m_CurrentSkillStat.size;
}

float MassiveRockSkill::Speed() const {
    return m_CurrentSkillStat.speed * (1 + m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletSpeed);
}

void MassiveRockSkill::Rescale() {
    if (m_Active && m_RockInstance) m_RockInstance->GetNode().SetLocalScale(Scale());
}

void MassiveRockSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || !m_MassiveRockPrefab) return;
    const Vec2 from = m_Hero->m_HitBox ? m_Hero->m_HitBox->Position() : m_Hero->Position();
    const Ref<MassiveRock> rock = m_MassiveRockPrefab.Spawn(from);
    m_RockInstance = rock;
    if (!rock) return;
    Vec2 direction{kDiagonal, kDiagonal};
    if (const std::optional<Vec2> enemy = NearestEnemyPoint(*m_Hero, kSearchRadius)) {
        const Vec2 hero = m_Hero->Position();
        // Each axis is mirrored on its own: a hero at (5, 5) and an enemy at (2, 9) give about
        // (-0.71, 0.71). With no enemy in range the rock goes up and to the right.
        if (hero.x > enemy->x) direction.x = -direction.x;
        if (hero.y > enemy->y) direction.y = -direction.y;
    }
    rock->GetNode().SetLocalScale(Scale());
    // The hero must be set before StartMove, which reads the bleed bonus from it.
    rock->m_Hero = m_Hero;
    rock->m_Source = perkName;
    rock->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    ArmRock(*rock);
    rock->StartMove(direction, Speed());
}

void ThornBallSkill::ArmRock(MassiveRock& rock) {
    // The prefab is typed as the base rock, so the cast finds out whether this one sheds thorns;
    // any other rock still rolls, just unarmed.
    auto* ball = dynamic_cast<ThornBall*>(&rock);
    if (!ball) return;
    ball->m_BulletsPerCycle = m_CurrentSkillStat.projectileCount;
    ball->m_ThornBulletPrefab = m_ThornBulletPrefab;
    ball->m_ThornDuration = m_CurrentSkillStat.duration;
}

void SweepOfMagicSkill::ArmRock(MassiveRock& rock) {
    auto* orb = dynamic_cast<SweepOfMagic*>(&rock);
    if (!orb) return;
    orb->m_BulletsPerCycle = m_CurrentSkillStat.projectileCount;
    // The orb's field is named for thorns but holds the arrows here.
    orb->m_ThornBulletPrefab = m_IceArrowPrefab;
    orb->m_IceArrowDuration = m_CurrentSkillStat.duration;
}

void MassiveRockSkill::StopSkill() {
    HeroActiveSkill::StopSkill();
    if (m_RockInstance) m_RockInstance->End();
    m_RockInstance = {};
}

GV_SKILL(MassiveRockSkill, MassiveRock);
GV_SKILL(ThornBallSkill, ThornBall);
GV_SKILL(SweepOfMagicSkill, SweepOfMagic);
