/*
 * Swaps the hero's weapon for the picked one, by a table that leads from a perk to a weapon type
 * and a pose. A pick first drops the weapon perks from the run's list, then renames the weapon of
 * the run's hero model and rearms the hero in play. PopupPerk applies the pick last, so that the
 * erase cannot take away what the pick adds.
 */
#include "debug/run/popup_test_weapon.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/enums/perk_type.h"
#include "data/enums/weapon_type.h"
#include "run/core/in_game_manager.h"
#include "run/popups/perks/item_perk.h"
#include "run/state/game_data_manager.h"

namespace {

struct WeaponRow {
    // A base perk and its evolution share a row when the weapon and the pose stay the same.
    // FrostStaff and BlizzardSummoner need two rows: both hold the frost staff, the first as gun2,
    // the second as gun1.
    std::vector<PerkType> perks;
    WeaponType weapon;
    WeaponPoseType pose;
};

// Each weapon with the perks that arm it: its base perk and its evolution.
const std::vector<WeaponRow>& WeaponRows() {
    using P = PerkType;
    using W = WeaponType;
    using Pose = WeaponPoseType;
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<WeaponRow> rows = {
        {{P::OldSword, P::AmethystBlade}, W::OldSword, Pose::melee_1},
        {{P::SwordOfLight, P::BlessedBlade}, W::SwordOfLight, Pose::melee_1},
        {{P::IronMace, P::LethalSwing}, W::IronMace, Pose::melee_2},
        {{P::MagicStaff, P::StaffOfDoom}, W::MagicStaff, Pose::gun2},
        {{P::ShadowBlade, P::SoulEdge}, W::ShadowBlade, Pose::melee_3},
        {{P::DemonScythe, P::SoulReaver}, W::DemonScythe, Pose::melee_2},
        {{P::PumpkinBomb, P::SuperHellPumpkinBomb}, W::PumpkinBomb, Pose::melee_2},
        {{P::FrostStaff}, W::FrostStaff, Pose::gun2},
        {{P::BlizzardSummoner}, W::FrostStaff, Pose::gun1},
        {{P::CandyFrenzy, P::SugarRush}, W::CandyFrenzy, Pose::gun1},
        {{P::DragonBuster, P::BreathOfDragon}, W::DragonBuster, Pose::gun1},
        {{P::Firecracker, P::EndlessExplosion}, W::Firecracker, Pose::gun1},
    };
    return rows;
}

}  // namespace

// The first row that lists the perk wins: SoulReaver stands in the row of DemonScythe and gives
// that weapon with melee_2.
std::pair<WeaponType, WeaponPoseType> PopupTestWeapon::WeaponFor(PerkType perk) {
    for (const WeaponRow& row : WeaponRows())
        if (std::ranges::find(row.perks, perk) != row.perks.end()) return {row.weapon, row.pose};
    return {WeaponType::Crossbow, WeaponPoseType::gun1};
}

PerkList PopupTestWeapon::ListedPerks() const {
    return GameDataManager::GetAllWeaponPerk();
}

void PopupTestWeapon::OnApplyItemPerk(ItemPerk& itemPerk) {
    // A handle of its own keeps the picked model alive while the run's list is erased.
    const Shared<PerkModel> picked = itemPerk.m_PerkData;
    if (!picked) return;
    GameDataManager& run = GameDataManager::getInstance();
    std::erase_if(run.m_ListPerks,
                  [](const Shared<PerkModel>& perk) { return perk->m_Category == PerkCategory::Weapon; });
    // This model takes the name of the perk, the hero in play below that of the weapon type:
    // SoulReaver here, DemonScythe there.
    if (run.m_CurHero && run.m_CurHero->m_Weapon) run.m_CurHero->m_Weapon->m_NameCode = EnumName(picked->m_PerkName);

    if (HeroController* hero = InGameManager::getInstance().m_Hero.Get()) {
        const auto [weapon, pose] = WeaponFor(picked->m_PerkName);
        if (hero->m_HeroDataCurrent) {
            // A reference, so that a model made for an empty hand lands in the hero's data.
            Shared<WeaponModel>& held = hero->m_HeroDataCurrent->m_Weapon;
            if (!held) held = MakeShared<WeaponModel>();
            held->m_NameCode = EnumName(weapon);
            held->m_Pose = pose;
        }
        // Only after the name and the pose are set, since the hero rebuilds its weapon from them.
        hero->UpdateWeapon();
        if (hero->m_SkillsController) hero->m_SkillsController->Disarm();
    }
    PopupPerk::OnApplyItemPerk(itemPerk);
}
