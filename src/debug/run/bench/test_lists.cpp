/*
 * Fills the test scene's lists with the names of the configured perks and weapons, each time their
 * component is switched on, and applies the chosen time scale. Both lists need a hero, set in the
 * scene or found on the same node.
 */
#include "debug/run/bench/test_lists.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/catalogue/weapons/weapons.h"

namespace {

// The hero set in the scene, else the one on the same node.
HeroController* HeroOf(Component& owner, Ref<HeroController>& hero) {
    if (!hero) hero = owner.GetNode().Get<HeroController>();
    return hero.Get();
}

}  // namespace

void TestPerk::LoadData() {
    // Emptied before the hero is looked for, so a missing hero leaves no old names, and switching
    // on again does not list them twice.
    m_ListPerk.clear();
    if (!HeroOf(*this, m_Hero)) return;
    for (const Shared<PerkModel>& perk : GetAllConfigPerks()) m_ListPerk.push_back(EnumName(perk->m_PerkName));
}

std::vector<Shared<PerkModel>> TestPerk::GetAllConfigPerks() {
    return DBHelper::GetAllConfigLocalPerks();
}

void TestWeapon::LoadData() {
    m_ListWeapons.clear();
    m_ListWeaponsSkin.clear();
    HeroController* hero = HeroOf(*this, m_Hero);
    if (!hero) return;
    for (const Shared<WeaponModel>& weapon : DBHelper::GetAllConfigWeaponModels())
        m_ListWeapons.push_back(weapon->m_NameCode);
    m_CurWeapon = hero->m_CurrentWeapon;
}

void TestTimeScale::SetupTimeScale() {
    Time::SetScale(m_TimeScale);
}
