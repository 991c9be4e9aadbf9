/*
 * Aims and launches one snowball per cooldown, turning the hero's speed and the skill's row into
 * the ball's speed, size and lifetime. Both set-up paths load the prefab, let the base class take
 * the perk, then throw at once.
 */
#include "combat/unique/snowball_skill.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_template.h"
#include "combat/unique/snowball_bullet.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "foundation/sound/sound_config.h"

void SnowballSkill::LoadPrefabs() {
    // UseSkill gives up while the prefab is empty, so loading has to come before the first throw.
    LoadSkillTemplate(m_SnowballPrefab, kSnowballPath, 10);
}

void SnowballSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroUniqueSkill::SetSkill(perk);
    UseSkill();
}

void SnowballSkill::SetSkill(const Shared<PerkModel>& perk, int level) {
    LoadPrefabs();
    HeroUniqueSkill::SetSkill(perk, level);
    UseSkill();
}

void SnowballSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    // The ice bonus is added to the ratio, not multiplied in: a ratio of 1.2 with a bonus of 0.3
    // becomes 1.5.
    const float ice = m_Hero ? m_Hero->m_HeroData->m_IceDmgIncrease : 0;
    if (ice > 0) m_CurrentSkillStat.dmgRatio += ice;
}

void SnowballSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || !m_Hero->IS_ALIVE || !m_SnowballPrefab) return;
    const HeroController& hero = *m_Hero;
    // Unnormalised on purpose: a hero standing still with nobody near rolls nowhere.
    Vec2 direction = hero.m_MoveDirection;
    if (const EnemyController* target = hero.GetClosestInRadius(kAimRadius))
        direction = Normalized(target->Position() - hero.Position());
    const float speed = hero.m_HeroData->m_MoveSpeed * m_CurrentSkillStat.speed;
    const Ref<SnowballBullet> ball = m_SnowballPrefab.Spawn(hero.Position());
    if (ball) {
        ball->m_Hero = m_Hero;
        ball->m_Source = perkName;
        ball->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
        const float range = 1 + std::max(0.0f, hero.m_HeroDataCurrent->m_Stat_BonusBulletRange);
        ball->m_MaxScale = range * m_CurrentSkillStat.size;
        // Time is distance over speed: a range of 6 at speed 3 lasts 2 seconds. A speed of zero
        // gives a lifetime of zero instead of a division by zero.
        ball->m_LifeTime = speed > 0 ? m_CurrentSkillStat.range / speed : 0;
        ball->StartMove(direction, speed);
    }
    // The cooldown starts even when the pool gave no ball.
    EnterCooldown();
}

void SnowballSkill::PlaySound() {
    SoundConfig::getInstance().PlaySoundMysticalArrow();
}

GV_SKILL(SnowballSkill, Snowball);
