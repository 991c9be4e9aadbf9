/*
 * Picks one treasure row without reading its weight and opens it for the given world.
 */
#include "run/treasure/random_treasure.h"

#include "data/catalogue/loot/db_treasure.h"
#include "data/store/tables.h"
#include "engine/core/random.h"
#include "run/treasure/treasure_utils.h"

namespace DBHelper {

Shared<TreasureResult> GetRandomTreasure(int worldId) {
    const auto treasures = GetList<DBTreasure>();
    // The empty test comes first because the picked row is dereferenced at once.
    return treasures.empty() ? nullptr : TreasureUtils::OpenTreasure(*Random::Pick(treasures), worldId);
}

}  // namespace DBHelper
