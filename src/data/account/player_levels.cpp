/*
 * Finds a level's row by its number written as text, the form that DBPlayerLevel::getId answers.
 */
#include "data/account/player_levels.h"

#include "data/store/tables.h"

namespace DBHelper {

Shared<DBPlayerLevel> GetPlayerLevel(int level) {
    return FindItem<DBPlayerLevel>(std::to_string(level));
}

int64_t GetXPLevel(int level) {
    const Shared<DBPlayerLevel> row = GetPlayerLevel(level);
    return row ? row->xp : 0;
}

}  // namespace DBHelper
