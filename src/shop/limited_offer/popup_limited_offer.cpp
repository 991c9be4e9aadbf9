/*
 * Shows either one offer row or the list that LimitedOfferMgr holds, and passes a buy tap on to
 * ShopHelper. Show picks the mode by whether it was given a row, and sets m_CurShopItem and
 * m_ShowSingle before it goes on, because ShowSingle and IsOwnRow read them. In list mode the
 * cards are built again from the manager's vector at every showing, and m_ListItems keeps them for
 * IsOwnRow.
 */
#include "shop/limited_offer/popup_limited_offer.h"

#include <algorithm>

#include "analytics/log/shop_log.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/shop/shop_item.h"
#include "engine/time/wall_clock.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_scroll.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/limited_offer/limited_offer_item.h"
#include "shop/limited_offer/limited_offer_mgr.h"
#include "shop/offers/shop_offer_utils.h"
#include "shop/purchase/shop_helper.h"

using namespace OfferViews;

namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kGrowStagger = 0.1f;

}  // namespace

void PopupLimitedOffer::Show(const Shared<DBShopItem>& shopItem) {
    if (!FeatureGate::IsUnlocked(GameFeature::LimitedOffer)) return Remove();
    m_CurShopItem = shopItem;
    m_ShowSingle = shopItem != nullptr;
    if (!m_ShowSingle) {
        // The reload has to come before HasOffer, which only looks at whether the manager's vector
        // is empty.
        LimitedOfferMgr::getInstance().LoadLimitedOfferList();
        if (!LimitedOfferMgr::getInstance().HasOffer()) return Remove();
    }
    BeginShowing(m_ShowSingle ? shopItem->name_code : std::string());
    if (m_ShowSingle) {
        ShowSingle();
        TKGameLog::LogOfferShow(shopItem->name_code);
    } else {
        ShowList();
    }
}

void PopupLimitedOffer::Remove() {
    // RemovePopup does nothing while m_CanClose is false, so the flag is raised first; otherwise a
    // popup with nothing to show could stay up.
    m_CanClose = true;
    RemovePopup();
}

void PopupLimitedOffer::RemovePopup() {
    if (m_CanClose) OfferPopup::RemovePopup();
}

bool PopupLimitedOffer::IsOwnRow(const std::string& nameCode) const {
    if (m_ShowSingle) return m_CurShopItem && m_CurShopItem->name_code == nameCode;
    return std::ranges::any_of(m_ListItems, [&nameCode](const Ref<LimitedOfferItem>& card) {
        return card && card->GetNameCode() == nameCode;
    });
}

void PopupLimitedOffer::ShowSingle() {
    ShowIf(m_LayoutListOffer, false);
    ShowIf(m_LayoutSingleOffer, true);
    if (!m_ItemSingleOffer) return;
    m_ItemSingleOffer->SetActive(true);
    m_ItemSingleOffer->SetShopItem(m_CurShopItem);
    m_ItemSingleOffer->m_OnClickBuy = Bind(this, [this](LimitedOfferItem& card) { ClickBuy(card._shopItem); });
}

void PopupLimitedOffer::ShowList() {
    ShowIf(m_LayoutSingleOffer, false);
    ShowIf(m_LayoutListOffer, true);
    const std::vector<Shared<DBShopItem>>& rows = LimitedOfferMgr::getInstance().m_ListLimitedOffers;
    // The cards of an earlier showing go first, or the new ones would be added below them in the
    // same holder.
    for (const Ref<LimitedOfferItem>& card : m_ListItems)
        if (card) card->GetNode().Destroy();
    m_ListItems.clear();
    if (!m_PrefabLimitedOfferItem || !m_ListOfferHolder) return;
    for (size_t index = 0; index < rows.size(); ++index) {
        LimitedOfferItem& card = m_PrefabLimitedOfferItem.Instantiate({.parent = &*m_ListOfferHolder});
        card.SetShopItem(rows[index]);
        card.m_OnClickBuy = Bind(this, [this](LimitedOfferItem& tapped) { ClickBuy(tapped._shopItem); });
        // Each card starts at nothing and grows a little after the one before: the third, at index
        // 2, starts after 0.2 s and is full at 0.45 s.
        card.GetNode().SetLocalScale({0, 0});
        Tweens::Scale(card.GetNode(), 1, kGrowSeconds).SetDelay(kGrowStagger * static_cast<float>(index)).InRealTime();
        m_ListItems.emplace_back(card);
    }
    std::string timeLeft;
    // One reading of the clock serves both the window check and the text. The first row with an
    // open window sets the label, and with none open the label is emptied.
    const DateTime now = WallClock::Now();
    for (const Shared<DBShopItem>& row : rows) {
        const ShopOfferUtils::TimeOffer window = ShopUtils::GetTimeOffer(*row, now);
        if (!window.open) continue;
        timeLeft = ShopOfferUtils::TimeRemainText(window, now);
        break;
    }
    SetText(m_LbTimeLeft, timeLeft);
    // Three rows fit the holder, so 3 > 3 leaves the scrolling and the mask off; a fourth row
    // would turn on both.
    const bool scrolls = rows.size() > LimitedOfferMgr::kListSize;
    if (m_ScrollRect) m_ScrollRect->SetEnabled(scrolls);
    ShowIf(m_ItemsMask, scrolls);
}

void PopupLimitedOffer::ClickBuy(const Shared<DBShopItem>& shopItemData) {
    if (shopItemData) ShopHelper::ClickBuy(shopItemData, true, false, {});
}
