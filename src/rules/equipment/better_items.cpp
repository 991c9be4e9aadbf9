/*
 * Decides whether an item deserves a "better than worn" or "can be raised" badge. Gear and stones
 * both come down to one comparison per slot, made by checkCanEquip, and the CanEquipEquipment
 * overloads choose which slots to try. The loadout holds only uids, so each filled slot is
 * resolved to its stored item before comparing. CanUpgradeEquipment takes a separate path and asks
 * the upgrade requirement of the worn items.
 */
#include "rules/equipment/better_items.h"

#include <span>

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/save/game_data.h"
#include "rules/equipment/upgrade_requirement.h"
#include "rules/heroes/hero_gear.h"

namespace EquipmentUtils {

namespace {

constexpr EquipmentSlot kAttackStoneSlots[] = {EquipmentSlot::atk_alchemy_1, EquipmentSlot::atk_alchemy_2,
                                               EquipmentSlot::atk_alchemy_3};
constexpr EquipmentSlot kHealthStoneSlots[] = {EquipmentSlot::hp_alchemy_1, EquipmentSlot::hp_alchemy_2,
                                               EquipmentSlot::hp_alchemy_3};

// The spans point at the constant arrays above, so they stay valid after the return. Any other
// type gets an empty span, and StoneFits then answers false.
std::span<const EquipmentSlot> SlotsOf(const AlchemyStoneModel& stone) {
    if (stone.m_EquipType == EquipmentType::atk_alchemy_stone) return kAttackStoneSlots;
    if (stone.m_EquipType == EquipmentType::hp_alchemy_stone) return kHealthStoneSlots;
    return {};
}

// An empty slot, or one whose item is gone, takes anything; else only a better item of the same kind.
template <class Item>
bool Beats(const Item* candidate, const Shared<Item>& slotted, bool sameKind) {
    if (!candidate) return false;
    if (!slotted) return true;
    // Rarity must be strictly higher: against a slotted rarity of 3, a candidate of 3 loses and
    // one of 4 wins.
    return sameKind && slotted->m_Uid != candidate->m_Uid && slotted->m_Rarity < candidate->m_Rarity;
}

bool StoneFits(const AlchemyStoneModel& stone, const DBPlayerEquipment& loadout, bool keepToItsKind) {
    // -1 means no restriction. Otherwise only the socket that holds this name code is tried, and
    // the others are skipped even when they are empty.
    const int worn = keepToItsKind ? DBHelper::CheckAlchemyNamecodeEquipped(stone.m_NameCode) : -1;
    for (const EquipmentSlot slot : SlotsOf(stone)) {
        if (worn != -1 && static_cast<int>(slot) != worn) continue;
        if (checkCanEquip(&stone, slot, loadout)) return true;
    }
    return false;
}

}  // namespace

bool checkCanEquip(const EquipmentModel* item, EquipmentSlot slot, const DBPlayerEquipment& loadout) {
    if (!item) return false;
    const std::string uid = loadout.GetItem(slot);
    if (uid.empty()) return true;
    const Shared<EquipmentModel> slotted = DBHelper::GetPlayerEquipmentItemByUid(uid);
    // The null test has to stay in this argument, because it is evaluated before Beats gets to
    // look at slotted.
    return Beats(item, slotted, slotted && slotted->m_Type == item->m_Type);
}

bool checkCanEquip(const AlchemyStoneModel* stone, EquipmentSlot slot, const DBPlayerEquipment& loadout) {
    if (!stone) return false;
    const std::string uid = loadout.GetItem(slot);
    if (uid.empty()) return true;
    const Shared<AlchemyStoneModel> slotted = DBHelper::GetPlayerAlchemyItemByUid(uid);
    return Beats(stone, slotted, slotted && slotted->m_EquipType == stone->m_EquipType);
}

bool CanEquipEquipment(const EquipmentModel& item, const DBPlayerEquipment& loadout) {
    // The cast works because gear types share their numbers with gear slots. The search rejects a
    // type that names no gear slot before any slot is read.
    const auto slot = static_cast<EquipmentSlot>(item.m_Type);
    return std::ranges::find(kGearSlots, slot) != std::end(kGearSlots) && checkCanEquip(&item, slot, loadout);
}

bool CanEquipEquipment(const EquipmentModel& item) {
    return CanEquipEquipment(item, *DBHelper::GetPlayerEquipment());
}

bool CanEquipEquipment(const AlchemyStoneModel& stone, const DBPlayerEquipment& loadout) {
    return StoneFits(stone, loadout, true);
}

// Without the kind restriction, every socket of the stone's type is a candidate, even if the same
// name code is already worn.
bool CanEquipEquipment(const AlchemyStoneModel& stone) {
    return StoneFits(stone, *DBHelper::GetPlayerEquipment(), false);
}

bool CanEquipSome() {
    // Read once and shared by all items, where the overload without a loadout would fetch it again
    // for each.
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    return std::ranges::any_of(HeroUtils::GetListEquipments(false),
                               [&](const auto& item) { return CanEquipEquipment(*item, *loadout); });
}

bool CanUpgradeEquipment() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return false;
    // Stops at the first item that can be raised, so the requirement of later items is not
    // computed.
    return std::ranges::any_of(HeroUtils::GetListEquipedEquipments(), [&](const auto& item) {
        const UpgradeEquipmentRequire require =
            GetUpgradeValue(*gameData, *item, *DBHelper::GetEquipmentUpgradeByLevel(item->m_Level));
        return require.can_upgrade || require.can_free_ad_upgrade;
    });
}

bool CanShowNew(const EquipmentModel& item) {
    return item.m_OnNew;
}

Shared<DBEquipment> IsEquipment(const std::string& nameCode) {
    for (const auto& row : DBHelper::GetListEquipment()) {
        if (row->name_code == nameCode) return row;
    }
    return nullptr;
}

}  // namespace EquipmentUtils
