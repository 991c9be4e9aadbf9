/*
 * Reads and writes the loadout by slot number, by mapping each slot to the text field that holds
 * its uid.
 */
#include "data/catalogue/equipment/db_player_equipment.h"

#include <algorithm>
#include <array>

namespace {

std::string DBPlayerEquipment::* FieldOf(EquipmentSlot slot) {
    using L = DBPlayerEquipment;
    // The order must follow the numbering of EquipmentSlot, which starts at 1 for the first field.
    constexpr std::array kFields{&L::weapon,        &L::helmet,       &L::gloves,        &L::armor,
                                 &L::belt,          &L::boots,        &L::atk_alchemy_1, &L::atk_alchemy_2,
                                 &L::atk_alchemy_3, &L::hp_alchemy_1, &L::hp_alchemy_2,  &L::hp_alchemy_3};
    // Slot 0 wraps round to a huge index, so the one test below rejects it as well. Slot 12 gives
    // index 11, hp_alchemy_3; slot 13 gives 12 and so null.
    const size_t index = static_cast<size_t>(slot) - 1;
    return index < kFields.size() ? kFields[index] : nullptr;
}

}  // namespace

std::string DBPlayerEquipment::GetItem(EquipmentSlot slot) const {
    const auto field = FieldOf(slot);
    return field ? this->*field : "";
}

void DBPlayerEquipment::SetItem(EquipmentSlot slot, const std::string& itemUid) {
    if (const auto field = FieldOf(slot)) this->*field = itemUid;
}

int DBPlayerEquipment::CountEquippedSlots() const {
    return static_cast<int>(
        std::ranges::count_if(kGearSlots, [&](EquipmentSlot slot) { return !GetItem(slot).empty(); }));
}
