/*
 * Throws torches in a timed ring. SetSkill loads the prefab, passes the perk to the base and
 * throws the first ring at once; UseSkill fixes speed and size, starts the ring as a routine and
 * enters the cooldown without waiting for it to finish. ISpawnTorches chooses the first angle and
 * the step, Throw spaces the torches out in time, and SpawnTorch prepares each one. The two skills
 * differ in their prefab and in where the ring starts and which way it turns.
 */
#include "combat/active/torch_skill.h"

#include <cmath>
#include <numbers>

#include "combat/active/torch.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/skill_aim.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/async/waits.h"
#include "foundation/sound/sound_config.h"

namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

void TorchSkill::LoadTorch(std::string_view path, int prefill) {
    LoadSkillTemplate(m_TorchProjectile, path, prefill);
}

void TorchSkill::LoadPrefabs() {
    LoadTorch(kTorchPath, 10);
}

void CauldronSkill::LoadPrefabs() {
    LoadTorch(kCauldronPath, 20);
}

void TorchSkill::SetSkill(const Shared<PerkModel>& perk) {
    // The prefab has to be loaded before UseSkill, as SpawnTorch throws nothing without it.
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    UseSkill();
}

void TorchSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    // Bonuses are fractions added to 1: speed 6 with a bonus of 0.5 gives 9.
    m_SpeedScale = m_CurrentSkillStat.speed * (1 + live.m_Stat_BonusBulletSpeed);
    const float size = (1 + live.m_Stat_BonusBulletRange) * m_CurrentSkillStat.size;
    m_SizeScale = {size, size};
    StartRoutine(ISpawnTorches());
    EnterCooldown();
}

Routine TorchSkill::ISpawnTorches() {
    const Vec2 from = m_Hero->m_HitBox ? m_Hero->m_HitBox->Position() : m_Hero->Position();
    const Vec2 aim = NearestEnemyPoint(*m_Hero, kAimRadius).value_or(Vec2{0, 1});
    const Vec2 toward = aim - from;
    // Aim and step are worked out once, before the first throw, so the ring does not turn after a
    // moving enemy.
    return Throw(std::atan2(toward.y, toward.x), kTurn / static_cast<float>(m_CurrentSkillStat.projectileCount));
}

Routine CauldronSkill::ISpawnTorches() {
    // The negative step turns clockwise: 4 pots go up, right, down, left.
    return Throw(std::numbers::pi_v<float> / 2, -kTurn / static_cast<float>(m_CurrentSkillStat.projectileCount));
}

// The count is read again at each throw, so that a level taken mid-ring tells.
Routine TorchSkill::Throw(float first, float step) {
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) {
        const float angle = first + step * static_cast<float>(i);
        SpawnTorch({std::cos(angle), std::sin(angle)});
        co_await Seconds(kThrowGap);
    }
}

void TorchSkill::SpawnTorch(Vec2 direction) {
    // Asked at each throw, since the hero may die or freeze during the ring; a skipped torch
    // leaves its place empty and the ring goes on.
    if (!m_Hero->IS_ALIVE || m_Hero->m_OnFreezing || !m_TorchProjectile) return;
    SoundConfig::getInstance().PlaySoundTorch();
    // Read anew for each torch, so the ring's centre follows a walking hero.
    const Vec2 from = m_Hero->m_HitBox ? m_Hero->m_HitBox->Position() : m_Hero->Position();
    const Ref<TorchOBJ> torch = m_TorchProjectile.Spawn(from);
    if (!torch) return;
    torch->GetNode().SetLocalScale(m_SizeScale);
    torch->m_Hero = m_Hero;
    torch->m_Source = perkName;
    torch->m_BurningTime = m_CurrentSkillStat.duration;
    torch->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    // The inferno shroom throws from the same pool with a shorter flight of its own.
    torch->m_Range = TorchOBJ::kRange;
    torch->StartMove(direction, m_SpeedScale);
}

GV_SKILL(TorchSkill, Torch);
GV_SKILL(CauldronSkill, CauldronOfDeath);
