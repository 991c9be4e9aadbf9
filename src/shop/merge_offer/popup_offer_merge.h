#pragma once

#include "shop/offers/offer_popup.h"

class GachaBoxItem;
class ItemReward;
struct DBPlayerEquipmentItem;
struct DBShopItem;
struct OfferData;

// The merge offer: the worn weapon twice beside the piece that the three make, the row's extra box, the time left
// and the price. One purchase grants the box and the two copies once, counts one buy, and reveals them together.
class PopupOfferMerge : public OfferPopup<PopupOfferMerge> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupOfferMerge";
    static PopupOfferMerge& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupOfferMerge"); }

    PopupOfferMerge() : OfferPopup("offer_merge") {}

    // On the way home from a story run, once "minute_between_2_offer_merge" minutes have passed since the last one.
    static bool CheckShow();
    // Shows it for the worn weapon and stamps it; the home button's tap goes through here too.
    static bool TryToShow();
    // For the worn weapon.
    void Show() override;
    bool Show(const Shared<DBPlayerEquipmentItem>& currentEquipment, Action<> onBuyOffer = {},
              Action<> onCloseOffer = {});
    void UpdateUI();
    void UpdateTime();
    void ClickBuy();

    Shared<DBPlayerEquipmentItem> m_CurrentEquipment;
    int m_CurrentItemRarity = 0;
    Shared<DBShopItem> _shopItem;
    Shared<OfferData> m_CurrentRewardOfferData;
    Ref<UiLabel> txtPrice, txtTitle, txtDesc, txtTimeLeft;
    Ref<ItemReward> m_GuideLine_Item1, m_GuideLine_Item2, m_GuideLine_ItemResult;
    Ref<GachaBoxItem> gachaBoxItem_Extra, m_CurrentRewardHolder;

private:
    Task<> Buy();
    std::string Location() const;
    bool m_Buying = false;
    int m_Countdowns = 0;
};
