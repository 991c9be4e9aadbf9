#pragma once

#include <string>

#include "rules/loot/item_builders.h"

// Turns the short words that configuration uses for rewards into bundles. docs/loot.md lists them.
namespace GachaManager {

// None when `word` is no reward word; a loot roll then takes it for the name of another table.
Shared<OfferData> GetByBoxItemByName(const std::string& word, const std::string& tag, int count, int rarity = 0,
                                     bool randomEach = false, bool hideEquipment = false, const LootParams& data = {});

// Reads a reward string such as "Gold:100" or "Armor:3:2". None when it names no reward.
Shared<OfferData> GetBPOffer(const std::string& rewardString);
// The sum of reward strings separated by ";".
Shared<OfferData> GetListBPOffer(const std::string& rewardStrings);

}  // namespace GachaManager
