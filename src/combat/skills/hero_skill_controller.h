#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class HeroActiveSkill;
class HeroController;
class HeroEquipmentPerkSkill;
class HeroUniqueSkill;
enum class EquipmentPerkSkill;
enum class PerkStatSupport;
struct PerkModel;

// A hero's skills in a run: the registry of the skill objects under its node, keyed by the member name of their perk
// type, and the perks the hero owns. Taking a weapon or active perk sets its skill up, levels it, or, for an
// evolution, resets its prerequisites and takes the first one's place; passive and supply perks change the hero's
// stats. It also pauses and resumes every skill in use around deaths, respawns, hero switches and tutorials.
//
// It never changes the catalogue's records: every owned perk is a copy whose currentStacking is its level.
class HeroSkillController : public Component {
public:
    void OnCreate() override;

    // Collects the skill objects, hidden ones too, and returns each to idle.
    void ResetData();
    HeroActiveSkill* GetSkill(std::string_view nameCode) const;
    HeroActiveSkill* GetWeaponSkill() const { return m_WeaponSkill.Get(); }

    void ApplyActivePerkSkill(const Shared<PerkModel>& perk);
    void ApplyPassivePerk(const Shared<PerkModel>& perk);
    void ApplyEquipmentPerkSkill(EquipmentPerkSkill skill);
    void ApplyHeroUniqueSkills();
    // One level's increment of a passive stat on the hero.
    void ApplyPerkHeroStats(PerkStatSupport kind, float value);

    // Pause and resume every skill in use; DeactiveAllSkill resets every shown skill to idle.
    void ReActivateSkill();
    void DeactiveSkill();
    void DeactiveAllSkill();
    // Takes the weapon away.
    void Disarm();

    Ref<HeroController> m_Hero;
    bool m_IsRegenerating = false;
    Ref<Node> m_SkillContainer;
    Ref<HeroActiveSkill> m_WeaponSkill;
    std::map<std::string, Ref<HeroActiveSkill>, std::less<>> m_SkillDatabase;
    std::vector<Ref<HeroActiveSkill>> m_ActiveSkills;
    std::vector<Ref<HeroEquipmentPerkSkill>> m_EquipmentPerkSkills;
    std::vector<Ref<HeroUniqueSkill>> m_UniqueSkills;
    std::vector<Shared<PerkModel>> m_ListActiveSkill;
    std::vector<Shared<PerkModel>> m_ListPassiveSkill;

private:
    void RemoveAndReplaceActivePerk(const Shared<PerkModel>& newPerk);
    void ChangeCameraIfEvolve();
    void ResizeRangeSkills();
    template <class Visit>
    void ForEachInUse(Visit visit);
};
