#include "rules/heroes/hero_gear.h"

#include "data/catalogue/equipment/player_equipment.h"

namespace HeroUtils {

namespace {

std::vector<Shared<EquipmentModel>> Owned(bool getPerkStat, bool worn) {
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    std::vector<Shared<EquipmentModel>> items = DBHelper::GetListPlayerEquipmentItems(getPerkStat);
    std::erase_if(items, [&](const auto& item) { return !item || IsEquipped(item->m_Uid, *loadout) != worn; });
    return items;
}

}  // namespace

bool IsEquipped(std::string_view uid, const DBPlayerEquipment& loadout) {
    for (const EquipmentSlot slot : kGearSlots) {
        if (loadout.GetItem(slot) == uid) return true;
    }
    return false;
}

std::vector<Shared<EquipmentModel>> GetListEquipments() {
    std::vector<Shared<EquipmentModel>> items = Owned(true, false);
    for (const auto& item : items) item->Normalize();
    return items;
}

std::vector<Shared<EquipmentModel>> GetListEquipments(bool getPerkStat) {
    return Owned(getPerkStat, false);
}

std::vector<Shared<EquipmentModel>> GetListEquipedEquipments() {
    return Owned(false, true);
}

std::vector<Shared<EquipmentModel>> GetListAlllEquipments() {
    std::vector<Shared<EquipmentModel>> items = DBHelper::GetListPlayerEquipmentItems(true);
    std::erase(items, nullptr);
    return items;
}

}  // namespace HeroUtils
