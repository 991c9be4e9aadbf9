/*
 * Serves the DBLevelInGame table whole, or as the exp of the first row for a level.
 */
#include "data/catalogue/perks/run_levels.h"

#include "data/catalogue/catalogue_query.h"

std::vector<Shared<DBLevelInGame>> DBHelper::GetAllLevelEXP() {
    return GetList<DBLevelInGame>();
}

float DBHelper::GetEXPIngameOfLevel(int level) {
    const auto row = Catalogue::FirstWith(&DBLevelInGame::level, level);
    return row ? row->exp : 100;
}
