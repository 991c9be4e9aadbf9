#pragma once

#include <string>
#include <vector>

#include "data/shop/shop_item.h"
#include "data/shop/shop_status.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "shop/tab/shop_item_views.h"

class DynamicScrollView;
class GachaBoxItem;
class UiLabel;
class UiImage;

// An offer card of a carousel: what the pack holds, its name and text, its window, a "HOT" or multiplier badge and its
// price; its buy button posts the shop's buy event. A weapon card can also be earned by watching enough ads.
class ShopOfferItem : public Component, public IShopItem {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Shop/ShopOfferItem";

    void SetShopItem(Shared<DBShopItem> row) override;
    // Only the price again.
    void ReloadShopItem() override;
    std::string GetNameCode() const override;
    void OnlyUpdateUI();
    void ClickBuy();
    void OnClickWatchAdClaimFree();

    Shared<DBShopItem> m_Row;
    ShopSaleStatus m_Status;
    Ref<UiLabel> txtName, txtDesc, txtPrice, txtOldPrice, txtTime, txtMultiple, txtAdCount;
    Ref<UiImage> iconPrice, iconPack, bg;
    Ref<GachaBoxItem> gachaBoxItem;
    Ref<Node> timeLayout, icBonus, btnClaimFreeAd, oldPriceHolder;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateTexts();
    void UpdateTime();
    void UpdateStatus();
    void UpdateUnlockAd();
    void OnLoadBGImageComplete(bool ok);
};

// A carousel of one category's offers ("Offers", "WeaponS" or "Hero"), paged with its arrows or by dragging. A pack
// named "Pack" and a number waits for that world; a sold-out pack is left out.
class ShopOffer : public Component {
public:
    // Builds the cards once; the section shows only with a card.
    void UpdateUI();
    // Builds them again, whatever the row.
    void UpdateUI(const std::string& nameCode);
    void UpdateOffers();
    void ScrollToItem(int index);
    void ClickNextOffer();
    void ClickPrevOffer();
    void NextOffer();
    void PrevOffer();
    void ClearOffers();
    void InitOffers();

    ShopCategory m_ShopCategory = ShopCategory::Offers;
    Prefab<ShopOfferItem> shopOfferPref;
    Ref<Node> offerHolder, btnLeft, btnRight;
    Ref<UiLabel> txtHeader;
    Ref<DynamicScrollView> dynamicScrollView;
    std::vector<Shared<DBShopItem>> dbShop;
    std::vector<Ref<ShopOfferItem>> listOfferItems;
    int selectedOfferIndex = 0;

protected:
    void OnCreate() override;

private:
    void UpdateArrows();
    void OnSettled(int itemNumber);

    bool first_load = true;
};

// A small offer button that drifts to and fro between two anchors while it is shown.
class FloatingOffer : public Component {
public:
    Ref<Node> btnOffer, leftPos, rightPos;

protected:
    void OnEnable() override;
};
