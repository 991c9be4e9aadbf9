#pragma once

#include <string>
#include <vector>

#include "data/rewards/offer_data.h"
#include "engine/core/shared.h"

struct DBGachaBox;

// Rolls loot tables: the DBGachaBox rows that share a `boxId`. A table with any weight pays one row by weight; failing
// that, one with any chance pays each row by its own chance out of 10,000; any other pays every row. A row names a
// reward word (reward_words.h) or another table.
namespace GachaManager {

// What a run adds to an enemy's drop.
struct DropData {
    float rateRuby = 0;        // 0 to 1: the chance of a few extra rubies
    float materialChance = 0;  // added to the chance of rows tagged "Material"
};

// None when no row was picked. `bonusSChance` scales the odds of the "SpecialChestEquipment" row.
Shared<OfferData> OpenGachaBox(const std::string& boxId, int multiply = 1, int depth = 0,
                               const DropData* data = nullptr, float bonusSChance = 1);

// Picks rows without resolving them. Here weights are percentages, so a table may pick nothing.
std::vector<Shared<DBGachaBox>> GetRandomGachaBoxes(const std::string& boxId);

// Whether one roll of the table switches the ads off.
bool HasRemoveAds(const std::string& boxId);

// Whether any of the values is above 0.
bool hasValue(const std::vector<int>& values);

}  // namespace GachaManager
