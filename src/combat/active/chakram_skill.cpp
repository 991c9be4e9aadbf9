/*
 * Throws chakrams in a single burst on each use. UseSkill works out the shared size and speed,
 * then calls SpawnChakram once per blade, and TakeBlade prepares each from the pool.
 * ShadowEdgeSkill brings its own template and its own SpawnChakram, which arms the blade to split.
 */
#include "combat/active/chakram_skill.h"

#include <algorithm>

#include "combat/active/chakram.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_aim.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"

void ChakramSkill::LoadChakram(std::string_view path) {
    LoadSkillTemplate(m_ChakramPrefab, path, 8);
}

void ChakramSkill::LoadPrefabs() {
    LoadChakram(kChakramPath);
}

void ShadowEdgeSkill::LoadPrefabs() {
    LoadChakram(ShadowEdgeSkill::kChakramPath);
}

void ChakramSkill::SetSkill(const Shared<PerkModel>& perk) {
    // The template must be ready before the UseSkill below, which throws at once.
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    UseSkill();
}

void ChakramSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (!m_Hero) return;
    const HeroModel& base = *m_Hero->m_HeroData;
    // The damage stat multiplies while the duration stat adds: a ratio of 0.8 with 0.25 becomes 1,
    // and 3 s with 1 becomes 4 s.
    if (base.m_Stat_Chakram_DMG > 0) m_CurrentSkillStat.dmgRatio *= 1 + base.m_Stat_Chakram_DMG;
    if (base.m_Stat_Chakram_Duration > 0) m_CurrentSkillStat.duration += base.m_Stat_Chakram_Duration;
}

void ChakramSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    const float size = (std::max(0.0f, live.m_Stat_BonusBulletRange) + 1) * m_CurrentSkillStat.size;
    m_SizeScale = {size, size};
    m_SpeedScale = m_CurrentSkillStat.speed * (1 + live.m_Stat_BonusBulletSpeed);
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) SpawnChakram(i);
    // Starts even when a frozen hero threw nothing, so that use is spent.
    EnterCooldown();
}

// Gives nothing while the hero is frozen, with no template or when the spawn fails, so callers
// test the result. It leaves the blade unlaunched, with the fields that StartMove reads already
// set.
Ref<Chakram> ChakramSkill::TakeBlade() {
    if (m_Hero->m_OnFreezing || !m_ChakramPrefab) return {};
    const Ref<Chakram> blade = m_ChakramPrefab.Spawn(m_Hero->Position());
    if (!blade) return {};
    blade->GetNode().SetLocalScale(m_SizeScale);
    // Kept without the range bonus, because a split applies that bonus itself when it sizes the
    // copies.
    blade->m_Scale = m_CurrentSkillStat.size;
    blade->m_Hero = m_Hero;
    blade->m_Source = perkName;
    blade->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    blade->m_LifeTime = m_CurrentSkillStat.duration;
    return blade;
}

void ChakramSkill::SpawnChakram(int index) {
    // The first blade alone is aimed; the others, and the first with no enemy in reach, go a
    // random way.
    const std::optional<Vec2> at = index == 0 ? NearestEnemyPoint(*m_Hero, kSearchRadius) : std::nullopt;
    const Vec2 direction = at ? Normalized(*at - m_Hero->Position()) : GetRandomDirection();
    if (const Ref<Chakram> blade = TakeBlade()) blade->StartMove(direction, m_SpeedScale, true, 0);
}

void ShadowEdgeSkill::SpawnChakram(int /*index*/) {
    // Each blade looks for the nearest enemy, whatever its index.
    const std::optional<Vec2> at = NearestEnemyPoint(*m_Hero, kSearchRadius);
    const Vec2 direction = at ? Normalized(*at - m_Hero->Position()) : GetRandomDirection();
    const Ref<Chakram> blade = TakeBlade();
    if (!blade) return;
    // Both must be set before the launch, as the first contact may already split the blade: the
    // template supplies the copies, and m_CloneTime is the number of splits.
    blade->m_ChakramPrefabRef = m_ChakramPrefab;
    blade->m_CloneAttempt = m_CloneTime;
    blade->StartMove(direction, m_SpeedScale, true, 0);
}

GV_SKILL(ChakramSkill, Chakram);
GV_SKILL(ShadowEdgeSkill, ShadowEdge);
