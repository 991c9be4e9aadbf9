#pragma once

#include <string>

#include "data/enums/item_rarity.h"
#include "engine/render/sprite.h"

struct DBSkin;

GV_ENUM(SkinItemType, Hero, Weapon);
// A look as the item's own (Default) or as a skin row (Custom).
GV_ENUM(SkinType, Default, Custom);

// What the skin screens need of a hero or a weapon.
class SkinableItem {
public:
    virtual ~SkinableItem() = default;

    virtual ItemRarity GetRarity() const = 0;
    virtual Sprite GetDefaultSprite() const = 0;
    virtual Sprite GetSpriteWithSkin(const DBSkin& skin) const = 0;
    virtual std::string GetName() const = 0;
    // The name as the screens write it, in the language shown.
    virtual std::string GetShownName() const { return GetName(); }
    virtual SkinItemType GetItemType() const = 0;

protected:
    SkinableItem() = default;
    SkinableItem(const SkinableItem&) = default;
    SkinableItem& operator=(const SkinableItem&) = default;
};
