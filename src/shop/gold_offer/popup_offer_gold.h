#pragma once

#include "shop/offers/offer_popup.h"

class GachaBoxItem;
struct DBShopItem;

// The gold offer: the pack's gold, what it is worth, its time left and its price. Taking it closes the popup once
// the reveal does, and the offer goes until the next refused upgrade picks a new pack.
class PopupOfferGold : public OfferPopup<PopupOfferGold> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupOfferGold";
    static PopupOfferGold& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupOfferGold"); }

    PopupOfferGold() : OfferPopup("offer_gold") {}

    // The home's automatic step, once "offer_gold_interval" minutes have passed since the last one.
    static bool TriggerOffer();
    void Show(bool ingame, Action<> onBuyOffer = {}, Action<> onCloseOffer = {});
    void Show() override { Show(false); }
    void UpdateUI();
    void ClickBuy();

    Shared<DBShopItem> _shopItem;
    int m_currentGoldOfferPack = 0;
    Ref<UiLabel> txtPrice, txtTitle, txtDesc1, txtMultiple, txtTimeLeft;
    Ref<GachaBoxItem> gachaBoxItem;

private:
    Task<> Buy();
    std::string Location() const;
    bool m_Buying = false;
};
