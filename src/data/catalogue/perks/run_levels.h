#pragma once

#include <vector>

#include "data/catalogue/perks/db_level_in_game.h"
#include "engine/core/shared.h"

namespace DBHelper {

std::vector<Shared<DBLevelInGame>> GetAllLevelEXP();
// 100 for a level that the table lacks.
float GetEXPIngameOfLevel(int level);

}  // namespace DBHelper
