#pragma once

#include <string_view>

#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/loot/db_treasure.h"
#include "engine/core/shared.h"

struct TreasureResult;

namespace DBHelper {

std::vector<Shared<DBGachaBox>> GetListGachaBox(std::string_view gachaBoxId);
// Any treasure, whatever its weight: the filler of the reel. None when there are no treasures.
Shared<TreasureResult> GetRandomTreasure(int worldId);
// The level of a rewarded item that names none: 1 for a new player, else 1 to 9.
int randomLevel();

}  // namespace DBHelper
