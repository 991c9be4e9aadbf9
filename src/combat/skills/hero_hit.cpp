/*
 * Builds a hit record from a hero's current stats, with the critical roll already worked into the
 * damage.
 */
#include "combat/skills/hero_hit.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/core/random.h"

DamModel RollHeroHit(const HeroController& hero, float dmgRatio, bool isSkill, const DamEffectModel& effect) {
    const HeroModel& live = *hero.m_HeroDataCurrent;
    DamModel hit;
    hit.m_Dam = (isSkill ? hero.m_DmgSkillWithBuff : hero.m_DmgWithBuff) * dmgRatio;
    // Strictly greater, so a chance of 0 never beats a draw of 0; a chance of 0.25 wins on draws 0
    // to 24.
    hit.m_IsCrit = live.m_CritChance * 100 > static_cast<float>(Random::Range(0, 100));
    // 50 damage with a bonus of 0.5 becomes 75.
    if (hit.m_IsCrit) hit.m_Dam *= 1 + live.m_Crit;
    hit.m_DamBySkill = isSkill;
    hit.m_BonusDmgMob = hero.m_MobDmgRatio;
    hit.m_BonusDmgElite = hero.m_EliteDmgRatio;
    hit.m_BonusDmgBoss = hero.m_BossDmgRatio;
    hit.m_DmgOnHP = live.m_DmgOnHP;
    hit.m_InstaKill = hero.m_HeroData->m_InstaKillMob;
    hit.m_DamEffect = HeroEffect(hero, effect);
    return hit;
}

DamEffectModel HeroEffect(const HeroController& hero, DamEffectModel effect) {
    if (effect.m_Type == DamEffect::None) return {};
    effect.m_Value = hero.m_ATKCache;
    return effect;
}
