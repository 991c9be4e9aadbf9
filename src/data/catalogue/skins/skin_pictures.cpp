// The pictures that heroes and weapons show on the skin screens.

#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/images.h"

Sprite HeroModel::GetDefaultSprite() const {
    return GameUtils::LoadHeroAva(m_NameCode);
}

// The skin row's own code picks the picture: name code "abc" gives the path
// "Images/Morvane/Skin/abc".
Sprite HeroModel::GetSpriteWithSkin(const DBSkin& skin) const {
    return GameUtils::LoadImage(skin.name_code, "Images/Morvane/Skin/" + skin.name_code);
}

Sprite WeaponModel::GetDefaultSprite() const {
    return GameUtils::LoadWeaponImage(m_NameCode);
}

// Unlike heroes, weapons find the picture by the weapon's code and the look's name; the row's
// name_code plays no part.
Sprite WeaponModel::GetSpriteWithSkin(const DBSkin& skin) const {
    return GameUtils::LoadWeaponImageWithSkin(skin.item_code, skin.skin_name);
}
