/*
 * Runs the shared life of a hero's skills: setting one up from a perk's stat rows, pausing or
 * ending it, and counting its cooldown down. Both SetSkill forms go through SetUp, which picks a
 * row and shows the skill; Update then calls UseSkill once the cooldown has run out. The cooldown
 * formulas read the hero's live stats when called, so a cut gained later counts from the next
 * cooldown on. They need m_Hero to be set.
 */
#include "combat/skills/hero_active_skill.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/skills/wait_to_call.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/config/game_config_manager.h"
#include "engine/core/random.h"
#include "rules/field/run_field.h"

namespace {

// The factor that a reduction leaves: with a maximum of 0.6, a share of 0.25 gives 0.75 and a
// share of 0.9 gives 0.4. A negative share counts as 0 and cannot lengthen a cooldown.
float Cut(float share) {
    return 1 - std::clamp(share, 0.0f, GameConfigManager::getInstance().CF_MAX_COOLDOWN_REDUCTION_RATE);
}

}  // namespace

void HeroActiveSkill::ClearSkillBtnCallback() {
    m_OnUsingSkillForSkillBtn = {};
    m_OnSetSkillStateEmpty = {};
    m_OnUpdateCooldownForSkillBtn = {};
}

void HeroActiveSkill::SetSkill(const Shared<PerkModel>& perk) {
    detect_value = perk->m_DetectRange > 0 ? perk->m_DetectRange : 10;
    SetUp(perk, 1);
}

void HeroActiveSkill::SetSkill(const Shared<PerkModel>& perk, int level) {
    detect_value = perk->m_DetectRange > 0 ? perk->m_DetectRange : 10;
    SetUp(perk, level);
}

void HeroActiveSkill::SetUp(const Shared<PerkModel>& perk, int level) {
    m_SkillData = perk;
    m_Level = level;
    m_CurrentSkillStat = {};
    const auto& rows = perk->m_ActivePerkStats;
    if (!rows.empty()) {
        // Levels count from 1, rows from 0: with 5 rows, level 0 reads row 0 and level 8 reads row
        // 4.
        const int row = std::min(std::max(level, 1), static_cast<int>(rows.size())) - 1;
        SetIncreaseStat(rows[row]);
    }
    ActivateSkill();
}

void HeroActiveSkill::ActivateSkill() {
    m_Active = true;
    SetActive(true);
}

void HeroActiveSkill::DeactivateSkill() {
    m_Active = false;
    m_Level = 0;
    m_SkillData = {};
    // Level and perk are already cleared here, so a StopSkill override cannot read them.
    StopSkill();
    SetActive(false);
}

void HeroActiveSkill::DeactiveSkill() {
    m_Active = false;
    SetActive(false);
    StopSkill();
}

void HeroActiveSkill::LevelUp() {
    if (!m_SkillData) return;
    const auto& rows = m_SkillData->m_ActivePerkStats;
    if (rows.empty() || m_Level >= static_cast<int>(rows.size())) return;
    // The level is also the index of the next row: at level 2, rows[2] holds level 3.
    SetIncreaseStat(rows[m_Level]);
    ++m_Level;
}

void HeroActiveSkill::SetIncreaseStat(const ActivePerkStat& row) {
    m_CurrentSkillStat = row;
    m_CurrentSkillStat.dmgRatio = row.dmgRatio * RunField::State().m_PerkScale;
}

void HeroActiveSkill::WaitToCallFunc(float time, bool isRealTime, Action<> action) {
    StartRoutine(WaitToCall(time, isRealTime, std::move(action)));
}

void HeroActiveSkill::Update() {
    if (!m_Hero) return;
    const HeroController& hero = *m_Hero;
    if (hero.m_OnFreezing) return;
    if (hero.m_CurrentState == HeroState::Die) {
        StopAllRoutines();
        return;
    }
    if (!m_Active) return;
    currentCooldown -= Time::Delta();
    if (currentCooldown <= 0) UseSkill();
}

Vec2 HeroActiveSkill::GetRandomDirection() {
    return Rotated({1, 0}, Random::Range(0.0f, 360.0f));
}

float HeroActiveSkill::WeaponCooldown() const {
    // The two cuts multiply: shares of 0.2 and 0.5 leave 0.8 * 0.5 = 0.4 of the cooldown, not 0.3.
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    return m_CurrentSkillStat.cooldown * Cut(live.m_Stat_CooldownReduction + m_Hero->m_HeroData->m_WeaponCDReduction) *
           Cut(live.m_Stat_CooldownReductionPerk);
}

float HeroActiveSkill::SkillCooldown() const {
    return m_CurrentSkillStat.cooldown * Cut(m_Hero->m_HeroDataCurrent->m_Stat_CooldownReductionPerk);
}

void HeroUniqueSkill::SetSkill(const Shared<PerkModel>& perk) {
    SetUp(perk, 1);
}

void HeroUniqueSkill::SetLevel(int level) {
    if (!m_SkillData) return;
    const auto& rows = m_SkillData->m_ActivePerkStats;
    if (rows.empty() || level < 1 || level > static_cast<int>(rows.size())) return;
    m_SkillData->currentStacking = level;
    m_Level = level;
    SetIncreaseStat(rows[level - 1]);
}
