/*
 * Decides by level, room loot and a chance roll whether a merchant comes, and walks nested
 * weighted tables down to a merchant id. An empty string stands for no result throughout.
 */
#include "run/merchant/merchant_manager.h"

#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/catalogue/worlds/db_room.h"
#include "data/config/config_values.h"
#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "data/shop/merchant.h"
#include "engine/core/random.h"
#include "foundation/util/simple_log.h"
#include "rules/loot/enemy_drops.h"

namespace MerchantManager {

namespace {

constexpr int kChanceRange = 10000;
constexpr int kWeightRange = 100;
constexpr int kMaxDepth = 4;

}  // namespace

bool isMerchant(const std::string& boxId) {
    return GachaManager::IsMerchantTable(boxId);
}

std::pair<bool, std::string> CanShowMerchant(const DBRoom& room) {
    SimpleLog::Log("MerchantError " + room.level_bucket);
    const Shared<DBGameData> save = DBHelper::GetGameData();
    if (!save || save->level < DBHelper::GetConfigInt("merchant_level", 5)) return {false, ""};
    const auto box = std::ranges::find_if(room.gachabox, isMerchant);
    if (box == room.gachabox.end()) return {false, ""};
    const auto rows = DBHelper::GetListGachaBox(*box);
    // The item comes back even when the roll fails, so the caller must look at the bool first. A
    // chance of 2500 succeeds on rolls 0 to 2500.
    if (rows.empty()) return {false, ""};
    // A chance of 0 still comes once in ten thousand.
    return {Random::Range(0, kChanceRange) <= rows.front()->chance, rows.front()->item};
}

std::string OpenMerchantBox(const std::string& boxId, int depth) {
    int roll = Random::Range(1, kWeightRange + 1);
    for (const auto& row : DBHelper::GetListGachaBox(boxId)) {
        // With weights 30 and 50, a roll of 45 passes the first row, becomes 15 and lands on the
        // second; a roll above 80 finds no row. A row of weight 0 is never drawn, since the roll
        // stays at least 1.
        if (row->weight < roll) {
            roll -= row->weight;
            continue;
        }
        // Tested before the merchant id, so at this depth even a row naming a merchant gives
        // nothing. It also ends tables that lead back to each other.
        if (depth >= kMaxDepth) {
            SimpleLog::Log("Too deep", row->item);
            return "";
        }
        if (DBHelper::IsMerchantId(row->item)) {
            SimpleLog::Log("Do get merchant", row->item);
            return row->item;
        }
        return OpenMerchantBox(row->item, depth + 1);
    }
    return "";
}

bool hasValue(const std::vector<int>& values) {
    return std::ranges::any_of(values, [](int value) { return value > 0; });
}

}  // namespace MerchantManager
