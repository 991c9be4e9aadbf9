#pragma once

#include "data/catalogue/skins/skinable_item.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class ItemHeroSkin;
class UiLabel;

// Under a row of looks, the look shown: its card, name and rarity, whose look it is, and its buy button while the
// player has not unlocked it.
class HeroSkinInfo : public Component {
public:
    // The item's own look.
    void UpdateInfo(const SkinableItem& item);
    void UpdateInfo(SkinType type, const SkinableItem& item, Shared<DBSkin> skin);
    void ClickBuy();

    Ref<ItemHeroSkin> heroSkin;
    Ref<UiLabel> txtName, txtRarity, txtHeroName, txtPrice;
    Ref<Node> btnBuy;
    Action<Shared<DBSkin>> ActionBuySkin;
    Shared<DBSkin> _dbSkin;

private:
    void ShowRarity(int rarity);
};
