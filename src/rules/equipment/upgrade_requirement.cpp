/*
 * Prices an item's next level against what the player holds, and counts how many levels could be
 * paid for in one go. GetUpgradeValue first judges the single step, filling in the shortfalls and
 * an error code when it fails, and then lets CountPayableLevels fill the max fields. No gold, ruby
 * or material is spent here. The one thing changed outside the result is the ad upgrade's flag.
 */
#include "rules/equipment/upgrade_requirement.h"

#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/talents/talents.h"
#include "data/rewards/error_code.h"
#include "data/save/game_data.h"
#include "foundation/util/materials.h"

namespace EquipmentUtils {

int GetEquipmentMaxLevel(const EquipmentModel& item) {
    return item.m_Rarity * 10 + 10;
}

namespace {

// Levels from the item's own onwards, as long as every sum stays within what the player holds.
void CountPayableLevels(const DBGameData& gameData, const EquipmentModel& item, int owned,
                        UpgradeEquipmentRequire& require) {
    const int cap = GetEquipmentMaxLevel(item);
    int64_t gold = 0, ruby = 0, material = 0;
    int count = 0;
    for (; item.m_Level + count < cap; ++count) {
        // The row of a level is the price of leaving it: an item at level 7 pays row 7 first to
        // reach 8.
        const Shared<DBEquipmentUpgrade> row = DBHelper::GetEquipmentUpgradeByLevel(item.m_Level + count);
        // Tested before adding, so the totals cover only whole levels. With 250 gold and prices of
        // 100, 120 and 140, two levels are counted at 220, because the third would bring the sum
        // to 360.
        if (gold + row->price > gameData.gold || ruby + row->ruby_price > gameData.ruby ||
            material + row->material > owned) {
            break;
        }
        gold += row->price;
        ruby += row->ruby_price;
        material += row->material;
    }
    require.maxlevelup = count;
    require.max_need_gold = static_cast<int>(gold);
    require.max_need_ruby = static_cast<int>(ruby);
    require.max_need_material = static_cast<int>(material);
}

}  // namespace

UpgradeEquipmentRequire GetUpgradeValue(const DBGameData& gameData, const EquipmentModel& item,
                                        const DBEquipmentUpgrade& row) {
    const Shared<AdUpgradeData> adUpgrade = DBHelper::GetAdUpgradeData("UpgradeEquipment");
    adUpgrade->CheckNewDay();

    UpgradeEquipmentRequire require;
    require.material_type = item.GetTypeString();
    require.need_material = row.material;
    require.current_material = MyUtils::GetMaterial(gameData, require.material_type);
    require.enough_material = require.current_material >= require.need_material;

    const int level = item.m_Level;
    const bool belowCap = level < GetEquipmentMaxLevel(item);
    const bool goldShort = gameData.gold < row.price;
    const bool rubyShort = gameData.ruby < row.ruby_price;
    // Holding exactly the price is enough.
    require.can_upgrade = belowCap && require.enough_material && !goldShort && !rubyShort;
    if (!require.can_upgrade) {
        if (belowCap) {
            if (goldShort) require.gold_need = static_cast<int>(row.price - gameData.gold);
            if (rubyShort) require.ruby_need = static_cast<int>(row.ruby_price - gameData.ruby);
            // Both shortfalls are filled in above, but there is one code, and rubies win when both
            // are short.
            require.error_code = rubyShort   ? ErrorCode::RUBY_NOT_ENOUGH
                                 : goldShort ? ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD
                                             : ErrorCode::NONE;
            // The free upgrade is a way out only for an item below its cap that cannot be paid
            // for, and levels divisible by 5 are left out: 6 may get it, 5 and 10 may not.
            if (level % 5 != 0 && adUpgrade->IsFreeAdUpgradeAvailable()) {
                adUpgrade->SetShowAdUpgrade(true);
                require.can_free_ad_upgrade = true;
            }
        } else {
            require.error_code = ErrorCode::EQUIPMENT_LEVEL_LIMIT;
        }
    }
    // Counted whatever the outcome above. When `row` is that of the item's own level, maxlevelup
    // is at least 1 exactly when can_upgrade is true, since both test the same first step.
    CountPayableLevels(gameData, item, require.current_material, require);
    return require;
}

std::optional<UpgradeEquipmentRequire> GetUpgradeValue(const EquipmentModel& item) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return std::nullopt;
    return GetUpgradeValue(*gameData, item, *DBHelper::GetEquipmentUpgradeByLevel(item.m_Level));
}

}  // namespace EquipmentUtils
