#pragma once

#include "engine/core/shared.h"

struct DBTreasure;
struct OfferData;
struct PerkModel;

// The prize of a hidden treasure: exactly one of the two.
struct TreasureResult {
    Shared<OfferData> offer;
    Shared<PerkModel> perk;
};

namespace TreasureUtils {

// A row drawn by weight when the hidden-treasure ad box may show now, else none.
Shared<DBTreasure> CanShowTreasure();

Shared<TreasureResult> OpenTreasure(const DBTreasure& treasure, int worldId);

}  // namespace TreasureUtils
