/*
 * Drops a rain of arrows when the skill is set and at each later use, choosing the spot, filling
 * in the spawned rain and starting it. UseSkill begins the cooldown even when SpawnRain finds the
 * hero dead or has no template.
 */
#include "combat/gear/arrow_rain_skill.h"

#include "combat/gear/arrow_rain.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "enemies/units/enemy_controller.h"
#include "engine/core/random.h"
#include "foundation/sound/sound_config.h"

void ArrowRainSkill::LoadPrefabs() {
    LoadSkillTemplate(m_ArrowRainPrefab, kRainPath, 5);
}

void ArrowRainSkill::SetSkill(const Shared<PerkModel>& perk) {
    // Loaded first, because the UseSkill call below already needs the template.
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    UseSkill();
}

void ArrowRainSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    SpawnRain();
    EnterCooldown();
}

void ArrowRainSkill::SpawnRain() {
    if (!m_Hero->IS_ALIVE || !m_ArrowRainPrefab) return;
    Vec2 target;
    if (const EnemyController* enemy = m_Hero->GetRandomEnemy(kReach)) {
        target = enemy->m_HitBox ? enemy->m_HitBox->Position() : enemy->Position();
    } else {
        target = m_Hero->Position() + GetRandomDirection() * Random::Range(1.0f, 3.0f);
    }
    const Ref<ArrowRain> rain = m_ArrowRainPrefab.Spawn(target);
    if (!rain) return;
    rain->GetNode().SetLocalScale(1);
    // Strike reads the hero, ratio and duration at once to fix the damage and time its end, so
    // they are set before it.
    rain->m_Hero = m_Hero;
    rain->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    rain->m_Duration = m_CurrentSkillStat.duration;
    rain->Strike();
    SoundConfig::getInstance().PlaySoundGearArrowRain();
}

GV_SKILL(ArrowRainSkill, ArrowRain);
