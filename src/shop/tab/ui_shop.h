#pragma once

#include <string>

#include "data/shop/shop_item.h"
#include "engine/scene/component.h"

class ButtonTab;
class SceneShop;
class ShopAlchemy;
class ShopChest;
class ShopDailyDeals;
class ShopGem;
class ShopGold;
class ShopHeroShard;
class ShopOffer;
class ShopSpecialChest;
class UiScroll;
struct Message;

// The home's Shop tab: one scroll of sections from the offers at the top to gold at the bottom. It decides which of
// the optional sections show, redraws the section of a bought row (or all of them), follows the buy flows' events
// while it is shown, and scrolls to a section on request. Its controller turns the views' buy events into purchases.
class UIShop : public Component {
public:
    // Set when the alchemy feature opens, so that the next showing rebuilds every section.
    inline static bool forceUpdateShop = false;

    void Show();
    void Hide();
    void CheckAvailability();
    // The section of one row; with no such row, every section.
    void UpdateItem(const std::string& nameCode);
    void UpdateUIAllShop();
    void ScrollToCategory(ShopCategory category);

    void OnUpdateMoney();
    void OnShopUpdateItem(const Message& message);
    void OnShopUpdateEquipmentOffer();
    void OnClickReviewBanner();
    // The review of the chest's S-grade pieces, which the banner opens: loadout draws it, and registers how before
    // main.
    static void SetChestReview(void (*open)());

    Ref<SceneShop> _SceneShop;
    Ref<ShopOffer> shopOffer, shopWeaponS, shopHero;
    Ref<ShopDailyDeals> shopDailyDeals;
    Ref<ShopSpecialChest> shopSpecialChest;
    Ref<ShopHeroShard> shopHeroShard;
    Ref<ShopChest> shopChest;
    Ref<ShopGem> shopGem;
    Ref<ShopGold> shopGold;
    Ref<ShopAlchemy> shopAlchemy;
    Ref<UiScroll> shopScroll;
    Ref<ButtonTab> _shard, _Chest;
    bool m_IsFirstLoad = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RecheckBadge();
};
