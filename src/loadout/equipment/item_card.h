#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/shared.h"

class EquipmentPerkItem;
class Node;
class UiImage;
class UiLabel;
struct ListEquipmentPerkModel;

// What every close-up of one item shows, gear or stone, owned or only reviewed: the name on a title ribbon in the
// colour of its rarity, the rarity's name, the main stat with its icon, and a perk line for each of the six main
// rarities, lit up to the item's own. The popups that show an item take these parts from here, so each kind only
// adds what is its own.
class ItemCard {
public:
    // "Images/UI/Header_White" for Common up to "Header_Red" for Mythical; white above.
    static std::string GetTitleBgByRarity(int rarity);

    // The name, in the words of `category`, and the rarity's name, colour and ribbon.
    void ShowName(std::string_view nameCode, std::string_view category, int rarity) const;
    void ShowMainStat(const std::string& value) const;
    // The main stat's picture; "" for none.
    void ShowStatIcon(std::string_view icon) const;
    // One line for each main rarity that has a named perk, in their order; the rest hide.
    void ShowPerks(const Shared<ListEquipmentPerkModel>& perks, int rarity) const;

    Ref<UiLabel> txtName, txtRarity, txtMainStat;
    Ref<UiImage> iconStat, TitleBg;
    Ref<Node> statHolder;
    std::vector<Ref<EquipmentPerkItem>> m_PerkLines;
};
