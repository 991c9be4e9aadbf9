/*
 * Keeps the registry of a hero's skill objects and turns perks, gear and the hero record into
 * running skills and stat gains. ResetData has to run first: it files the skills by name and
 * empties the lists that the Apply methods fill. Skill objects and the perk copies they were set
 * up with sit in separate lists, and evolving or disarming has to change both. Passive gains go
 * through ApplyPerkHeroStats, which adds straight to the hero's models and keeps no record for
 * taking a gain back.
 */
#include "combat/skills/hero_skill_controller.h"

#include <algorithm>

#include "combat/active/axe_skill.h"
#include "combat/active/massive_rock_skill.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_active_skill.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/config/game_config_manager.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

namespace {

bool IsActiveCategory(PerkCategory category) {
    return category == PerkCategory::Weapon || category == PerkCategory::ActiveSkill;
}

// An entry counts as owned only if it also has a name code; one with an empty code is passed over.
bool Owns(const std::vector<Shared<PerkModel>>& list, PerkType perk) {
    return std::ranges::any_of(list, [perk](const Shared<PerkModel>& owned) {
        return owned->m_PerkName == perk && !owned->m_NameCode.empty();
    });
}

// Raises the count on a clone, so the record passed in stays as it was: a record at 0 yields a
// copy at 1.
Shared<PerkModel> NextLevelCopy(const PerkModel& perk) {
    Shared<PerkModel> copy = perk.Clone();
    ++copy->currentStacking;
    return copy;
}

template <class T>
void Remove(std::vector<Ref<T>>& list, const HeroActiveSkill* skill) {
    std::erase_if(list, [skill](const Ref<T>& held) { return held.Get() == skill; });
}

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const HeroActiveSkill* skill) {
    return std::ranges::any_of(list, [skill](const Ref<T>& held) { return held.Get() == skill; });
}

}  // namespace

void HeroSkillController::OnCreate() {
    if (!m_Hero) m_Hero = GetNode().GetInParents<HeroController>();
}

void HeroSkillController::ResetData() {
    if (!m_Hero) m_Hero = GetNode().GetInParents<HeroController>();
    m_SkillDatabase.clear();
    m_ActiveSkills.clear();
    m_EquipmentPerkSkills.clear();
    m_UniqueSkills.clear();
    m_ListActiveSkill.clear();
    m_ListPassiveSkill.clear();
    m_WeaponSkill = {};
    // Idle skills are switched off, so a search without the inactive ones would miss nearly all
    // that are waiting for their perk.
    for (const Ref<HeroActiveSkill>& skill : GetNode().GetAllInChildren<HeroActiveSkill>(Inactive::Include)) {
        // The first object of a perk type wins; a template holds one of each.
        m_SkillDatabase.emplace(EnumName(skill->perkName), skill);
        // Equipment-perk skills are set up without the registry naming their hero, so every skill knows it from here.
        if (!skill->m_Hero) skill->m_Hero = m_Hero;
    }
    // Comes after the loop, so that a skill's own shutdown code can already reach m_Hero.
    DeactiveAllSkill();
    m_IsRegenerating = false;
    if (m_Hero) m_Hero->StopRegenerate();
}

// The key is the EnumName of the skill's perk type, as filed by ResetData. An unknown name gives
// null, which the callers take as "this hero cannot use it".
HeroActiveSkill* HeroSkillController::GetSkill(std::string_view nameCode) const {
    const auto found = m_SkillDatabase.find(nameCode);
    return found == m_SkillDatabase.end() ? nullptr : found->second.Get();
}

// Takes one of three paths: a perk with conditions replaces its prerequisites, an owned perk gains
// a level, and a new one takes a free slot. A perk without a skill object on the hero changes
// nothing.
void HeroSkillController::ApplyActivePerkSkill(const Shared<PerkModel>& perk) {
    if (!perk || !IsActiveCategory(perk->m_Category)) return;
    const bool owned = Owns(m_ListActiveSkill, perk->m_PerkName);
    HeroActiveSkill* skill = GetSkill(EnumName(perk->m_PerkName));
    if (!skill) return;

    if (!perk->m_PerkCondition.empty()) {
        // An evolved perk is taken once; offering it again neither restarts nor levels it.
        if (owned) return;
        for (const PerkType prerequisite : perk->m_PerkCondition) {
            HeroActiveSkill* replaced = GetSkill(EnumName(prerequisite));
            if (!replaced) continue;
            // Ends the old skill for good, not as a pause, so its level and perk are cleared
            // before the new one starts.
            replaced->DeactivateSkill();
            Remove(m_ActiveSkills, replaced);
        }
        const Shared<PerkModel> copy = NextLevelCopy(*perk);
        skill->m_Hero = m_Hero;
        skill->SetSkill(copy);
        m_ActiveSkills.emplace_back(skill);
        RemoveAndReplaceActivePerk(copy);
    } else if (owned) {
        skill->LevelUp();
        for (const Shared<PerkModel>& entry : m_ListActiveSkill) {
            // The list entry follows the level that the skill really reached. At the last stat row
            // LevelUp changes nothing, so the entry stays put too.
            if (entry->m_PerkName == perk->m_PerkName && !entry->m_NameCode.empty())
                entry->currentStacking = skill->m_Level;
        }
        return;
    } else {
        // Weapons and active skills share this limit: with a limit of 6 and 6 entries, a seventh
        // perk is dropped. The evolving path above skips the test because it puts its perk in the
        // place of an old one.
        if (m_Hero && static_cast<int>(m_ListActiveSkill.size()) >= m_Hero->m_SkillLimit) return;
        const Shared<PerkModel> copy = NextLevelCopy(*perk);
        m_ListActiveSkill.push_back(copy);
        m_ActiveSkills.emplace_back(skill);
        skill->m_Hero = m_Hero;
        skill->SetSkill(copy);
    }
    if (perk->m_Category == PerkCategory::Weapon) m_WeaponSkill = skill;
}

// Swaps the perk copies after an evolution. If the conditions are A and B, both active, A's entry
// becomes the new perk and B's is erased, so the list gets one shorter and the new perk keeps A's
// position.
void HeroSkillController::RemoveAndReplaceActivePerk(const Shared<PerkModel>& newPerk) {
    if (newPerk->m_PerkCondition.empty()) return;
    ChangeCameraIfEvolve();
    const PerkList& all = RunField::State().m_ListAllPerks;
    std::vector<PerkType> required;
    for (const PerkType prerequisite : newPerk->m_PerkCondition) {
        const auto record = std::ranges::find_if(
            all, [prerequisite](const Shared<PerkModel>& row) { return row->m_PerkName == prerequisite; });
        // Passive prerequisites are left out and keep their entry. With a passive first and a
        // weapon second, the weapon becomes required[0] and is the one replaced.
        if (record != all.end() && IsActiveCategory((*record)->m_Category)) required.push_back(prerequisite);
    }
    for (size_t i = 0; i < required.size(); ++i) {
        const auto entry = std::ranges::find_if(m_ListActiveSkill, [&](const Shared<PerkModel>& owned) {
            return owned->m_PerkName == required[i] && IsActiveCategory(owned->m_Category);
        });
        if (entry == m_ListActiveSkill.end()) continue;
        if (i == 0) {
            *entry = newPerk;
        } else {
            m_ListActiveSkill.erase(entry);
        }
    }
}

void HeroSkillController::ChangeCameraIfEvolve() {
    RunState& run = RunField::State();
    // Only the first evolution of a run widens the view; later ones leave the camera alone.
    if (run.m_EvolvedSkill) return;
    run.m_EvolvedSkill = true;
    const GameConfigManager& config = GameConfigManager::getInstance();
    const RunScene* scene = RunField::Scene();
    // Stored before the camera is looked up, so the run keeps the new width even if there is no
    // camera yet.
    RunField::SetCameraWidth(scene && scene->m_IsFightingBoss ? config.CF_CAM_WIDTH_BOSS_WAVE_WITH_MAX
                                                              : config.CF_CAM_WIDTH_NORMAL_WAVE_WITH_MAX);
    GameCameraController* camera = RunField::Camera();
    if (!camera) return;
    // Works on a copy of the current properties, so that everything but the width is handed back
    // unchanged.
    CameraProperty props = camera->m_CamProps;
    props.m_CameraWidth = RunField::CameraWidth();
    camera->SetCameraProperties(props, false, 0);
}

// A supply is applied on the spot and never listed, so it can be taken again and uses no slot. A
// passive skill is listed and gains one level per call, up to its total.
void HeroSkillController::ApplyPassivePerk(const Shared<PerkModel>& perk) {
    if (!perk) return;
    // The index is the level minus 1. A stat whose value list is too short for that level adds
    // nothing, while the others still count.
    const auto apply = [this, &perk](int index, bool firstStatOnly) {
        if (!perk->m_PassivePerkStats) return;
        for (const PassivePerkStat& stat : perk->m_PassivePerkStats->m_Stats) {
            if (index < static_cast<int>(stat.m_ListSupportValue.size())) {
                ApplyPerkHeroStats(stat.m_SupportType, stat.m_ListSupportValue[index]);
            }
            if (firstStatOnly) return;
        }
    };
    if (perk->m_Category == PerkCategory::Supply) {
        apply(0, true);
        return;
    }
    if (perk->m_Category != PerkCategory::PassiveSkill) return;
    const auto owned = std::ranges::find_if(m_ListPassiveSkill, [&](const Shared<PerkModel>& entry) {
        return entry->m_PerkName == perk->m_PerkName && !entry->m_NameCode.empty();
    });
    if (owned != m_ListPassiveSkill.end()) {
        PerkModel& entry = **owned;
        // A perk without a stat block has a total of 0, so taking it again ends at the next line.
        const int total = entry.m_PassivePerkStats ? entry.m_PassivePerkStats->totalLevel : 0;
        if (entry.currentStacking >= total) return;
        entry.currentStacking = std::clamp(entry.currentStacking + 1, 0, total);
        // Each level adds its own value on top of the earlier ones: with values 0.1, 0.1 and 0.2,
        // reaching level 3 adds 0.2, for 0.4 in all.
        apply(entry.currentStacking - 1, false);
        return;
    }
    if (m_Hero && static_cast<int>(m_ListPassiveSkill.size()) >= m_Hero->m_SkillLimit) return;
    m_ListPassiveSkill.push_back(NextLevelCopy(*perk));
    apply(0, false);
}

// Adds one gain to the live model, or for maximum health to the base model as well. Where a
// derived figure depends on the stat, its Calc call has to follow the change, or the hero would go
// on with the old figure.
void HeroSkillController::ApplyPerkHeroStats(PerkStatSupport kind, float value) {
    if (!m_Hero) return;
    HeroController& hero = *m_Hero;
    HeroModel& live = *hero.m_HeroDataCurrent;
    HeroModel& base = *hero.m_HeroData;
    // Used for maximum health and move speed only, where a negative value counts as 0; the other
    // kinds take the value as it comes.
    const float gain = std::max(value, 0.0f);
    switch (kind) {
        case PerkStatSupport::bonus_exp:
            live.m_Stat_BonusEXP += value;
            break;
        case PerkStatSupport::bonus_atk:
            // A share of the base, so gains do not compound: base 100 and two gains of 0.1 add 10
            // each time.
            live.m_Dmg += base.m_Dmg * value;
            hero.CalcATKStat();
            break;
        case PerkStatSupport::bonus_range:
            live.m_Stat_BonusBulletRange += value;
            ResizeRangeSkills();
            break;
        case PerkStatSupport::bonus_duration:
            live.m_Stat_ExtendedDuration += value;
            break;
        case PerkStatSupport::hp_max: {
            const float oldMax = base.m_HP;
            base.m_HP += gain * hero.m_OriginalHP;
            // Keeps the share of health. At 50 of 100, a gain of 0.2 on an original 100 lifts the
            // maximum to 120 and the current health to 60. The test avoids dividing by zero.
            if (oldMax > 0) live.m_HP = live.m_HP / oldMax * base.m_HP;
            hero.UpdateHP(false);
            hero.CalcMovingSpeed();
            hero.CalcATKStat();
            break;
        }
        case PerkStatSupport::bonus_regen:
            live.m_Stat_BonusRegen += value;
            // Starts regeneration once; further gains only raise the stat. With an inactive hero
            // the flag stays false, so a later gain can still start it.
            if (!m_IsRegenerating && hero.IS_ACTIVE) {
                hero.StartRegenerate();
                m_IsRegenerating = true;
            }
            break;
        case PerkStatSupport::bonus_speed:
            live.m_MoveSpeed += gain * base.m_MoveSpeed;
            hero.CalcMovingSpeed();
            break;
        case PerkStatSupport::cooldown_reduction:
            live.m_Stat_CooldownReductionPerk += value;
            break;
        case PerkStatSupport::bonus_gold:
            live.m_Stat_BonusGold += value;
            break;
        case PerkStatSupport::damage_reduction:
            live.m_Stat_ReduceDmgAllPerk += value;
            break;
        case PerkStatSupport::bullet_speed:
            live.m_Stat_BonusBulletSpeed += value;
            break;
        case PerkStatSupport::magnet_range:
            live.m_Stat_BonusMagnetRange += value;
            hero.CalcMagnetRange();
            break;
        case PerkStatSupport::add_gold:
            RunField::State().CollectCoin(value);
            break;
        case PerkStatSupport::regenerate:
            SoundConfig::getInstance().PlaySoundHealingPotion();
            hero.HealHeroRatio(value, true);
            break;
        case PerkStatSupport::bonus_dmg:
            live.m_BonusDmg += value;
            hero.CalcATKStat();
            break;
        case PerkStatSupport::atk_speed:
            live.m_Stat_CooldownReduction += value;
            break;
        case PerkStatSupport::ice_bonus_dmg:
        case PerkStatSupport::none:
            break;
    }
}

void HeroSkillController::ResizeRangeSkills() {
    // The rolling rocks take the new size at once; the sweep of magic keeps its own until its next level.
    for (const PerkType rock : {PerkType::MassiveRock, PerkType::ThornBall}) {
        auto* skill = dynamic_cast<MassiveRockSkill*>(GetSkill(EnumName(rock)));
        if (skill && Owns(m_ListActiveSkill, rock)) skill->Rescale();
    }
    // The red chopper's ring takes the new range at once, also while it reloads; the plain axe waits for its next.
    auto* chopper = dynamic_cast<AxeSkill*>(GetSkill(EnumName(PerkType::RedChopper)));
    // m_Active keeps a paused chopper from putting out a ring while its skill is hidden.
    if (chopper && chopper->m_Active && Owns(m_ListActiveSkill, PerkType::RedChopper)) {
        chopper->ForceStopAxe();
        chopper->CreateAxe();
    }
}

void HeroSkillController::ApplyEquipmentPerkSkill(EquipmentPerkSkill kind) {
    const Shared<PerkModel> perk = DBHelper::GetPerkModelByPerkNameType(kind);
    if (!perk || !perk->m_IsFromEquipment) return;
    // The registry is keyed by PerkType names and this lookup uses an EquipmentPerkSkill name, so
    // both enums must spell a perk alike for it to be found.
    auto* skill = dynamic_cast<HeroEquipmentPerkSkill*>(GetSkill(EnumName(kind)));
    // Two pieces of gear with the same perk give one skill; the second neither adds to it nor
    // restarts it.
    if (!skill || Holds(m_EquipmentPerkSkills, skill)) return;
    skill->SetSkill(perk->Clone());
    m_EquipmentPerkSkills.emplace_back(skill);
}

// Sets up the hero's own skills from its record. Active ones get a skill object, and the passive
// values of both kinds are added for all levels reached. A repeated call lists no skill twice but
// adds the passive values again.
void HeroSkillController::ApplyHeroUniqueSkills() {
    if (!m_Hero || !m_Hero->m_HeroData) return;
    for (const HeroSkillNameLevel& entry : m_Hero->m_HeroData->m_HeroSkills) {
        const Shared<PerkModel> record = DBHelper::GetPerkModelByPerkNameType(entry.skillName);
        if (!record) continue;
        const Shared<PerkModel> perk = record->Clone();
        if (perk->m_Category == PerkCategory::ActiveSkill) {
            // An active one without its object on the hero brings nothing, its passives neither.
            auto* skill = dynamic_cast<HeroUniqueSkill*>(GetSkill(EnumName(entry.skillName)));
            if (!skill) continue;
            skill->m_Hero = m_Hero;
            // Level 0 still gives a skill at level 1, though the passive values below need a real
            // level of at least 1.
            skill->SetSkill(perk, std::max(entry.skillLevel, 1));
            if (!Holds(m_UniqueSkills, skill)) m_UniqueSkills.emplace_back(skill);
        }
        if (perk->m_PassivePerkStats && entry.skillLevel >= 1) {
            const int levels = std::min(entry.skillLevel, perk->m_PassivePerkStats->totalLevel);
            for (const PassivePerkStat& stat : perk->m_PassivePerkStats->m_Stats) {
                // The levels are caught up in one go: level 3 adds the values at 0, 1 and 2. A
                // shorter value list ends the loop early.
                for (int i = 0; i < levels && i < static_cast<int>(stat.m_ListSupportValue.size()); ++i) {
                    ApplyPerkHeroStats(stat.m_SupportType, stat.m_ListSupportValue[i]);
                }
            }
        }
    }
}

// Visits active, then equipment, then unique skills. The weapon is among the active ones, so
// m_WeaponSkill needs no visit of its own.
template <class Visit>
void HeroSkillController::ForEachInUse(Visit visit) {
    // Copies: a skill's own hooks may change the lists.
    for (const Ref<HeroActiveSkill> skill : std::vector(m_ActiveSkills)) {
        if (skill) visit(*skill);
    }
    for (const Ref<HeroEquipmentPerkSkill> skill : std::vector(m_EquipmentPerkSkills)) {
        if (skill) visit(*skill);
    }
    for (const Ref<HeroUniqueSkill> skill : std::vector(m_UniqueSkills)) {
        if (skill) visit(*skill);
    }
}

// Resumes what DeactiveSkill paused, with level and cooldown as they were. A skill that has left
// the lists, such as a disarmed weapon, stays off.
void HeroSkillController::ReActivateSkill() {
    ForEachInUse([](HeroActiveSkill& skill) { skill.ActivateSkill(); });
}

void HeroSkillController::DeactiveSkill() {
    ForEachInUse([](HeroActiveSkill& skill) { skill.DeactiveSkill(); });
}

void HeroSkillController::DeactiveAllSkill() {
    for (const Ref<HeroActiveSkill>& skill : GetNode().GetAllInChildren<HeroActiveSkill>(Inactive::Include)) {
        // Only a skill whose node is switched on goes through its shutdown; the rest are just kept
        // off.
        if (skill->GetNode().IsActiveSelf()) skill->DeactivateSkill();
        skill->SetActive(false);
    }
}

void HeroSkillController::Disarm() {
    // Has to come before DeactivateSkill below, which clears m_SkillData: after that the test
    // would no longer recognise the weapon, and it would stay listed and be woken by
    // ReActivateSkill.
    std::erase_if(m_ActiveSkills, [](const Ref<HeroActiveSkill>& skill) {
        return skill && skill->m_SkillData && skill->m_SkillData->m_Category == PerkCategory::Weapon;
    });
    if (m_WeaponSkill) m_WeaponSkill->DeactivateSkill();
    m_WeaponSkill = {};
    // Dropping the perk copy too frees its slot under the skill limit and lets the same weapon be
    // taken again as new, from level 1.
    std::erase_if(m_ListActiveSkill,
                  [](const Shared<PerkModel>& perk) { return perk->m_Category == PerkCategory::Weapon; });
}
