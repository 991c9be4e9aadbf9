/*
 * Drops rounds of lightning strikes around the hero. UseSkill starts a routine that spaces the
 * strikes kStrikeGap apart, and the cooldown begins along with it, not after the last strike. Each
 * strike chooses its target when its turn comes, receives the hero, source and damage ratio,
 * passes through ArmStrike and then starts. StormbreakerSkill follows the same path and adds a
 * patch template and the patch's damage ratio.
 */
#include "combat/active/mjolnir_skill.h"

#include <algorithm>

#include "combat/active/mjolnir.h"
#include "combat/active/stormbreaker_sub.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"

void MjolnirSkill::LoadStrike(std::string_view path) {
    if (!m_MjolnirPrefab) m_MjolnirPrefab = Prefab<Mjolnir>::Load(path);
    PoolSkillTemplate(m_MjolnirPrefab, 5);
}

void MjolnirSkill::LoadPrefabs() {
    LoadStrike(kStrikePath);
}

void StormbreakerSkill::LoadPrefabs() {
    LoadStrike(kStrikePath);
    if (!m_StormbreakerSubPrefab) m_StormbreakerSubPrefab = Prefab<StormbreakerSub>::Load(kPatchPath);
    PoolSkillTemplate(m_StormbreakerSubPrefab, 5);
}

void MjolnirSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    // Read before the first round starts, so its strikes already carry the configured ratio.
    LoadConfig();
    UseSkill();
}

void StormbreakerSkill::LoadConfig() {
    if (!m_SkillData || m_SkillData->m_Data.empty()) return;
    // A missing, zero or negative entry leaves the default ratio in place.
    if (const float* ratio = m_SkillData->m_Data.Find("sub_dmg_ratio"); ratio && *ratio > 0)
        m_StormbreakerSubRatio = *ratio;
}

void MjolnirSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (!m_Hero) return;
    const HeroModel& base = *m_Hero->m_HeroData;
    // The range bonus multiplies and the count bonus adds: a size of 2 with 0.5 becomes 3, and 1
    // strike with 2 extra becomes 3.
    if (base.m_Stat_Mjolnir_Range > 0) m_CurrentSkillStat.size *= 1 + base.m_Stat_Mjolnir_Range;
    if (base.m_Stat_Mjolnir_Count > 0) m_CurrentSkillStat.projectileCount += base.m_Stat_Mjolnir_Count;
}

void MjolnirSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    StartRoutine(ISpawnLightnings());
    EnterCooldown();
}

Routine MjolnirSkill::ISpawnLightnings() {
    // Worked out once a round, so a size bonus gained midway waits for the next round, while the
    // strike count and damage ratio are read afresh as the loop runs.
    const float size =
        (std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange) + 1) * m_CurrentSkillStat.size;
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) {
        SpawnLightning(i, {size, size});
        co_await Seconds(kStrikeGap);
    }
}

void MjolnirSkill::SpawnLightning(int index, Vec2 size) {
    // Tested for each strike, so a freeze costs only the strikes due while it lasts; the routine
    // runs on and later ones can still fall.
    if (!m_Hero->IS_ALIVE || !m_MjolnirPrefab || m_Hero->m_OnFreezing) return;
    // Only the first strike seeks the closest enemy. The others, and a first one that finds none,
    // try a random enemy in the same radius.
    const EnemyController* enemy = index == 0 ? m_Hero->GetClosestInRadius(kSearchRadius) : nullptr;
    if (!enemy) enemy = m_Hero->GetRandomEnemy(kSearchRadius);
    // With nobody in reach the strike still falls, at a random offset from the hero.
    const Vec2 at = enemy ? enemy->Position() : m_Hero->Position() + GetRandomDirection() * Random::Range(1.0f, 3.0f);
    SpawnLightningObject(at, size);
}

Ref<Mjolnir> MjolnirSkill::SpawnLightningObject(Vec2 point, Vec2 size) {
    const Ref<Mjolnir> strike = m_MjolnirPrefab.Spawn(point);
    if (!strike) return {};
    strike->GetNode().SetLocalScale(size);
    strike->m_Hero = m_Hero;
    strike->m_Source = perkName;
    strike->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    // Arming comes before Strike, so the strike has its patch settings before it begins.
    ArmStrike(*strike);
    strike->Strike();
    return strike;
}

void StormbreakerSkill::ArmStrike(Mjolnir& strike) {
    // The strike uses these two values only when its m_DamageAfterZap is on.
    strike.m_SecondStrikePrefab = m_StormbreakerSubPrefab;
    strike.m_SecondDmgRatio = m_StormbreakerSubRatio;
}

GV_SKILL(MjolnirSkill, Mjolnir);
GV_SKILL(StormbreakerSkill, Stormbreaker);
