#include "rewards/slots/item_hero_skin.h"

#include "data/catalogue/skins/skins.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/images.h"
#include "foundation/util/colors.h"

void ItemHeroSkin::ShowSkinReward(std::string_view skinNameCode) {
    const Shared<DBSkin> skin = DBHelper::GetSkinByNameCode(skinNameCode);
    if (txtCount) txtCount->GetNode().SetActive(false);
    if (shardMark) shardMark->SetActive(static_cast<bool>(skin));
    if (!skin) {
        if (imgHero) imgHero->GetNode().SetActive(false);
        if (imgWeapon) imgWeapon->GetNode().SetActive(false);
        return;
    }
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
