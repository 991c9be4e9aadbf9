#pragma once

#include <optional>
#include <string>

#include "engine/core/shared.h"

struct DBEquipmentUpgrade;
struct DBGameData;
struct EquipmentModel;

// What raising an item a level costs and whether the player can pay it, computed just before the upgrade and trusted by
// it. The upgrade itself is in equipment_rules.h.
struct UpgradeEquipmentRequire {
    bool can_upgrade = false;
    bool enough_material = false;
    int need_material = 0;
    int current_material = 0;
    int error_code = 0;  // 0 also when only material is short
    int gold_need = 0;
    int ruby_need = 0;
    std::string material_type;  // the slot's material: "weapon", "helmet", ...
    bool can_free_ad_upgrade = false;
    // The run of levels that the player can pay now, and what it costs in all.
    int maxlevelup = 0;
    int max_need_material = 0;
    int max_need_gold = 0;
    int max_need_ruby = 0;
};

namespace EquipmentUtils {

// Common 10, UnCommon 20, ... Exalted 120.
int GetEquipmentMaxLevel(const EquipmentModel& item);

// Asking may put the free ad upgrade on offer: a badge check does so too, and whoever saves next stores it.
UpgradeEquipmentRequire GetUpgradeValue(const DBGameData& gameData, const EquipmentModel& item,
                                        const DBEquipmentUpgrade& row);
// With the player's save and the row of the item's level. Nothing without a save.
std::optional<UpgradeEquipmentRequire> GetUpgradeValue(const EquipmentModel& item);

}  // namespace EquipmentUtils
