#pragma once

#include <string>
#include <string_view>

#include "data/catalogue/equipment/rarity_perks.h"
#include "engine/core/shared.h"

struct ListEquipmentPerkModel;

// One perk of an item, a stone or an evolution.
struct EquipmentPerkModel {
    std::string namecode;  // an EquipmentPerk name
    float value = 0;

    // Reads "BonusATK:0.05". None for an empty text; a missing or unreadable value is 0.
    static Shared<EquipmentPerkModel> GetPerkModel(std::string_view text);
    static Shared<ListEquipmentPerkModel> GetListEquipmentPerkModel(const Shared<DBEquipmentPerk>& perks);
};

// The perks of an item or a stone. Any step may have none.
struct ListEquipmentPerkModel : RarityPerks<Shared<EquipmentPerkModel>> {
    // The common perk for a rarity that has no step.
    Shared<EquipmentPerkModel> GetEquipmentPerkModelByRarity(ItemRarity rarity) const;
};
