#pragma once

#include <cstdint>

#include "data/account/db_player_level.h"

namespace DBHelper {

// None for the top level, which cannot be passed.
Shared<DBPlayerLevel> GetPlayerLevel(int level);
// The experience that passes this level; 0 without a row.
int64_t GetXPLevel(int level);

}  // namespace DBHelper
