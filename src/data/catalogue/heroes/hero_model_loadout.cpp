// What a hero wears.

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/catalogue_query.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/packaged_models.h"
#include "data/catalogue/weapons/weapons.h"
#include "data/offers/offer_trial.h"

namespace {

// Ties a slot of the loadout to the hero's field for it and to the trial's field that can replace
// it, so that loading, listing and lending all walk the same table.
struct ArmourSlot {
    EquipmentSlot slot;
    Shared<EquipmentModel> HeroModel::* worn;
    Shared<OfferTrialEquipmentDetails> OfferTrialEquipment::* lent;
};

// The order here is the order of m_ListGear.
constexpr ArmourSlot kArmourSlots[] = {
    {EquipmentSlot::helmet, &HeroModel::m_Helmet, &OfferTrialEquipment::helmet},
    {EquipmentSlot::gloves, &HeroModel::m_Gloves, &OfferTrialEquipment::gloves},
    {EquipmentSlot::armor, &HeroModel::m_Armor, &OfferTrialEquipment::armor},
    {EquipmentSlot::belt, &HeroModel::m_Belt, &OfferTrialEquipment::belt},
    {EquipmentSlot::boots, &HeroModel::m_Boots, &OfferTrialEquipment::boots},
};

struct StoneSlot {
    EquipmentSlot slot;
    Shared<AlchemyStoneModel> HeroModel::* worn;
};

// The order here is the order of m_ListAlchemyStones.
constexpr StoneSlot kStoneSlots[] = {
    {EquipmentSlot::atk_alchemy_1, &HeroModel::m_ATKAlchemyStone1},
    {EquipmentSlot::atk_alchemy_2, &HeroModel::m_ATKAlchemyStone2},
    {EquipmentSlot::atk_alchemy_3, &HeroModel::m_ATKAlchemyStone3},
    {EquipmentSlot::hp_alchemy_1, &HeroModel::m_HPAlchemyStone1},
    {EquipmentSlot::hp_alchemy_2, &HeroModel::m_HPAlchemyStone2},
    {EquipmentSlot::hp_alchemy_3, &HeroModel::m_HPAlchemyStone3},
};

Shared<WeaponModel> AsWeapon(const Shared<EquipmentModel>& item) {
    return item ? DBHelper::GetWeaponFromEquipment(*item) : nullptr;
}

}  // namespace

void HeroModel::ReloadHeroEquipment() {
    m_PlayerEquipment = DBHelper::GetPlayerEquipment();
}

// Overwrites all slots whatever m_ForceEquipment says; CalcStats is what checks that flag before
// choosing this path.
void HeroModel::LoadEquipments() {
    ReloadHeroEquipment();
    // While the hero is locked, the items in the player's loadout are never asked for.
    const auto uidIn = [&](EquipmentSlot slot) { return m_IsUnlock ? m_PlayerEquipment->GetItem(slot) : ""; };
    m_Weapon = AsWeapon(DBHelper::GetPlayerEquipmentItemByUid(uidIn(EquipmentSlot::weapon)));
    for (const ArmourSlot& armour : kArmourSlots)
        this->*armour.worn = DBHelper::GetPlayerEquipmentItemByUid(uidIn(armour.slot));
    for (const StoneSlot& stone : kStoneSlots)
        this->*stone.worn = DBHelper::GetPlayerAlchemyItemByUid(uidIn(stone.slot));
    // Comes last because it builds the lists from the slots just filled, and gives the hero its
    // own weapon if that slot stayed empty.
    LoadEquipmentsForce();
}

// Needed after any direct change to a slot, since armour and stones count towards the stats
// through the lists, not through the slots.
void HeroModel::LoadEquipmentsForce() {
    using namespace Catalogue;
    if (!m_Weapon) m_Weapon = GameUtils::LoadHeroOwnWeapon(m_NameCode);
    m_ListGear = WithoutNulls(BuildEach(kArmourSlots, [&](const ArmourSlot& armour) { return this->*armour.worn; }));
    m_ListAlchemyStones =
        WithoutNulls(BuildEach(kStoneSlots, [&](const StoneSlot& stone) { return this->*stone.worn; }));
}

// Changes the slots only. The lists still show the player's own gear until CalcStats, seeing the
// flag set here, rebuilds them.
void HeroModel::LoadTrialEquipment(const OfferTrialEquipment& equipments, const std::string& playerUID) {
    // Without this, the next CalcStats would load the player's loadout again and the borrowed
    // pieces would be lost.
    m_ForceEquipment = true;
    LoadEquipments();

    // No worn piece can be above the best owned one, so that alone sets the floor.
    const int playerLevel = std::max(DBHelper::GetHighestLevelEquipment(), 1);
    // The higher level wins: with a best item of 12, a piece with min_level 20 comes at 20 and one
    // with min_level 5 at 12.
    const auto borrow = [&](const OfferTrialEquipmentDetails& piece) {
        return DBHelper::GetFakeEquipment(piece.equip_name_code, piece.rarity, std::max(playerLevel, piece.min_level),
                                          playerUID);
    };
    // If the weapon cannot be made, the one already worn stays.
    if (equipments.weapon)
        if (const auto item = borrow(*equipments.weapon)) m_Weapon = AsWeapon(item);
    for (const ArmourSlot& armour : kArmourSlots)
        if (const auto& piece = equipments.*armour.lent) this->*armour.worn = borrow(*piece);
}
