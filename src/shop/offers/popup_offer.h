#pragma once

#include "shop/offers/offer_popup.h"

class GachaBoxItem;
struct DBOfferTrial;
struct DBShopItem;

// A home offer: its banner with the value it boasts, what it gives, its two lines of description and its price. An
// offer with a trial has a button that plays one mission with the offered hero or gear first. At the end of that
// mission the run shows it again in its in-run form: taking it goes on with the run, closing it leaves the run.
class PopupOffer : public OfferPopup<PopupOffer> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupOffer";
    static PopupOffer& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupOffer"); }

    PopupOffer() : OfferPopup("offer") {}

    // No row closes it.
    void Show() override { Show(nullptr, false); }
    void Show(const Shared<DBShopItem>& shopItem, bool ingame, Action<> onBuyOffer = {}, Action<> onCloseOffer = {});
    void UpdateUI();
    void ClickBuy();
    void ClickTrialPlay();

    Shared<DBShopItem> _shopItem;
    Shared<DBOfferTrial> _offerTrial;
    Ref<UiLabel> txtTitle, txtDesc1, txtDesc2, txtMultiple, txtPrice;
    Ref<Node> bg, m_AnimOffer, m_BtnClose, m_TrialButton, m_EndOfTrialText;
    Ref<GachaBoxItem> gachaBoxItem;
};
