#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class HeroController;
class HeroSkillController;
struct PerkModel;
struct WeaponModel;

// Behaviours that a test scene sets beside its hero: the names of every configured perk or weapon, for a tester to
// pick from, and the game's time scale.

// Each time it is switched on: every perk of the trial perk files, in load order.
class TestPerk : public Component {
public:
    void OnEnable() override { LoadData(); }
    void LoadData();
    static std::vector<Shared<PerkModel>> GetAllConfigPerks();

    std::vector<std::string> m_ListPerk;
    Ref<HeroController> m_Hero;
    Ref<HeroSkillController> m_HeroSkillController;
};

// Each time it is switched on: every configured weapon, and the hero's weapon in hand.
class TestWeapon : public Component {
public:
    void OnEnable() override { LoadData(); }
    void LoadData();

    std::vector<std::string> m_ListWeapons;
    std::vector<std::string> m_ListWeaponsSkin;
    Ref<HeroController> m_Hero;
    Shared<WeaponModel> m_CurWeapon;
};

// The hero and its skills, for a scene that tries gear perks by hand.
class TestEquipmentPerk : public Component {
public:
    Ref<HeroController> m_Hero;
    Ref<HeroSkillController> m_HeroSkillController;
};

// Starts at the game's time scale; SetupTimeScale applies its own.
class TestTimeScale : public Component {
public:
    void OnCreate() override { m_TimeScale = Time::Scale(); }
    void SetupTimeScale();

    float m_TimeScale = 1;
};
