#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/render/sprite.h"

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
    // The ribbon of a rarity, "Images/UI/Header_White" for Common up to "Header_Red" for Mythical, white above: as a
    // request that brings it later, or at once.
    static Task<Sprite> GetTitleBgByRarityRequest(int rarity);
    static Sprite GetTitleBgByRarity(int rarity);

    // The name, in the words of `category`, and the rarity's name and colour at once, its ribbon once it has come.
    void ShowName(std::string_view nameCode, std::string_view category, int rarity);
    void ShowMainStat(const std::string& value) const;
    // The main stat's picture, once it has come; "" for none, at once.
    void ShowStatIcon(std::string_view icon);
    // One line for each main rarity that has a named perk, in their order; the rest hide.
    void ShowPerks(const Shared<ListEquipmentPerkModel>& perks, int rarity) const;

    Ref<UiLabel> txtName, txtRarity, txtMainStat;
    Ref<UiImage> iconStat, TitleBg;
    Ref<Node> statHolder;
    std::vector<Ref<EquipmentPerkItem>> m_PerkLines;

protected:
    // Puts what `request` brings on `image` when it comes, unless the image has gone or a later request for it has been
    // made meanwhile; `ticket` counts the image's requests.
    static void SetWhenItComes(const Ref<UiImage>& image, Task<Sprite> request, int& ticket);

private:
    int m_TitleBgRequests = 0, m_StatIconRequests = 0;
};
