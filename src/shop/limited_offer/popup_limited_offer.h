#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "shop/offers/offer_popup.h"

class LimitedOfferItem;
class UiScroll;
struct DBShopItem;

// The limited offers: one offer alone when it pops up by itself, or the list of those that run out soonest behind the
// home's button, with the time left of the first that runs. A purchase of a shown offer closes it, as does any
// other shop update once its first second is over.
class PopupLimitedOffer : public OfferPopup<PopupLimitedOffer> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/LimitedOffer/PopupLimitedOffer";
    static PopupLimitedOffer& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupLimitedOffer"); }

    // Its close leaves the limited offers' step marked, so that they pop up once a visit.
    PopupLimitedOffer() : OfferPopup("offer") {}

    // The list.
    void Show() override { Show(nullptr); }
    // The row alone, or the list for none. Without the feature, or with nothing to list, it removes itself.
    void Show(const Shared<DBShopItem>& shopItem);
    // Only while closing is allowed.
    void RemovePopup() override;
    void ClickBuy(const Shared<DBShopItem>& shopItemData);

    Shared<DBShopItem> m_CurShopItem;
    bool m_ShowSingle = false;
    std::vector<Ref<LimitedOfferItem>> m_ListItems;
    Prefab<LimitedOfferItem> m_PrefabLimitedOfferItem;
    Ref<LimitedOfferItem> m_ItemSingleOffer;
    Ref<Node> m_LayoutListOffer, m_LayoutSingleOffer, m_ListOfferHolder, m_ItemsMask;
    Ref<UiLabel> m_LbTimeLeft;
    Ref<UiScroll> m_ScrollRect;

protected:
    bool ListensToShop() const override { return true; }
    bool IsOwnRow(const std::string& nameCode) const override;

private:
    void ShowSingle();
    void ShowList();
    void Remove();
};
