/*
 * Puts out a batch of ninja clones on each cast and gives each one its numbers from the hero and
 * the skill before it is deployed. The timing of casts comes from the base class, which calls Cast
 * after its delay.
 */
#include "combat/unique/shadow_clones_skill.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_aim.h"
#include "combat/skills/skill_template.h"
#include "combat/unique/ninja_clone.h"
#include "combat/weapons/crossbow_projectile.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"

void ShadowClonesSkill::LoadPrefabs() {
    LoadSkillTemplate(m_NinjaClonePrefab, kClonePath, 5);
    LoadSkillTemplate(m_ShurikenPrefab, kShurikenPath, 5);
}

void ShadowClonesSkill::Cast() {
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) SpawnClone(i);
}

void ShadowClonesSkill::SpawnClone(int index) {
    if (!m_Hero->IS_ALIVE || !m_NinjaClonePrefab) return;
    Vec2 at = m_Hero->Position();
    if (index > 0) {
        // The search for a random point can come back empty; that clone is then skipped, so a cast
        // may yield fewer than projectileCount.
        const std::optional<Vec2> point = PointInViewWithinWalls();
        if (!point) return;
        at = *point;
    }
    const Ref<NinjaClone> clone = m_NinjaClonePrefab.Spawn(at);
    if (!clone) return;
    // A bonus of 0.5 on a duration of 4 gives 6; a negative bonus counts as 0.
    clone->m_Duration =
        (1 + std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration)) * m_CurrentSkillStat.duration;
    clone->m_Hero = m_Hero;
    clone->m_Source = perkName;
    clone->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    clone->m_ShurikenScale = m_CurrentSkillStat.size;
    clone->m_ShurikenSpeed = m_CurrentSkillStat.speed;
    clone->m_ShurikenPrefab = m_ShurikenPrefab;
    clone->Deploy();
}

GV_SKILL(ShadowClonesSkill, ShadowClones);
