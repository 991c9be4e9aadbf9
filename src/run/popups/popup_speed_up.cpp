/*
 * Sells a speed-up during a run for an advert or rubies, and over that offer a pack that unlocks
 * it for good. The caller hands in three callbacks; a finished payment calls success and removes
 * the popup, while a failed advert calls fail and leaves the offer open. Two counters in the save
 * steer it: adverts watched limit the advert button, and speed-ups obtained decide when the pack
 * is offered. The save is written before success is reported. A bought pack reports back through a
 * callback into the first popup, which then counts as a success too.
 */
#include "run/popups/popup_speed_up.h"

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/log/ad_log.h"
#include "backend/errors/error_mgr.h"
#include "data/config/config_values.h"
#include "data/rewards/error_code.h"
#include "data/save/currency.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "rules/shop/shop_purchase.h"
#include "run/core/run_advert.h"
#include "run/popups/popup_setting_in_game.h"
#include "shop/purchase/store_purchase.h"

namespace {

// The catalogue's key for the pack; it has to match the shop data, or the pack shows no price and
// cannot be bought.
const char kPack[] = "UnlimitedSpeedUp";

int64_t RubiesOwned() {
    const Shared<DBGameData> save = DBHelper::GetGameData();
    return save ? save->ruby : 0;
}

// Points into the save and owns nothing, so use it at once and do not keep it. It is null when
// there is no save or the save has no data.
DBUserProperty* Progress() {
    const Shared<DBGameData> save = DBHelper::GetGameData();
    return save && save->data ? &*save->data : nullptr;
}

}  // namespace

void PopupSpeedUp::Show(Action<> onSpeedUpSuccess, Action<> onSpeedUpFail, Action<> onSpeedUpSkip) {
    m_OnSpeedUpSuccess = std::move(onSpeedUpSuccess);
    m_OnSpeedUpFail = std::move(onSpeedUpFail);
    m_OnSpeedUpSkip = std::move(onSpeedUpSkip);
    SingletonPopup::Show();
    // Hide removes this receiver again; the two must stay paired.
    MessageBus::AddReceiver(this, GameEvent::UPDATE_MONEY, &PopupSpeedUp::OnUpdateMoney);
    UpdateUI();
    TKGameLog::LogEvent(TKGameLogCode::speed_up_show);
    AdMediationMgr::CheckReloadRewardVideo(false);
    // Asked once this offer is already up, so the pack opens after it. If the pack is bought, this
    // offer is settled as well and goes away.
    PopupBuySpeedUp::CheckShouldShow(Bind(this, [this](bool bought) {
        if (!bought) return;
        CallIfSet(m_OnSpeedUpSuccess);
        RemovePopup();
    }));
}

void PopupSpeedUp::Hide() {
    MessageBus::RemoveReceiver(this, GameEvent::UPDATE_MONEY);
    SingletonPopup::Hide();
}

// Works out what is left from the save. With a limit of 20 and 17 adverts watched, 3 remain; with
// 25 watched, after the limit was lowered, the result is held at 0 and the advert button hides.
void PopupSpeedUp::UpdateUI() {
    m_MaxSpeedUpCount = DBHelper::GetConfigInt("speed_up_max_use", 20);
    m_PriceRuby = DBHelper::GetConfigInt("speed_up_price_ruby", 100);
    const DBUserProperty* progress = Progress();
    const int watched = progress ? progress->count_speed_up_ad : 0;
    m_SpeedUpAdRemain = std::max(0, m_MaxSpeedUpCount - watched);
    m_SpeedUpUsed = watched;
    // Reads as owned over price, so 250 rubies at a price of 100 show as 250/100.
    m_LbRubyPrice->SetText(fmt::format("{0}/{1}", RubiesOwned(), m_PriceRuby));
    m_LbSpeedUpRemain->SetText(std::to_string(m_SpeedUpAdRemain));
    m_BtnSpeedUpAd->SetActive(m_SpeedUpAdRemain > 0);
}

void PopupSpeedUp::ClickWatchAds() {
    TKGameLog::LogAdEvent(TKGameLogCode::speed_up_ad_click, "speed_up", {{"count", m_SpeedUpUsed}});
    ShowRunRewardedVideo("speed_up", Bind(this, &PopupSpeedUp::OnAdFinished));
}

void PopupSpeedUp::OnAdFinished(bool rewarded) {
    if (!rewarded) {
        // The offer stays open, so the run stays paused behind it rather than going on under it.
        CallIfSet(m_OnSpeedUpFail);
        return;
    }
    // Hiding the settings menu also resumes the run, so this is done only once the advert has been
    // rewarded.
    PopupSettingInGame::HideIfShown();
    if (const Shared<DBGameData> save = DBHelper::GetGameData(); save && save->data) {
        // An advert counts twice: against the advert limit, and as a speed-up obtained. Paying
        // with rubies raises only the second counter.
        ++save->data->count_speed_up_ad;
        ++save->data->count_buy_speed_up;
        DBHelper::SaveGameData(save);
    }
    OnSpeedUpSuccess(true);
}

void PopupSpeedUp::ClickRuby() {
    TKGameLog::LogEvent(TKGameLogCode::speed_up_ruby_click, {{"count", m_SpeedUpUsed}});
    const Shared<DBGameData> save = DBHelper::GetGameData();
    const int64_t owned = save ? save->ruby : 0;
    if (owned < m_PriceRuby) {
        BaseResponse shortage;
        shortage.error_code = ErrorCode::RUBY_NOT_ENOUGH;
        // The amount missing: with 60 rubies and a price of 100 it is 40.
        shortage.ruby_need = static_cast<int>(m_PriceRuby - owned);
        ErrorMgr::ShowError(&shortage, {}, {}, true);
        return;
    }
    // The price is the one read by UpdateUI, so what is charged is what the label showed.
    DBHelper::DecreaseRuby(*save, m_PriceRuby, "speed_up", {{"count", std::to_string(m_SpeedUpUsed)}});
    if (save->data) ++save->data->count_buy_speed_up;
    DBHelper::SaveGameData(save);
    OnSpeedUpSuccess(false);
}

void PopupSpeedUp::OnSpeedUpSuccess(bool byAds) {
    // Called before RemovePopup, while this popup and its callback still exist.
    CallIfSet(m_OnSpeedUpSuccess);
    TKGameLog::LogEvent(TKGameLogCode::speed_up_ruby_click, {{"type", byAds ? "Ad" : "Ruby"}});
    RemovePopup();
}

void PopupSpeedUp::OnSpeedUpSkip() {
    CallIfSet(m_OnSpeedUpSkip);
    RemovePopup();
}

void PopupSpeedUp::OnBuyIAPSpeedUpSuccess() {
    CallIfSet(m_OnSpeedUpSuccess);
    RemovePopup();
}

// Decides whether the pack is due after so many speed-ups. With step 3 it is due at 0, 3, 6 and so
// on; with step 0 only at 0, which also avoids a division by zero.
bool PopupBuySpeedUp::IsOfferStep(int unlocks, int step) {
    return step == 0 ? unlocks == 0 : unlocks % step == 0;
}

// False means only that there is no progress to read. True does not mean the pack was shown: it is
// also returned between steps, and then the callback is dropped uncalled.
bool PopupBuySpeedUp::CheckShouldShow(Action<bool> onBuySuccess) {
    const DBUserProperty* progress = Progress();
    if (!progress) return false;
    const int unlocks = progress->count_buy_speed_up;
    if (!IsOfferStep(unlocks, DBHelper::GetConfigInt("step_show_unlimited_speed_up", 3))) return true;
    getInstance().Show(std::to_string(unlocks), std::move(onBuySuccess));
    return true;
}

// Despite its name, onHide is called when the pack is bought and not when the popup merely closes.
// A player who already owns the pack does not get the offer.
void PopupBuySpeedUp::Show(const std::string& location, Action<bool> onHide) {
    m_Location = location;
    m_OnBuySuccess = std::move(onHide);
    const DBUserProperty* progress = Progress();
    if (progress && progress->unlimited_speed_up >= 1) return Hide();
    SingletonPopup::Show();
    // The pack is looked up on the first showing only and kept for later ones. A missing store id
    // is filled in at the same time.
    if (std::exchange(first_load, false)) {
        dbShopItem = DBHelper::GetShopByNameCode(kPack);
        if (dbShopItem && dbShopItem->data && dbShopItem->data->iap_id.empty())
            dbShopItem->data->iap_id = "unlimited_speed_up";
    }
    txtPrice->SetText(dbShopItem && dbShopItem->data ? StorePurchase::PriceLabel(*dbShopItem) : "");
    TKGameLog::LogEvent(TKGameLogCode::speed_up_unlimited_show, {{"location", m_Location}});
}

void PopupBuySpeedUp::OnClickBuy() {
    TKGameLog::LogEvent(TKGameLogCode::speed_up_unlimited_buy_click, {{"location", m_Location}});
    StartRoutine(Buy());
}

Routine PopupBuySpeedUp::Buy() {
    // A pack that the catalogue does not hold cannot be bought.
    if (!dbShopItem || !dbShopItem->data) {
        ErrorMgr::ShowErrorCode(-1);
        co_return Hide();
    }
    // A copy, so that both waits below work on the same item whatever happens to dbShopItem
    // meanwhile.
    const DBShopItem item = *dbShopItem;
    const std::optional<PurchaseItemData> purchase = co_await StorePurchase::Buy(item, "speed_up");
    // No purchase came back: the offer stays open and the player may try again.
    if (!purchase) co_return;
    const BaseRewardResponse response = co_await OfflineLogic::PurchaseShopItem(*purchase, item, true, 0);
    if (response.success != 1) {
        ErrorMgr::ShowError(&response);
        co_return Hide();
    }
    if (const Shared<DBGameData> save = DBHelper::GetGameData(); save && save->data) {
        // The unlock is written only after the store and the reward step have both succeeded, and
        // before success is reported.
        save->data->unlimited_speed_up = 1;
        DBHelper::SaveGameData(save);
    }
    PopupMessage::Show(LanguageUtils::GetPurchaseSuccessMsg(), "", "OK");
    TKGameLog::LogEvent(TKGameLogCode::speed_up_unlimited_buy_success, {{"location", m_Location}});
    OnBuySuccess();
}

void PopupBuySpeedUp::OnBuySuccess() {
    // Taken out of the member before the call, so it runs at most once even if it leads back into
    // this popup.
    const Action<bool> done = std::exchange(m_OnBuySuccess, {});
    CallIfSet(done, true);
    Hide();
}
