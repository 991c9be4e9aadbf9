/*
 * Keeps a ring of axes turning round the hero and switches it between being out and reloading.
 * UseSkill lays the ring through CreateAxe and, when the duration is limited, schedules
 * EnterCooldown, which shrinks the ring and sets currentCooldown. Update turns the holder and
 * counts the cooldown down until UseSkill runs again. CreateAxe fills m_ActiveAxe, and both stop
 * methods empty it.
 */
#include "combat/active/axe_skill.h"

#include <algorithm>
#include <cmath>

#include "combat/active/axe.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/run_field.h"

void AxeSkill::LoadAxe(std::string_view path) {
    LoadSkillTemplate(m_AxePrefab, path, 10);
}

void AxeSkill::LoadPrefabs() {
    LoadAxe(kAxePath);
}

void RedChopperSkill::LoadPrefabs() {
    LoadAxe(RedChopperSkill::kAxePath);
}

void AxeSkill::SetSkill(const Shared<PerkModel>& perk) {
    // Virtual, so the red chopper loads its own template through the same call.
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
}

void AxeSkill::ActivateSkill() {
    HeroActiveSkill::ActivateSkill();
    // CreateAxe only adds to m_ActiveAxe, so a ring still out has to go first or the two would
    // overlap.
    ForceStopAxe();
    UseSkill();
}

void AxeSkill::LevelUp() {
    HeroActiveSkill::LevelUp();
    // During the reload there is nothing to rebuild: the next UseSkill lays its ring from the new
    // stats.
    if (!m_IsUsingSkill) return;
    ForceStopAxe();
    CreateAxe();
}

void AxeSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (!m_Hero) return;
    const HeroModel& base = *m_Hero->m_HeroData;
    // The damage bonus multiplies and the knockback bonus adds: a ratio of 1.5 with a bonus of 0.2
    // becomes 1.8.
    if (base.m_Stat_Axe_Dmg > 0) m_CurrentSkillStat.dmgRatio *= 1 + base.m_Stat_Axe_Dmg;
    if (base.m_Stat_Axe_Knockback > 0) m_CurrentSkillStat.knockback += base.m_Stat_Axe_Knockback;
}

void AxeSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    m_IsUsingSkill = true;
    currentAngle = 0;
    if (m_AxeContainer) m_AxeContainer->SetLocalRotation(0);
    SoundConfig::getInstance().PlaySoundAxe();
    CreateAxe();
    if (m_LimitedDuration) {
        // A duration of 5 with a bonus of 0.2 lasts 6 seconds; a negative bonus does not shorten
        // it.
        const float longer = std::max(m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration, 0.0f);
        WaitToCallFunc(m_CurrentSkillStat.duration * (1 + longer), false, [this] { EnterCooldown(); });
    }
}

void AxeSkill::CreateAxe() {
    if (!m_AxePrefab || !m_AxeContainer || !m_Hero) return;
    const int count = m_CurrentSkillStat.projectileCount;
    if (count <= 0) return;
    const float range = std::max(m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange, 0.0f);
    // The same range and size factor that StartAxe gives the axe's scale, so ring and axes grow
    // together. A bonus of 0.5 at size 1 and radius 3 puts the axes 4.5 from the centre.
    const float distance = (range + 1) * m_CurrentSkillStat.size * m_Radius;
    // The step is in whole degrees, so with seven axes the last gap is a little wider.
    const int step = 360 / count;
    for (int i = 0; i < count; ++i) {
        const Ref<Axe> axe = m_AxePrefab.Spawn(m_AxeContainer->Position(), 0, &*m_AxeContainer);
        if (!axe) continue;
        axe->m_Hero = m_Hero;
        axe->m_Source = perkName;
        // Set in world terms, so a holder that has already turned does not tilt the new axe; its
        // place below is local and does follow the holder.
        axe->GetNode().SetRotation(0);
        // Seven axes stand at 0, 51, 102 and so on to 306, which leaves 54 degrees for the last
        // gap.
        const float angle = static_cast<float>(step * i);
        axe->GetNode().SetLocalPosition(FromAngle(angle) * distance);
        axe->m_Knockback = m_CurrentSkillStat.knockback;
        axe->ResetData();
        axe->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
        axe->StartAxe(m_CurrentSkillStat.size);
        m_ActiveAxe.push_back(axe);
    }
}

void AxeSkill::Update() {
    // Freezing halts both the turn and the reload.
    if (!m_Hero || m_Hero->m_OnFreezing) return;
    if (!m_Hero->IS_ALIVE) {
        m_IsUsingSkill = false;
        return;
    }
    if (RunField::IsPaused() || !m_Active) return;
    // A speed of 0.5 turns the ring by -180 degrees a second. It turns during the reload too, so
    // axes that are shrinking away keep circling.
    currentAngle += m_CurrentSkillStat.speed * -360 * Time::Delta();
    if (m_AxeContainer) m_AxeContainer->SetLocalRotation(currentAngle);
    if (m_IsUsingSkill || !m_LimitedDuration) return;
    currentCooldown -= Time::Delta();
    if (currentCooldown <= 0) UseSkill();
}

void AxeSkill::EnterCooldown() {
    StopAxe();
    m_IsUsingSkill = false;
    currentCooldown = SkillCooldown();
}

void AxeSkill::StopSkill() {
    HeroActiveSkill::StopSkill();
    StopAxe();
    m_IsUsingSkill = false;
}

void AxeSkill::StopAxe() {
    // The list is emptied before the loop, so a later stop cannot reach axes that have gone back
    // to the pool.
    for (const Ref<Axe>& axe : std::exchange(m_ActiveAxe, {})) {
        if (axe) axe->End();
    }
}

void AxeSkill::ForceStopAxe() {
    for (const Ref<Axe>& axe : std::exchange(m_ActiveAxe, {})) {
        if (axe) axe->ForceEnd();
    }
}

namespace {

// The axes circle on holders of the hero's own, which turn but are never mirrored with the figure.
template <class Skill>
void AddRing(Node& skills, PerkType perk, const char* holder) {
    // The holder hangs beside the skills node, under its parent, or under the node itself when it
    // has no parent.
    Node& hero = skills.Parent() ? *skills.Parent() : skills;
    SkillCatalogue::Add<Skill>(skills, perk).m_AxeContainer = hero.AddChild(holder);
}

}  // namespace

GV_SKILL_SETUP(Axe, [](Node& skills, PerkType perk) { AddRing<AxeSkill>(skills, perk, "AxeHolder"); });
GV_SKILL_SETUP(RedChopper,
               [](Node& skills, PerkType perk) { AddRing<RedChopperSkill>(skills, perk, "RedChopperHolder"); });
