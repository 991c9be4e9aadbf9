/*
 * Lists the stamina packs and carries a chosen one from payment to reward. The three ways to pay
 * meet in RequestStamina, and its answer goes to OnAnswer, which closes the popup, reveals the
 * stamina and may follow with another offer. The close callback is kept in the popup and is run by
 * whichever way of closing comes first.
 */
#include "home/topup/popup_stamina.h"

#include "analytics/ads/tk_ad_utils.h"
#include "analytics/log/shop_log.h"
#include "backend/errors/error_mgr.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/store/tables.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/util/simple_log.h"
#include "home/header/ui_header.h"
#include "home/topup/item_stamina.h"
#include "home/topup/popup_buy_unlimited_stamina.h"
#include "rewards/reveal/reward_shower.h"
#include "rules/facade/runs.h"
#include "shop/purchase/store_purchase.h"
#include "shop/remove_ads/popup_purchase_remove_ad.h"

namespace {

constexpr char kLastAdKey[] = "pref_last_time_stamina_ads";

// A missing save counts as limited stamina, so the popup still opens.
bool StaminaUnlimited() {
    const Shared<DBGameData> save = DBHelper::GetGameData();
    return save && save->stamina && save->stamina->type == DBStamina::kUnlimited;
}

}  // namespace

void PopupStamina::Show(const std::string& location, Action<> closeCallback) {
    getInstance().Open(location, std::move(closeCallback));
}

void PopupStamina::Open(const std::string& location, Action<> closeCallback) {
    m_CountsInHome = true;
    // Closing the top-up is no reason to look for the home's own popups again.
    m_CheckFeaturesOnHide = false;
    m_OnClose = std::move(closeCallback);
    if (StaminaUnlimited()) {
        SetActive(false);
        return RunClose();
    }
    SingletonPopup::Show();
    TKGameLog::ShowStaminaPopup(location);
    BuildList();
}

void PopupStamina::BuildList() {
    // The rows are rebuilt at each opening, so the old ones must go first or the packs would be
    // listed twice.
    gridList->DestroyChildren();
    for (const Shared<DBStaminaConfig>& config : DBHelper::GetList<DBStaminaConfig>()) {
        ItemStamina& row = prefab_itemStamina.Instantiate({.parent = &*gridList});
        row.SetConfig(*config);
        row.WatchAdAction = Bind(this, &PopupStamina::WatchAds);
        row.BuyRubyAction = Bind(this, &PopupStamina::BuyRuby);
        row.PurchaseAction = Bind(this, &PopupStamina::Purchase);
    }
}

// The callback is taken out of the field before it runs. Hide followed by RemovePopup therefore
// runs it once, and a callback that opens the popup again can store a new one without losing it.
void PopupStamina::RunClose() {
    const Action<> onClose = std::exchange(m_OnClose, {});
    CallIfSet(onClose);
}

void PopupStamina::Hide() {
    SingletonPopup::Hide();
    RunClose();
}

void PopupStamina::RemovePopup() {
    RunClose();
    SingletonPopup::RemovePopup();
}

void PopupStamina::WatchAds(const DBStaminaConfig& config) {
    // The pack is captured by value, because the row that passed it may be destroyed before the
    // advert ends.
    TKAdUtils::ShowRewardedVideo("stamina_ad", [this, config](bool rewarded) {
        if (rewarded && !m_IsDestroyed) RequestStamina(config, {});
    });
}

void PopupStamina::BuyRuby(const DBStaminaConfig& config, Ref<Node> /*icon*/) {
    m_CurStaminaConfigBuy = config;
    // Rubies and adverts send an empty purchase; only a money pack carries one from the store.
    RequestStamina(config, {});
}

// Takes the pack by value, as a reference could dangle while the store is awaited.
Task<> PopupStamina::Purchase(DBStaminaConfig config) {
    const Ref<PopupStamina> self(*this);
    const std::optional<PurchaseItemData> purchase =
        co_await StorePurchase::Buy(config.iap_id, config.price, "stamina");
    if (purchase && self) RequestStamina(config, *purchase);
}

// The loading popup shown here is hidden by the first step of OnAnswer, for success and failure
// alike.
void PopupStamina::RequestStamina(const DBStaminaConfig& config, const PurchaseItemData& purchase) {
    SimpleLog::Log("Request stamina " + std::to_string(config.staminaId));
    PopupLoading::Show("Stamina");
    APIHelper::BuyStamina(config.staminaId, purchase,
                          [config, purchase](bool success, int, BuyStaminaResponse response) {
                              OnAnswer(config, purchase, success, MakeShared<BuyStaminaResponse>(std::move(response)));
                          });
}

// Static, with its arguments held by value, so it can go on after it has removed the popup itself.
// A failed answer shows the error and leaves the popup open.
Task<> PopupStamina::OnAnswer(DBStaminaConfig config, PurchaseItemData purchase, bool success,
                              Shared<BuyStaminaResponse> response) {
    PopupLoading::Hide();
    if (!success) {
        ErrorMgr::ShowError(&*response);
        co_return;
    }
    // The rules have counted the refill towards the day's quest.
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    // The rules have logged a money pack already.
    if (config.price_unit != "usd") TKGameLog::BuyStamina(config.price_unit, purchase);
    // Recorded only after a successful answer, so a failed request does not move the time of the
    // last advert.
    if (config.price_unit == "ad") GamePlayerPrefs::SetLastTimeNow(kLastAdKey);
    MessageBus::Post(GameEvent::UPDATE_STAMINA);
    // Runs the close callback now, before the reveal below is awaited.
    getInstance().RemovePopup();

    auto reward = MakeShared<BaseRewardData>();
    // The amount in the answer wins, and the pack's own value stands in when the answer has no
    // data.
    reward->stamina = response->data ? response->data->stamina_value : config.value;
    if (response->data) reward->stamina_type = response->data->stamina_type;
    co_await RewardShower(reward, true).ShowReward();

    // Money packs stop here: they neither count towards the unlimited offer nor trigger it.
    if (config.price_unit == "usd") co_return;
    if (const Shared<DBGameData> save = DBHelper::GetGameData(); save && save->data) {
        // Counted and saved before the check below reads it. If the offer to remove adverts ends
        // the method first, the count stays, so a count of 3 becomes 4 with the next pack and
        // still reaches a step of 3.
        ++save->data->count_buy_stamina_item;
        DBHelper::SaveGameData(save);
    }
    // An ad pack first offers to remove adverts, and asks about unlimited stamina only when that offer may not come.
    if (config.price_unit == "ad" && PopupPurchaseRemoveAd::CheckShouldShow("PopupStamina")) co_return;
    PopupBuyUnlimitedStamina::CheckShouldShow(config.price_unit);
}
