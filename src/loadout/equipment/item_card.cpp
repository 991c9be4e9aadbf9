#include "loadout/equipment/item_card.h"

#include "data/catalogue/equipment/equipment_perk_model.h"
#include "data/enums/item_rarity.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/theme.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/colors.h"
#include "loadout/equipment/equipment_perk_item.h"

namespace {

constexpr ItemRarity kPerkRarities[] = {ItemRarity::Common, ItemRarity::UnCommon,  ItemRarity::Rare,
                                        ItemRarity::Epic,   ItemRarity::Legendary, ItemRarity::Mythical};

}  // namespace

std::string ItemCard::GetTitleBgByRarity(int rarity) {
    if (rarity == 1) return "Images/UI/Header_Green";
    if (rarity == 2) return "Images/UI/Header_Blue";
    if (rarity >= 3 && rarity <= 5) return "Images/UI/Header_Purple";
    if (rarity >= 6 && rarity <= 9) return "Images/UI/Header_Yellow";
    if (rarity == 10) return "Images/UI/Header_Red";
    return "Images/UI/Header_White";
}

void ItemCard::ShowName(std::string_view nameCode, std::string_view category, int rarity) const {
    if (txtName) txtName->SetText(LanguageUtils::GetLocalizeShort(nameCode, category));
    if (txtRarity) {
        txtRarity->SetText(
            LanguageUtils::GetLocalizeShort(EnumName(static_cast<ItemRarity>(rarity)), LanguageCategory::ItemRarity));
        txtRarity->SetColor(GameUtils::GetColorOfQuality(rarity));
        // Yellow from Mythical up; below, the ink that every text of the game is outlined in.
        txtRarity->SetOutlineColor(rarity > 9 ? kit::palette::kGold : kit::palette::kInk);
    }
    if (TitleBg) TitleBg->SetSprite(Sprite::Load(GetTitleBgByRarity(rarity)));
}

void ItemCard::ShowMainStat(const std::string& value) const {
    if (txtMainStat) txtMainStat->SetText(value);
}

void ItemCard::ShowStatIcon(std::string_view icon) const {
    if (iconStat) iconStat->SetSprite(icon.empty() ? Sprite() : Sprite::Load(icon));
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
