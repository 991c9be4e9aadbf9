/*
 * Recognises, writes and reads the name codes of merge materials, which carry their slot type as
 * text.
 */
#include "data/catalogue/equipment/merge_material.h"

#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "foundation/util/string_utils.h"

// The marker may stand anywhere in the name code, not just at its start.
bool EquipmentUtils::IsMergeMaterial(std::string_view nameCode) {
    return nameCode.find("merge_material") != std::string_view::npos;
}

std::string EquipmentUtils::CreateMergeMaterialNameCode(EquipmentType type) {
    return "merge_material_" + EnumName(type);
}

EquipmentType EquipmentUtils::GetMergeMaterialSlotType(std::string_view nameCode) {
    // "merge_material_boots" is cut to "boots", which is then parsed as an enum name.
    return ParseEnum<EquipmentType>(StringUtils::Replace(nameCode, "merge_material_", "")).value_or(EquipmentType{});
}

bool DBPlayerEquipmentItem::IsMergeMaterial() const {
    return EquipmentUtils::IsMergeMaterial(e_name_code);
}
