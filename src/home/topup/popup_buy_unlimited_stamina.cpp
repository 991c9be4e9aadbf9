/*
 * Decides when to offer unlimited stamina, sells it for money and switches the save over to it.
 * CheckShouldShow compares a counter in the save with a configured step and opens the popup when
 * it is reached. A click on buy goes through the store first and the shop rules second, and the
 * save is changed only once both have succeeded. The location given at opening goes into the log
 * events for show, click and success.
 */
#include "home/topup/popup_buy_unlimited_stamina.h"

#include <fmt/core.h>

#include "backend/errors/error_mgr.h"
#include "data/config/config_values.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/ui/ui_label.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/simple_log.h"
#include "home/header/ui_header.h"
#include "rules/shop/shop_purchase.h"
#include "shop/purchase/store_purchase.h"

namespace {

// Stored next to the kUnlimited type. The checks here go by the type and never by this amount.
constexpr int kUnlimitedValue = 1000000;

// False also for a missing save or missing stamina, so the offer stays away in those cases.
bool HasCountedStamina(const Shared<DBGameData>& save) {
    return save && save->stamina && save->stamina->type != DBStamina::kUnlimited;
}

}  // namespace

// True means that the offer can apply, not that it was shown. With the default step of 3, counts
// of 1 and 2 only write a log line, and a count of 3 opens the popup.
bool PopupBuyUnlimitedStamina::CheckShouldShow(const std::string& location) {
    const Shared<DBGameData> save = DBHelper::GetGameData();
    if (!HasCountedStamina(save) || !save->data) return false;
    const int taken = save->data->count_buy_stamina_item;
    const int step = DBHelper::GetConfigInt("step_show_unlimited_stamina", 3);
    SimpleLog::Log(
        fmt::format("Unlimited Stamina: check show - Ad check: {0} - Step: {1} - From: {2}", taken, step, location));
    if (taken >= step) {
        // Reset and saved before showing, so the count towards the next offer starts over whether
        // or not the player buys.
        save->data->count_buy_stamina_item = 0;
        DBHelper::SaveGameData(save);
        getInstance().Show(location);
    }
    return true;
}

void PopupBuyUnlimitedStamina::Show(const std::string& location) {
    m_Location = location;
    if (!HasCountedStamina(DBHelper::GetGameData())) return Hide();
    // The shop row and the texts are fetched once for each instance, and later openings reuse
    // them. If the row was not found that first time, Buy merely hides the popup.
    if (first_load) {
        first_load = false;
        dbShopItem = DBHelper::GetShopByNameCode("UnlimitedStamina");
        txtTitle->SetText(LanguageUtils::GetLocalizeString("buy_unlimited_stamina_title", "Unlimited Stamina",
                                                           LanguageCategory::Shop));
        txtDesc->SetText(LanguageUtils::GetLocalizeString("buy_unlimited_stamina_desc",
                                                          "Play games comfortably without worrying about your Stamina",
                                                          LanguageCategory::Shop));
        if (dbShopItem && dbShopItem->data) txtPrice->SetText(StorePurchase::PriceLabel(*dbShopItem));
    }
    SingletonPopup::Show();
    TKGameLog::LogEvent("stamina_unlimited_show", {{"location", m_Location}});
}

void PopupBuyUnlimitedStamina::Hide() {
    SingletonPopup::Hide();
}

void PopupBuyUnlimitedStamina::OnClickBuy() {
    TKGameLog::LogEvent("stamina_unlimited_buy_click", {{"location", m_Location}});
    Buy();
}

Task<> PopupBuyUnlimitedStamina::Buy() {
    // Copied so that the purchase keeps its own item and location through the waits below, even if
    // the popup is shown again from elsewhere.
    const Shared<DBShopItem> item = dbShopItem;
    const std::string location = m_Location;
    if (!item || !item->data || item->name_code != "UnlimitedStamina" || item->data->price_unit != "usd") {
        Hide();
        co_return;
    }
    const std::optional<PurchaseItemData> purchase = co_await StorePurchase::Buy(*item, "stamina");
    // No purchase came back from the store, so the popup stays open for another try.
    if (!purchase) co_return;
    const BaseRewardResponse response = co_await OfflineLogic::PurchaseShopItem(*purchase, *item, false, 1);
    if (response.success == 1) {
        TKGameLog::LogEvent("stamina_unlimited_buy_success", {{"location", location}});
        PopupMessage::Show(LanguageUtils::GetPurchaseSuccessMsg(), "", "OK", {});
        // The save is fetched again here, after the waits, rather than held from before them.
        if (const Shared<DBGameData> save = DBHelper::GetGameData(); save && save->stamina) {
            save->stamina->type = DBStamina::kUnlimited;
            save->stamina->value = kUnlimitedValue;
            DBHelper::SaveGameData(save);
        }
        if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    } else {
        ErrorMgr::ShowError(&response);
    }
    if (!m_IsDestroyed) Hide();
}
