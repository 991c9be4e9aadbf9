#include "run/treasure/treasure_utils.h"

#include "analytics/ads/mediation_utils.h"
#include "data/catalogue/loot/db_treasure.h"
#include "data/store/tables.h"
#include "engine/core/random.h"

// The first row also wins when the draw equals its weight, so it holds one chance more than its share.
Shared<DBTreasure> TreasureUtils::CanShowTreasure() {
    if (!MediationUtils::CheckShowAdBox(MediationUtils::RewardHiddenTreasure)) return nullptr;
    const auto rows = DBHelper::GetList<DBTreasure>();
    int total = 0;
    for (const auto& row : rows) total += row->weight;
    int roll = total > 0 ? Random::Range(0, total) : 0;
    for (const auto& row : rows) {
        if (row->weight >= roll) return row;
        roll -= row->weight;
    }
    return nullptr;
}

// TODO(treasure): draw the perk or the loot that the row names.
Shared<TreasureResult> TreasureUtils::OpenTreasure(const DBTreasure&, int) {
    return MakeShared<TreasureResult>();
}
