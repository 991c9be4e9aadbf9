#pragma once

#include "data/shop/shop_status.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class GachaBoxItem;
class UiImage;
class UiLabel;
struct DBShopItem;

// One limited offer as a card: its backdrop, name, what it gives, the value it boasts, its time left when set and its
// price in its unit (keys as held of those needed). A card whose pack would remove adverts that are removed already
// hides itself.
class LimitedOfferItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/LimitedOffer/LimitedOfferItem";

    void OnEnable() override;
    void OnDisable() override;

    void SetShopItem(const Shared<DBShopItem>& shopItem);
    // Prices the row again, as after a purchase.
    void ReloadShopItem();
    const std::string& GetNameCode() const;
    void ClickBuy();

    Shared<DBShopItem> _shopItem;
    ShopSaleStatus _saleStatus;
    Ref<UiLabel> txtName, txtPrice, txtOldPrice, txtTime, txtMultiple;
    Ref<UiImage> priceIcon;
    Ref<GachaBoxItem> gachaBoxItem;
    Ref<Node> bg;
    Action<LimitedOfferItem&> m_OnClickBuy;

private:
    void UpdateTexts();
    void UpdatePrice();
};
