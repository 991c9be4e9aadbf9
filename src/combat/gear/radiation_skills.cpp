/*
 * Counts down the cooldowns of two ring skills and lights their rings. Both Update methods ask
 * MayCountDown first, and both ways of lighting end in Light, which copies the skill's current
 * numbers to the ring and starts it. The following skill relights its one ring when the countdown
 * ends; the separate one then just sets m_CanUseSkill and waits for a call with a position.
 */
#include "combat/gear/radiation_skills.h"

#include "combat/gear/radiation_ring.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/time/time.h"
#include "foundation/sound/sound_config.h"

namespace {

// The skill's own countdown, in place of the framework's: none while the hero is frozen, and a dead hero's timed
// steps stop. False while the countdown should not run.
bool MayCountDown(HeroEquipmentPerkSkill& skill) {
    if (!skill.m_Hero) return false;
    const HeroController& hero = *skill.m_Hero;
    if (hero.m_OnFreezing) return false;
    if (hero.m_CurrentState == HeroState::Die) {
        skill.StopAllRoutines();
        return false;
    }
    return skill.m_Active;
}

float RingScale(const HeroController& hero) {
    return hero.m_HeroData->m_RadiationRangeX2 ? 2 : 1;
}

void Light(RadiationRing& ring, const HeroEquipmentPerkSkill& skill) {
    ring.GetNode().SetLocalScale(RingScale(*skill.m_Hero));
    ring.m_Hero = skill.m_Hero;
    // Copied, not shared: a ring that is already burning keeps its ratio and duration, and a new
    // row reaches it only when it is lit again.
    ring.m_DmgRatio = skill.m_CurrentSkillStat.dmgRatio;
    ring.m_Duration = skill.m_CurrentSkillStat.duration;
    ring.StartRadiating();
    SoundConfig::getInstance().PlaySoundGearRadiation();
}

void DoubleIfGearSays(HeroEquipmentPerkSkill& skill) {
    // Multiplies in place, so it has to run once after a fresh row: 0.5 becomes 1, and a second
    // call on the same row would make it 2.
    if (skill.m_Hero && skill.m_Hero->m_HeroData->m_RadiationDmgX2) skill.m_CurrentSkillStat.dmgRatio *= 2;
}

}  // namespace

void RadiationFollowSkill::SetSkill(const Shared<PerkModel>& perk) {
    HeroActiveSkill::SetSkill(perk);
}

void RadiationFollowSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    DoubleIfGearSays(*this);
}

void RadiationFollowSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    ActivateRadiationRing();
    // Also restarts when no ring could be lit, so that Update waits a whole cooldown before it
    // tries again.
    EnterCooldown();
}

void RadiationFollowSkill::ActivateRadiationRing() {
    if (!m_Hero->IS_ALIVE || !m_RadiationInstance) return;
    // End hid this node after the last lighting, so it is switched on before Light starts the
    // particles and the timer.
    m_RadiationInstance->GetNode().SetActive(true);
    Light(*m_RadiationInstance, *this);
}

void RadiationFollowSkill::Update() {
    if (!MayCountDown(*this) || !m_Hero->m_HeroData->m_RadiationWhileIdle) return;
    currentCooldown -= Time::Delta();
    if (currentCooldown <= 0) UseSkill();
}

void RadiationSeparateSkill::LoadPrefabs() {
    LoadSkillTemplate(m_RadiationRingPrefab, kRingPath, 10);
}

void RadiationSeparateSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
}

void RadiationSeparateSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    DoubleIfGearSays(*this);
}

void RadiationSeparateSkill::UseSkill(Vec2 position) {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || !m_CanUseSkill) return;
    SpawnRadiationRing(position);
    EnterCooldown();
}

void RadiationSeparateSkill::EnterCooldown() {
    m_CanUseSkill = false;
    currentCooldown = SkillCooldown();
}

void RadiationSeparateSkill::Update() {
    // Nothing is counted while a ring is ready, so readiness does not pile up: after three
    // cooldowns without a kill or a step there is still one ring to leave.
    if (!MayCountDown(*this) || m_CanUseSkill || (m_NeedMoving && !m_Hero->m_IsRunning)) return;
    currentCooldown -= Time::Delta();
    if (currentCooldown <= 0) m_CanUseSkill = true;
}

void RadiationSeparateSkill::SpawnRadiationRing(Vec2 position) {
    if (!m_Hero->IS_ALIVE || !m_RadiationRingPrefab) return;
    const Ref<RadiationRing> ring = m_RadiationRingPrefab.Spawn(position);
    if (ring) Light(*ring, *this);
}
