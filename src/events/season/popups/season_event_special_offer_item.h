#pragma once

#include "data/shop/shop_status.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

struct DBShopItem;
class GachaBoxItem;
class UiImage;
class UiLabel;

// One of the season's special offers: its name, what it is worth (a percentage or "Best Seller"), what it gives (the
// running fuse offer's piece for a fuse row), how many more times the season sells it, and its price now by its unit:
// free for an advert, gems or gold, the store's price with twice that struck through, or the keys held of those
// needed. An offer that would sell remove-ads to a player who has it hides.
class SeasonEventSpecialOfferItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/SeasonEventSpecialOfferItem";

    void SetShopItem(const Shared<DBShopItem>& row);
    void UpdateText();
    void UpdateStatus();
    // The sale status again, and the price.
    void ReloadShopItem();
    const std::string& GetNameCode() const;
    void ClickBuy();
    // Remove-ads is never sold twice: true when what the row sells gives it and the player has it already.
    bool SellsOwnedRemoveAds() const;

    Ref<UiLabel> txtName, txtPrice, txtOldPrice, txtMultiple, txtChance;
    Ref<Node> multipleHolder, oldPriceHolder;
    Ref<UiImage> imgPriceIcon;
    Ref<GachaBoxItem> gachaBoxItem;
    Ref<Node> bg;
    Shared<DBShopItem> dbShopItem;
    ShopSaleStatus status;
    Action<Shared<DBShopItem>> m_OnClickBuy;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
