/*
 * Draws a skin's card in two ways on the same parts. ShowSkinReward needs only a name code, while
 * SetHeroSkin draws a look of a given item and keeps type, skin and item for ClickSkin to hand to
 * the callback. Either way at most one of the hero and weapon pictures is switched on.
 */
#include "rewards/slots/item_hero_skin.h"

#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/skins/skins.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "fmt/format.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/images.h"
#include "foundation/util/colors.h"

// Leaves the fields behind ClickSkin alone, so a card that has only ever shown rewards ignores
// taps.
void ItemHeroSkin::ShowSkinReward(std::string_view skinNameCode) {
    const Shared<DBSkin> skin = DBHelper::GetSkinByNameCode(skinNameCode);
    if (txtCount) txtCount->GetNode().SetActive(false);
    if (shardMark) shardMark->SetActive(static_cast<bool>(skin));
    if (!skin) {
        if (imgHero) imgHero->GetNode().SetActive(false);
        if (imgWeapon) imgWeapon->GetNode().SetActive(false);
        return;
    }
    // Type 0 is drawn as a hero's skin, every other type as a weapon's.
    const bool weapon = skin->type != 0;
    if (imgQuality) imgQuality->SetColor(GameUtils::GetColorOfQuality(skin->rarity));
    if (imgHero) {
        imgHero->GetNode().SetActive(!weapon);
        if (!weapon) imgHero->SetSprite(GameUtils::LoadHeroSkinAva(*skin));
    }
    if (imgWeapon) {
        imgWeapon->GetNode().SetActive(weapon);
        if (weapon) imgWeapon->SetSprite(GameUtils::LoadWeaponImageWithSkin(skin->item_code, skin->skin_name));
    }
}

void ItemHeroSkin::SetHeroSkin(SkinType type, const SkinableItem& item, Shared<DBSkin> skin) {
    _skinType = type;
    _skin = std::move(skin);
    _skinableItem = &item;
    // Custom without a skin falls back to the item's default look, so _skin is read below only
    // where it exists.
    const bool custom = type == SkinType::Custom && _skin;
    // A Default look may carry a skin too, which then decides only which of the two pictures is
    // used.
    const bool weapon = _skin && _skin->name_code.find("Weapon") != std::string::npos;
    const Ref<UiImage>& shown = weapon ? imgWeapon : imgHero;
    if (imgHero) imgHero->GetNode().SetActive(!weapon);
    if (imgWeapon) imgWeapon->GetNode().SetActive(weapon);
    if (shown) shown->SetSprite(custom ? item.GetSpriteWithSkin(*_skin) : item.GetDefaultSprite());
    const int rarity = custom ? _skin->rarity : static_cast<int>(item.GetRarity());
    // The rarity's own frame, as the hero cards have it.
    if (imgQuality) imgQuality->SetSprite(GameUtils::LoadImageItemByRarity(rarity));
    // Only a custom skin can be locked. The count then reads gathered over needed, such as 12/30.
    const bool locked = custom && !DBHelper::IsSkinUnlocked(_skin->name_code);
    if (shardMark) shardMark->SetActive(locked);
    if (txtCount) {
        txtCount->GetNode().SetActive(locked);
        if (locked)
            txtCount->SetText(fmt::format("{}/{}", DBHelper::GetSkinShard(_skin->name_code),
                                          DBHelper::SkinShardRequire(_skin->rarity)));
    }
}

void ItemHeroSkin::ClickSkin() {
    if (_skinableItem) CallIfSet(onClickSkin, _skinType, *_skinableItem, _skin);
}
