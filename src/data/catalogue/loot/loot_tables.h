#pragma once

#include <string_view>

#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/loot/db_treasure.h"
#include "engine/core/shared.h"

namespace DBHelper {

std::vector<Shared<DBGachaBox>> GetListGachaBox(std::string_view gachaBoxId);
// The level of a rewarded item that names none: 1 for a new player, else 1 to 9.
int randomLevel();

}  // namespace DBHelper
