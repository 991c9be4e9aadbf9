/*
 * Decides whether a room offers an ad boost and draws which one. CanShowAdBoost checks the
 * player's level, rolls the chance of each ad-boost box in turn and leaves the choice to
 * RandomAdBoost. Both keep no state, so each call is a fresh draw.
 */
#include "run/offers/ad_boost_manager.h"

#include "data/ad_rewards/ad_rewards.h"
#include "data/ad_rewards/db_ad_boost.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/catalogue/worlds/db_room.h"
#include "data/config/config_values.h"
#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "engine/core/random.h"
#include "rules/loot/enemy_drops.h"

namespace AdBoostManager {

namespace {

constexpr int kChanceRange = 10000;
constexpr int kWeightRange = 100;

}  // namespace

bool IsAdBoost(const std::string& gachaBoxId) {
    return GachaManager::IsAdBoostTable(gachaBoxId);
}

bool IsAdBoost(const DBGachaBox& gachaBox) {
    return gachaBox.item == "AdBoostReward";
}

Shared<DBAdBoost> CanShowAdBoost(const DBRoom& dbRoom, const std::string& increaseChanceBoost) {
    const Shared<DBGameData> save = DBHelper::GetGameData();
    if (!save || save->level < DBHelper::GetConfigInt("adboost_level", 3)) return nullptr;
    for (const std::string& boxId : dbRoom.gachabox) {
        const auto rows = DBHelper::GetListGachaBox(boxId);
        // A box with several rows is passed over, even if one of them is an ad boost.
        if (rows.size() != 1 || !IsAdBoost(*rows.front())) continue;
        // The chance is counted out of 10000, and a roll above it loses this box.
        if (rows.front()->chance < Random::Range(0, kChanceRange)) continue;
        // If the draw gives no boost, the room's next box still gets its try.
        if (Shared<DBAdBoost> boost = RandomAdBoost(dbRoom, increaseChanceBoost)) return boost;
    }
    return nullptr;
}

Shared<DBAdBoost> RandomAdBoost(const DBRoom& /*dbRoom*/, const std::string& increaseChanceBoost) {
    // With weights 30 and 50, a roll of 60 passes the first, drops to 30 and takes the second. A
    // roll of 90 passes both and ends with no boost.
    int roll = Random::Range(1, kWeightRange + 1);
    for (const Shared<DBAdBoost>& boost : DBHelper::GetListAdBoost()) {
        const int weight = boost->name_code == increaseChanceBoost ? boost->weight * 2 : boost->weight;
        if (weight >= roll) return boost;
        roll -= weight;
    }
    return nullptr;
}

}  // namespace AdBoostManager
