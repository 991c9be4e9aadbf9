/*
 * Plants mushrooms each time the skill is used, up to a cap on how many stand at once. SetSkill
 * loads prefabs and config and uses the skill straight away; UseSkill calls SpawnShroom for each
 * mushroom of the row, and SpawnShroomOBJ fills in its stats, lets ArmShroom add what a further
 * form needs, and deploys it. currentShroom rises with each planting and falls when a mushroom's
 * end callback reports back. The inferno and thunderbolt forms add their own prefabs, config
 * values and scales round the same path.
 */
#include "combat/active/shroom_skill.h"

#include <algorithm>
#include <cmath>

#include "combat/active/inferno_shroom.h"
#include "combat/active/shroom.h"
#include "combat/active/thunderbolt_shroom.h"
#include "combat/active/torch.h"
#include "combat/effects/gun_effect.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_aim.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/crossbow_projectile.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"

void ShroomSkill::LoadShroom(std::string_view shroom, std::string_view impact) {
    LoadSkillTemplate(m_ShroomPrefab, shroom, kPrefill);
    LoadSkillTemplate(m_ImpactEffect, impact, kPrefill);
}

void ShroomSkill::LoadPrefabs() {
    LoadShroom(kShroomPath, kImpactPath);
}

void DeadlyTruffleSkill::LoadPrefabs() {
    LoadShroom(kShroomPath, kImpactPath);
}

// The two further forms have no season reskin.
void ShroomSkill::LoadPlainShroom(std::string_view shroom, std::string_view impact) {
    // A prefab already held is kept, so setting the skill again loads nothing anew, though the
    // pool calls below are made each time.
    if (!m_ShroomPrefab) m_ShroomPrefab = Prefab<Shroom>::Load(shroom);
    if (!m_ImpactEffect) m_ImpactEffect = Prefab<GunImpactEffect>::Load(impact);
    PoolSkillTemplate(m_ShroomPrefab, kPrefill);
    PoolSkillTemplate(m_ImpactEffect, kPrefill);
}

void InfernoShroomSkill::LoadPrefabs() {
    LoadPlainShroom(kShroomPath, kImpactPath);
    if (!m_TorchPrefab) m_TorchPrefab = Prefab<TorchOBJ>::Load(kTorchPath);
    PoolSkillTemplate(m_TorchPrefab, kPrefill);
}

void ThunderboltShroomSkill::LoadPrefabs() {
    LoadPlainShroom(kShroomPath, kImpactPath);
    if (!m_BoltPrefab) m_BoltPrefab = Prefab<CrossbowProjectile>::Load(kBoltPath);
    PoolSkillTemplate(m_BoltPrefab, kPrefill);
}

// The order matters: UseSkill plants at once, so the prefabs, the row and the config with its cap
// must be in place before it.
void ShroomSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    LoadConfig();
    UseSkill();
}

void ShroomSkill::ReadConfig(const char* key, float& value) const {
    if (!m_SkillData) return;
    // A missing, zero or negative entry leaves the value as it was, so callers pass in their
    // default and get it back.
    if (const float* given = m_SkillData->m_Data.Find(key); given && *given > 0) value = *given;
}

void ShroomSkill::LoadConfig() {
    if (m_SkillData && !m_SkillData->m_Data.empty()) {
        float multiplier = static_cast<float>(m_MaxShroomMultiplier);
        ReadConfig("max_shroom_multiplier", multiplier);
        // The config holds floats, and the cast drops the fraction: 2.9 becomes 2. A value such as
        // 0.5 becomes 0, which SetCap treats as no multiplier.
        m_MaxShroomMultiplier = static_cast<int>(multiplier);
    }
    // Outside the test, so the cap is set even when the perk has no config.
    SetCap();
}

void InfernoShroomSkill::LoadConfig() {
    ShroomSkill::LoadConfig();
    if (!m_SkillData || m_SkillData->m_Data.empty()) return;
    float spawn = static_cast<float>(m_TorchSpawn);
    ReadConfig("torch_spawn_count", spawn);
    m_TorchSpawn = spawn <= 0 ? 6 : static_cast<int>(spawn);
    ReadConfig("torch_speed", m_TorchSpeed);
    ReadConfig("torch_duration", m_TorchDuration);
    ReadConfig("torch_size", m_TorchSize);
    ReadConfig("torch_dmg", m_TorchDmgRatio);
    ReadConfig("torch_range", m_TorchRange);
}

void ThunderboltShroomSkill::LoadConfig() {
    ShroomSkill::LoadConfig();
    if (!m_SkillData || m_SkillData->m_Data.empty()) return;
    float spawn = static_cast<float>(m_ThunderSpawn);
    ReadConfig("thunder_spawn_count", spawn);
    // Anything below 1 falls back to 6, since the cast would turn 0.5 into no bolts at all; 2.7
    // becomes 2.
    m_ThunderSpawn = spawn < 1 ? 6 : static_cast<int>(spawn);
    ReadConfig("thunder_size", m_ThunderSize);
    ReadConfig("thunder_dmg", m_ThunderDmgRatio);
    ReadConfig("thunder_speed", m_ThunderSpeed);
    ReadConfig("thunder_range", m_ThunderRange);
}

void ShroomSkill::SetCap() {
    const int count = m_CurrentSkillStat.projectileCount;
    // Three mushrooms a use with a multiplier of 4 allow 12 to stand; a multiplier below 1 counts
    // as 2 and allows 6.
    m_MaxShroom = m_MaxShroomMultiplier < 1 ? count * 2 : count * m_MaxShroomMultiplier;
    m_MaxShroom = std::max(m_MaxShroom, count);
}

void ShroomSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    // The cap depends on the row's count, so it is worked out again whenever the row changes.
    SetCap();
}

void ShroomSkill::ActivateSkill() {
    HeroActiveSkill::ActivateSkill();
    currentShroom = 0;
}

void ShroomSkill::StopSkill() {
    HeroActiveSkill::StopSkill();
    currentShroom = 0;
}

void ShroomSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) SpawnShroom(i);
    // The cooldown starts even when the cap or a frozen hero kept every mushroom from being
    // planted.
    EnterCooldown();
}

void InfernoShroomSkill::UseSkill() {
    if (m_Hero) {
        const HeroModel& live = *m_Hero->m_HeroDataCurrent;
        // The scales are worked out before the base plants, because ArmShroom copies them into
        // each mushroom during that call. A torch speed of 4 with a bonus of 0.5 gives 6.
        m_SpeedScale = m_TorchSpeed * (1 + live.m_Stat_BonusBulletSpeed);
        m_SizeScale = (1 + live.m_Stat_BonusBulletRange) * m_TorchSize;
    }
    ShroomSkill::UseSkill();
}

void ThunderboltShroomSkill::UseSkill() {
    if (m_Hero) {
        const HeroModel& live = *m_Hero->m_HeroDataCurrent;
        m_SpeedScale = m_ThunderSpeed * (1 + live.m_Stat_BonusBulletSpeed);
        m_SizeScale = (1 + live.m_Stat_BonusBulletRange) * m_ThunderSize;
    }
    ShroomSkill::UseSkill();
}

void ShroomSkill::SpawnShroom(int index) {
    // The cap is tested for each mushroom, so a use may be cut short: with a cap of 6 and 5
    // standing, a use of 3 plants one. The hero is not tested for null here, as UseSkill has done
    // so.
    if (!m_Hero->IS_ALIVE || m_Hero->m_OnFreezing || !m_ShroomPrefab || currentShroom >= m_MaxShroom) return;
    // The first mushroom stands where the hero is. The others need a place in view within the
    // walls, and one that finds none is left out.
    if (index == 0) {
        SpawnShroomOBJ(m_Hero->Position());
    } else if (const std::optional<Vec2> place = PointInViewWithinWalls()) {
        SpawnShroomOBJ(*place);
    }
}

void ShroomSkill::SpawnShroomOBJ(Vec2 place) {
    const Ref<Shroom> shroom = m_ShroomPrefab.Spawn(place);
    if (!shroom) return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    // The hero comes before the two size calls below, which read the gear's range and blast
    // bonuses from it.
    shroom->m_Hero = m_Hero;
    shroom->m_Source = perkName;
    // A duration of 10 with a bonus of 0.2 gives 12, and a negative bonus counts as none.
    shroom->m_Duration = (std::max(0.0f, live.m_Stat_ExtendedDuration) + 1) * m_CurrentSkillStat.duration;
    const float size = (std::max(0.0f, live.m_Stat_BonusBulletRange) + 1) * m_CurrentSkillStat.size;
    shroom->SetProvokerArea(size);
    shroom->SetExplosionSize(size);
    shroom->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    shroom->m_ImpactEffect = m_ImpactEffect;
    // The hit points are a share of m_HeroData's m_HP, not of the live model used above: a ratio
    // of 0.5 on 200 gives 100.
    shroom->SetHP(m_CurrentSkillStat.hpRatio * m_Hero->m_HeroData->m_HP);
    // A mushroom may outlive the skill that planted it.
    shroom->OnEndShroom = [self = Ref<ShroomSkill>(*this)] {
        if (self) self->OnEndShroom();
    };
    ArmShroom(*shroom);
    // Deploy comes after all the set-up, as it schedules the detonation from m_Duration at once.
    shroom->Deploy();
    ++currentShroom;
}

void InfernoShroomSkill::ArmShroom(Shroom& shroom) {
    // A mushroom of another kind is left without torches but is still deployed by the caller.
    auto* inferno = dynamic_cast<InfernoShroom*>(&shroom);
    if (!inferno) return;
    inferno->m_TorchPrefab = m_TorchPrefab;
    inferno->m_TorchSpawn = m_TorchSpawn;
    inferno->m_TorchDuration = m_TorchDuration;
    inferno->m_TorchSize = m_SizeScale;
    inferno->m_TorchDmgRatio = m_TorchDmgRatio;
    inferno->m_TorchRange = m_TorchRange;
    inferno->m_SpeedScale = m_SpeedScale;
}

void ThunderboltShroomSkill::ArmShroom(Shroom& shroom) {
    auto* thunder = dynamic_cast<ThunderboltShroom*>(&shroom);
    if (!thunder) return;
    thunder->m_BoltPrefab = m_BoltPrefab;
    thunder->m_ThunderSpawn = m_ThunderSpawn;
    thunder->m_ThunderSize = m_ThunderSize;
    thunder->m_ThunderDmgRatio = m_ThunderDmgRatio;
    thunder->m_ThunderRange = m_ThunderRange;
    thunder->m_SpeedScale = m_SpeedScale;
}

void ShroomSkill::OnEndShroom() {
    // ActivateSkill and StopSkill set the count to 0 while mushrooms may still stand, and when
    // those end later they would push it below zero without this floor.
    currentShroom = std::max(0, currentShroom - 1);
}

GV_SKILL(ShroomSkill, Shroom);
GV_SKILL(DeadlyTruffleSkill, DeadlyTruffle);
GV_SKILL(InfernoShroomSkill, InfernoShroom);
GV_SKILL(ThunderboltShroomSkill, ThunderboltShroom);
