#pragma once

#include "data/shop/merchant_data.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class BasicSlotItem;
class ItemPerk;
class UiImage;
class UiLabel;

// One good of the black market: the piece, material or perk, its count, and the buy button with its price, red
// when the player cannot pay and grey once bought.
class MerchantItem : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/MerchantItem";
    // A perk card the size of the other goods: the picture under the name, with the stars a purchase brings.
    inline static const std::string kPerkTemplate = "Prefabs/UI/InGame/MerchantPerk";

    // The price reduction is carried for the purchase; the price shown is the good's own.
    void SetData(const MerchantData& data, float priceReduce, bool bought);
    void Click();

    Ref<BasicSlotItem> slotItem;
    Ref<UiImage> equipmentMaterial;
    Ref<ItemPerk> itemPerk;
    Ref<UiImage> btnBuyImage;
    Ref<Node> priceIcon;  // one child for each currency, named after it
    Ref<UiLabel> txtPrice, txtCount;
    MerchantData m_Data;
    bool m_HasData = false;
    Action<const MerchantData&> ClickBuy;
};
