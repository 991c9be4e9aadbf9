/*
 * Fills the parts that item close-ups share, skipping those a popup left unbound. Texts and perk
 * lines change at once, while the ribbon and the stat icon come from requests that may return late
 * or out of order. SetWhenItComes numbers each request, and SetOnArrival uses the result only if
 * its number is still the latest.
 */
#include "loadout/equipment/item_card.h"

#include "data/catalogue/equipment/equipment_perk_model.h"
#include "data/enums/item_rarity.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/theme.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/colors.h"
#include "loadout/equipment/equipment_perk_item.h"

namespace {

constexpr ItemRarity kPerkRarities[] = {ItemRarity::Common, ItemRarity::UnCommon,  ItemRarity::Rare,
                                        ItemRarity::Epic,   ItemRarity::Legendary, ItemRarity::Mythical};

// Ranks between the named rarities share a ribbon: 3 to 5 are purple and 6 to 9 yellow. Zero,
// negatives and anything above 10 end up white.
std::string TitleBgPath(int rarity) {
    if (rarity == 1) return "Images/UI/Header_Green";
    if (rarity == 2) return "Images/UI/Header_Blue";
    if (rarity >= 3 && rarity <= 5) return "Images/UI/Header_Purple";
    if (rarity >= 6 && rarity <= 9) return "Images/UI/Header_Yellow";
    if (rarity == 10) return "Images/UI/Header_Red";
    return "Images/UI/Header_White";
}

// The image is checked first: the ticket lives with the popup that holds the image.
Task<> SetOnArrival(Ref<UiImage> image, Task<Sprite> request, const int* ticket, int mine) {
    const Sprite sprite = co_await request;
    // Of two requests numbered 1 and 2, the first finds 2 in the ticket and is dropped, even when
    // it comes last. An empty sprite leaves the old picture in place.
    if (image && *ticket == mine && sprite) image->SetSprite(sprite);
}

}  // namespace

Task<Sprite> ItemCard::GetTitleBgByRarityRequest(int rarity) {
    return GameUtils::LoadImageAsync("", TitleBgPath(rarity));
}

Sprite ItemCard::GetTitleBgByRarity(int rarity) {
    return Sprite::Load(TitleBgPath(rarity));
}

void ItemCard::SetWhenItComes(const Ref<UiImage>& image, Task<Sprite> request, int& ticket) {
    if (!image) return;
    const int mine = ++ticket;
    SetOnArrival(image, std::move(request), &ticket, mine);
}

void ItemCard::ShowName(std::string_view nameCode, std::string_view category, int rarity) {
    if (txtName) txtName->SetText(LanguageUtils::GetLocalizeShort(nameCode, category));
    if (txtRarity) {
        txtRarity->SetText(
            LanguageUtils::GetLocalizeShort(EnumName(static_cast<ItemRarity>(rarity)), LanguageCategory::ItemRarity));
        txtRarity->SetColor(GameUtils::GetColorOfQuality(rarity));
        // Yellow from Mythical up; below, the ink that every text of the game is outlined in.
        txtRarity->SetOutlineColor(rarity > 9 ? kit::palette::kGold : kit::palette::kInk);
    }
    SetWhenItComes(TitleBg, GetTitleBgByRarityRequest(rarity), m_TitleBgRequests);
}

void ItemCard::ShowMainStat(const std::string& value) const {
    if (txtMainStat) txtMainStat->SetText(value);
}

void ItemCard::ShowStatIcon(std::string_view icon) {
    if (!icon.empty())
        return SetWhenItComes(iconStat, GameUtils::LoadImageAsync("", std::string(icon)), m_StatIconRequests);
    // Counting up without a request makes a pending one stale; otherwise a late icon would fill
    // the cleared image.
    ++m_StatIconRequests;
    if (iconStat) iconStat->SetSprite(Sprite());
}

void ItemCard::ShowPerks(const Shared<ListEquipmentPerkModel>& perks, int rarity) const {
    size_t used = 0;
    for (const ItemRarity step : kPerkRarities) {
        const Shared<EquipmentPerkModel> perk = perks ? perks->GetEquipmentPerkModelByRarity(step) : nullptr;
        if (!perk || perk->namecode.empty() || used >= m_PerkLines.size()) continue;
        const Ref<EquipmentPerkItem>& line = m_PerkLines[used++];
        if (!line) continue;
        line->SetActive(true);
        line->SetEquipmentPerk(*perk, step, rarity >= static_cast<int>(step));
    }
    for (; used < m_PerkLines.size(); ++used)
        if (m_PerkLines[used]) m_PerkLines[used]->SetActive(false);
}
