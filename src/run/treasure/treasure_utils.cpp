#include "run/treasure/treasure_utils.h"

// TODO(treasure): draw the perk or the loot that the row names.
Shared<TreasureResult> TreasureUtils::OpenTreasure(const DBTreasure&, int) {
    return MakeShared<TreasureResult>();
}
