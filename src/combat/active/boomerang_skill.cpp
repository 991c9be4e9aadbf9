/*
 * Turns a cooldown into a timed volley of boomerangs. UseSkill starts the routine, which works out
 * size and speed once and calls SpawnBoomerang for each throw. While enabled, the skill also
 * leaves a callback on the hero, through which a catch zeroes the cooldown.
 */
#include "combat/active/boomerang_skill.h"

#include <algorithm>

#include "combat/active/boomerang.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/skill_aim.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/async/waits.h"

namespace {

constexpr float kThrowGap = 0.5f;

}  // namespace

void BoomerangSkill::LoadPrefabs() {
    LoadSkillTemplate(m_BoomerangPrefab, kBoomerangPath, 4);
}

void BoomerangSkill::SetSkill(const Shared<PerkModel>& perk) {
    // Loaded first, because the UseSkill below already throws from this template.
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    UseSkill();
}

void BoomerangSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (m_Hero && m_Hero->m_HeroData->m_Stat_Boomerang_Count > 0) {
        // Added after the base call has taken the row: a row of 3 with a stat of 2 throws 5.
        m_CurrentSkillStat.projectileCount += m_Hero->m_HeroData->m_Stat_Boomerang_Count;
    }
}

void BoomerangSkill::OnEnable() {
    if (!m_Hero) return;
    // The captured reference is tested on each call, so the callback answers false once the skill
    // is gone.
    m_Hero->m_OnRecollectBoomerang = [self = Ref<BoomerangSkill>(*this)] {
        return self && self->CheckToRecollectBoomerang();
    };
}

void BoomerangSkill::OnDisable() {
    if (m_Hero) m_Hero->m_OnRecollectBoomerang = {};
}

bool BoomerangSkill::CheckToRecollectBoomerang() {
    if (!m_Active) return false;
    currentCooldown = 0;
    return true;
}

void BoomerangSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    StartRoutine(ISpawnBoomerangs());
    // Runs alongside the volley, not after it: three boomerangs leave at about 0, 0.5 and 1 s of
    // the cooldown.
    EnterCooldown();
}

Routine BoomerangSkill::ISpawnBoomerangs() {
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    // A negative range bonus counts as none; a bonus of 0.25 on a size of 1.2 gives 1.5.
    const float size = (std::max(0.0f, live.m_Stat_BonusBulletRange) + 1) * m_CurrentSkillStat.size;
    const float speed = m_CurrentSkillStat.speed * (1 + live.m_Stat_BonusBulletSpeed);
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) {
        SpawnBoomerang(i, size, speed);
        co_await Seconds(kThrowGap);
    }
}

void BoomerangSkill::SpawnBoomerang(int index, float size, float speed) {
    // Tested for each throw, since the hero may die or freeze between two. A throw missed this way
    // is dropped, not postponed, and if it was the first, the volley has no aimed one.
    if (!m_Hero->IS_ALIVE || m_Hero->m_OnFreezing || !m_BoomerangPrefab) return;
    const Vec2 from = m_Hero->m_HitBox ? m_Hero->m_HitBox->Position() : m_Hero->Position();
    const std::optional<Vec2> at = index == 0 ? NearestEnemyPoint(*m_Hero, kSearchRadius) : std::nullopt;
    const Vec2 direction = at ? Normalized(*at - from) : GetRandomDirection();
    const Ref<Boomerang> boomerang = m_BoomerangPrefab.Spawn(from);
    if (!boomerang) return;
    boomerang->GetNode().SetLocalScale(size);
    boomerang->m_Hero = m_Hero;
    boomerang->m_Source = perkName;
    boomerang->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    // Launched last, once the hero and damage ratio that a touch reads are in place.
    boomerang->StartMove(direction, speed);
}

GV_SKILL(BoomerangSkill, Boomerang);
