/*
 * Collects the drop rows of a loot box and picks the level of a rewarded item.
 */
#include "data/catalogue/loot/loot_tables.h"

#include "data/catalogue/catalogue_query.h"
#include "data/save/game_data.h"
#include "engine/core/random.h"

namespace DBHelper {

std::vector<Shared<DBGachaBox>> GetListGachaBox(std::string_view gachaBoxId) {
    return Catalogue::AllWith(&DBGachaBox::boxId, gachaBoxId);
}

int randomLevel() {
    const auto gameData = GetGameData();
    // Missing game data counts as a new player and gives 1.
    return gameData && gameData->level >= 2 ? Random::Range(1, 10) : 1;
}

}  // namespace DBHelper
