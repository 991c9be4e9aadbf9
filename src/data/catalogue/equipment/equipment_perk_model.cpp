/*
 * Parses the catalogue's perk texts into models, step by step, and picks the one that belongs to a
 * rarity.
 */
#include "data/catalogue/equipment/equipment_perk_model.h"

#include "foundation/util/string_utils.h"

Shared<EquipmentPerkModel> EquipmentPerkModel::GetPerkModel(std::string_view text) {
    if (text.empty()) return nullptr;
    const auto pieces = StringUtils::Split(text, ':');
    const float value = pieces.size() > 1 ? StringUtils::TryParseFloat(pieces[1]).value_or(0) : 0;
    return ShareCopy(EquipmentPerkModel{pieces[0], value});
}

Shared<ListEquipmentPerkModel> EquipmentPerkModel::GetListEquipmentPerkModel(const Shared<DBEquipmentPerk>& perks) {
    if (!perks) return nullptr;
    auto list = MakeShared<ListEquipmentPerkModel>();
    for (int step = 0; step < DBEquipmentPerk::kStepCount; ++step) {
        const auto perk = GetPerkModel(perks->AtStep(step));
        // A step whose text is empty or gives no name stays null in the list.
        if (perk && !perk->namecode.empty()) list->AtStep(step) = perk;
    }
    return list;
}

Shared<EquipmentPerkModel> ListEquipmentPerkModel::GetEquipmentPerkModelByRarity(ItemRarity rarity) const {
    const int step = static_cast<int>(rarity);
    // Only a rarity outside 0 to 10 falls back to the common perk; a step in range without a perk
    // gives null.
    return step >= 0 && step < kStepCount ? AtStep(step) : common_perk;
}
