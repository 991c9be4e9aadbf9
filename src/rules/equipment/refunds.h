#pragma once

#include "engine/core/shared.h"
#include "engine/reflect/enum.h"

struct EquipmentModel;
struct OfferData;

// What the player gets back for an item: scrapped, taken back to level 1, or traded for a lower rarity and merge
// materials. Only the gold and material of its levels come back, at a configured rate; rubies never do.
namespace EquipmentUtils {

GV_ENUM(ScrapType, scrap, leveldown, downgrade);

struct LevelDownEquipmentRequire {
    bool can_downgrade = false;  // the item is above level 1
    int total_material = 0;
    int total_gold = 0;
    int error_code = 0;
};

float GetLevelDownRate(ScrapType type);
// At least 100 gold and 1 material, except that an item at level 1 gives no gold but for scrap.
LevelDownEquipmentRequire GetLevelDownValue(const EquipmentModel& item, ScrapType type);

// The refund with a roll of the rarity's scrap table. Each call rolls anew, so a preview and the grant may differ.
Shared<OfferData> GetOfferReward_Scrap(const EquipmentModel& item);
// The refund and the item itself at level 1. Empty for an item at level 1.
Shared<OfferData> GetOfferReward_LevelDown(const EquipmentModel& item);
// The refund, the item at level 1 in the rarity that its merge took, and that merge's materials as tokens.
Shared<OfferData> GetOfferReward_Downgrade(const EquipmentModel& item);

}  // namespace EquipmentUtils
