/*
 * Fires a ring of arrows from the hero each time the skill is used, the first time as soon as it
 * is set. SetSkill takes the gear's bonuses from the hero, SetIncreaseStat works them into the
 * current row, and UseSkill turns that row and the hero's live stats into a speed, a lifetime and
 * a set of directions. SpawnArrow then arms and launches each arrow. The deadly arrow changes just
 * the template and the sound.
 */
#include "combat/active/mystical_arrow_skill.h"

#include <algorithm>

#include "combat/active/mystical_arrow.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/skill_aim.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "foundation/sound/sound_config.h"

namespace {

// An arrow with a negative range flies this far.
constexpr float kUnboundRange = 50;

}  // namespace

void MysticalArrowSkill::LoadArrow(std::string_view path) {
    LoadSkillTemplate(m_ArrowPrefab, path, 10);
}

void MysticalArrowSkill::LoadPrefabs() {
    LoadArrow(kArrowPath);
}

void DeadlyArrowSkill::LoadPrefabs() {
    LoadArrow(DeadlyArrowSkill::kArrowPath);
}

void MysticalArrowSkill::PlaySound() {
    SoundConfig::getInstance().PlaySoundMysticalArrow();
}

void DeadlyArrowSkill::PlaySound() {
    SoundConfig::getInstance().PlaySoundMysticalArrow2();
}

// The bonuses are read before the base sets the skill, so SetIncreaseStat finds them whenever it
// runs from then on. Prefabs must be loaded before the closing UseSkill, as SpawnArrow gives up
// without one.
void MysticalArrowSkill::SetSkill(const Shared<PerkModel>& perk) {
    // Set, not added: a skill set up again must not stack its gear's bonuses.
    if (m_Hero) {
        m_BonusSpeed = m_Hero->m_HeroData->m_Stat_MysticalArrow_Speed;
        m_BonusProjectile = m_Hero->m_HeroData->m_Stat_MysticalArrow_Count;
    }
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    UseSkill();
}

void MysticalArrowSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    // The ice bonus is added to the ratio, the speed bonus multiplies: 0.2 turns a ratio of 1.5
    // into 1.7, but a speed of 10 into 12.
    if (m_Hero && m_Hero->m_HeroData->m_IceDmgIncrease > 0) {
        m_CurrentSkillStat.dmgRatio += m_Hero->m_HeroData->m_IceDmgIncrease;
    }
    if (m_BonusSpeed > 0) m_CurrentSkillStat.speed *= 1 + m_BonusSpeed;
    if (m_BonusProjectile > 0) m_CurrentSkillStat.projectileCount += m_BonusProjectile;
}

void MysticalArrowSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    const Vec2 from = m_Hero->Position();
    // With nobody near, the ring turns towards the world's (0, 1).
    const float first = AngleOf(NearestEnemyPoint(*m_Hero, kSearchRadius).value_or(Vec2{0, 1}) - from);
    m_SpeedScale = m_CurrentSkillStat.speed * (std::max(0.0f, live.m_Stat_BonusBulletSpeed) + 1);
    const float size = (std::max(0.0f, live.m_Stat_BonusBulletRange) + 1) * m_CurrentSkillStat.size;
    m_SizeScale = {size, size};
    PlaySound();
    const float range = m_CurrentSkillStat.range < 0 ? kUnboundRange : m_CurrentSkillStat.range;
    // Dividing by the speed makes a faster arrow cover the same distance sooner. A range of 10 at
    // speed 5 gives 2 s; a duration bonus of 0.5 makes it 3 s, and so 15 units.
    const float lifeTime = (std::max(0.0f, live.m_Stat_ExtendedDuration) + 1) * (range / m_SpeedScale);
    const int count = m_CurrentSkillStat.projectileCount;
    for (int i = 0; i < count; ++i) {
        // Four arrows leave at 0, 90, 180 and 270 degrees from the first. A count of 0 skips the
        // loop and its division, yet the cooldown still starts.
        SpawnArrow(FromAngle(first + 360.0f * static_cast<float>(i) / static_cast<float>(count)), lifeTime);
    }
    EnterCooldown();
}

void MysticalArrowSkill::SpawnArrow(Vec2 direction, float lifeTime) {
    if (!m_Hero->IS_ALIVE || !m_ArrowPrefab) return;
    const Vec2 from = m_Hero->m_HitBox ? m_Hero->m_HitBox->Position() : m_Hero->Position();
    const Ref<MysticalArrow> arrow = m_ArrowPrefab.Spawn(from, AngleOf(direction));
    if (!arrow) return;
    arrow->m_Hero = m_Hero;
    arrow->m_Source = perkName;
    arrow->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    arrow->Launch(direction, m_SpeedScale, lifeTime);
}

GV_SKILL(MysticalArrowSkill, MysticalArrow);
GV_SKILL(DeadlyArrowSkill, DeadlyArrow);
