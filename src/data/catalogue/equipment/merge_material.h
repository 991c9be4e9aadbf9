#pragma once

#include <string>
#include <string_view>

#include "data/enums/equipment_type.h"

// A merge material is an owned item without a catalogue row: its name code, such as "merge_material_boots", says all.
namespace EquipmentUtils {

bool IsMergeMaterial(std::string_view nameCode);
std::string CreateMergeMaterialNameCode(EquipmentType type);
// 0 when the name code names no slot.
EquipmentType GetMergeMaterialSlotType(std::string_view nameCode);

}  // namespace EquipmentUtils
