/*
 * Puts one look on a panel and passes the wish to buy it on to whoever set ActionBuySkin. The
 * longer UpdateInfo remembers a custom look's record in _dbSkin, which ClickBuy later hands out; a
 * look without a record goes through the shorter UpdateInfo, where nothing is for sale.
 */
#include "loadout/heroes/hero_skin_info.h"

#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/skins/skins.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/colors.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/string_utils.h"
#include "rewards/slots/item_hero_skin.h"

void HeroSkinInfo::UpdateInfo(const SkinableItem& item) {
    if (heroSkin) heroSkin->SetHeroSkin(SkinType::Default, item, nullptr);
    if (txtName) txtName->SetText(StringUtils::ToUpper(LanguageUtils::GetLocalizeShort("default")));
    ShowRarity(static_cast<int>(item.GetRarity()));
    if (txtHeroName) txtHeroName->SetText(item.GetShownName());
    if (btnBuy) btnBuy->SetActive(false);
}

void HeroSkinInfo::UpdateInfo(SkinType type, const SkinableItem& item, Shared<DBSkin> skin) {
    // A custom type that comes without its record also falls back to the item's own look. Clearing
    // _dbSkin first makes a later ClickBuy do nothing.
    if (type != SkinType::Custom || !skin) {
        _dbSkin = nullptr;
        return UpdateInfo(item);
    }
    if (heroSkin) heroSkin->SetHeroSkin(type, item, skin);
    if (txtHeroName) txtHeroName->SetText(item.GetShownName());
    _dbSkin = skin;
    if (txtName) txtName->SetText(LanguageUtils::GetLocalizeShort(skin->name, LanguageCategory::Default));
    ShowRarity(skin->rarity);
    const bool onSale = !DBHelper::IsSkinUnlocked(skin->name_code);
    if (btnBuy) btnBuy->SetActive(onSale);
    if (!onSale) return;
    const int price = DBHelper::GetSkinPrice(skin->rarity);
    if (txtPrice) txtPrice->SetText(std::to_string(price));
    // Holding exactly the price is enough: with a price of 50, a balance of 50 shows the notice
    // and 49 does not.
    MyUtils::ShowNoticeOnObject(btnBuy, DBHelper::GetSkinButton() >= price);
}

void HeroSkinInfo::ClickBuy() {
    if (_dbSkin) CallIfSet(ActionBuySkin, _dbSkin);
}

void HeroSkinInfo::ShowRarity(int rarity) {
    if (!txtRarity) return;
    txtRarity->SetText(
        LanguageUtils::GetLocalizeShort(EnumName(static_cast<ItemRarity>(rarity)), LanguageCategory::ItemRarity));
    txtRarity->SetColor(GameUtils::GetColorOfQuality(rarity));
}
