/*
 * Fills the offer popup from one shop row and passes its taps on to the purchase or to a trial
 * run. Show keeps the row, UpdateUI derives the texts, pictures and trial from it, and the two
 * click handlers then act on that same row and trial.
 */
#include "shop/offers/popup_offer.h"

#include "analytics/log/shop_log.h"
#include "data/offers/offer_trial.h"
#include "data/shop/shop_item.h"
#include "foundation/loaders/remote_images.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/language_utils.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rules/field/run_field.h"
#include "rules/field/state/run_state.h"
#include "rules/shop/offer_fuse.h"
#include "shop/purchase/shop_helper.h"
#include "shop/purchase/store_purchase.h"

using namespace OfferViews;

namespace {

constexpr char kAnimations[] = "Prefabs/UI/Offer/AnimOffer/Anim_";

std::string ShopText(const std::string& term) {
    return LanguageUtils::GetLocalizeString(term, "", LanguageCategory::Shop);
}

}  // namespace

void PopupOffer::Show(const Shared<DBShopItem>& shopItem, bool ingame, Action<> onBuyOffer, Action<> onCloseOffer) {
    // Leaves before the callbacks are handed on, so neither is kept for a missing row. The test of
    // data also covers UpdateUI, which reads the multiple from it.
    if (!shopItem || !shopItem->data) return CloseNow();
    _shopItem = shopItem;
    BeginShowing(shopItem->name_code, ingame, std::move(onBuyOffer), std::move(onCloseOffer));
    UpdateUI();
    TKGameLog::LogOfferShow(shopItem->name_code);
    SetText(txtPrice, StorePurchase::PriceLabel(*shopItem));
}

void PopupOffer::UpdateUI() {
    if (!_shopItem) return;
    const std::string& nameCode = _shopItem->name_code;
    SetText(txtTitle, ShopText(nameCode));
    SetText(txtDesc1, ShopText(nameCode + "_desc"));
    SetText(txtDesc2, ShopText(nameCode + "_desc_2"));
    ShowIf(m_EndOfTrialText, m_IsIngame);
    _offerTrial = DBHelper::GetOfferTrialByShopNamecode(nameCode);
    // The in-run form follows a trial, so it shows the closing note instead of offering the trial
    // again.
    ShowIf(m_TrialButton, _offerTrial && !m_IsIngame);
    // A fuse row pays the third piece of the pair, not a roll of its box.
    if (gachaBoxItem && _shopItem->cond_type == "Fuse" && OfferFuseMgr::offer_fuse) {
        gachaBoxItem->ShowOfferData(OfferFuseMgr::offer_fuse->GetOfferData());
    } else if (gachaBoxItem) {
        gachaBoxItem->ShowGachaBox(_shopItem->box);
    }
    if (bg) GameUtils::LoadHomeOfferItemBG(*bg, *_shopItem);
    // The row's name code completes the prefab path, so an offer's animation has to be named after
    // its code.
    ShowOfferAnimation(m_AnimOffer, bg, kAnimations + nameCode);
    SetText(txtMultiple, MultipleText(_shopItem->data->multiple));
}

void PopupOffer::ClickBuy() {
    if (_shopItem) ShopHelper::ClickBuy(_shopItem, true, m_IsIngame, {});
}

void PopupOffer::ClickTrialPlay() {
    if (!_offerTrial) return;
    // The trial goes into the run state first, so that it is there when the home starts the
    // mission.
    RunField::State().m_TrialOffer = _offerTrial;
    TKGameLog::LogTrialPlay(_offerTrial->name_code, _offerTrial->shop_name_code);
    if (HomeScreen* home = HomeScreen::Live()) home->DoStartTrialMission();
    CloseNow();
}
