/*
 * Keeps the home's row of offer buttons in step with the shop and picks the offer that pops up by
 * itself. UpdateOfferList builds the short sorted list and its buttons, and a shop update for a
 * "HomeOffers" row builds both again. TriggerOffer later reads that same list, so a row cut from
 * the strip does not pop up on its own. Stamps kept through DBHelper pace the automatic popups; a
 * tap goes through ClickOffer, which neither reads nor writes them.
 */
#include "home/offers/home_offer_strip.h"

#include "analytics/log/shop_log.h"
#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/offers/offer_timers.h"
#include "data/save/progress.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_rect.h"
#include "foundation/constants.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/collections.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/time_utils.h"
#include "home/offers/offer_item.h"
#include "rules/shop/offer_fuse.h"
#include "shop/offers/popup_offer.h"
#include "shop/offers/shop_offer_utils.h"

namespace {

constexpr char kStampAll[] = "All";
constexpr char kStampFuse[] = "Fuse";
constexpr float kRefitSeconds = 0.1f;

bool IsSuggest(const DBShopItem& row) {
    return row.cond_type == "Suggest";
}

// Ascending by `mmp`; rows with equal values keep the order they came in. Each row needs its
// `data`, which is read without a test.
void SortByOrder(std::vector<Shared<DBShopItem>>& rows) {
    StableSort(rows,
               [](const Shared<DBShopItem>& a, const Shared<DBShopItem>& b) { return a->data->mmp < b->data->mmp; });
}

}  // namespace

namespace OfferMgr {

void HomeStrip::OnEnable() {
    MessageBus::AddReceiver(this, "OnShopUpdateItem", &HomeStrip::OnShopUpdateItem);
    // Only a refit is scheduled here: the buttons themselves come from UpdateOfferList.
    CallFuncDelay::CallFunc(kRefitSeconds, true, Bind(this, &HomeStrip::UpdateContentFilterSize));
}

void HomeStrip::OnDisable() {
    MessageBus::RemoveReceiver(this, "OnShopUpdateItem");
}

void HomeStrip::OnShopUpdateItem(const Message& message) {
    const Shared<DBShopItem> row = DBHelper::GetShopItemByNameCode(message.Get<std::string>("name_code"));
    if (row && row->category == "HomeOffers") UpdateOfferList();
}

void HomeStrip::UpdateOfferList() {
    // The fuse rows are home offers: which of them is on offer is asked anew, for the pairs owned now.
    OfferFuseMgr::CheckFuseItem();
    homeMenuOfferItems = ShopOfferUtils::GetHomeMenuOffer();
    SortByOrder(homeMenuOfferItems);
    // Cut after the sort, so the lowest `mmp` stay: 40, 10, 30, 20, 50 becomes 10, 20, 30, 40.
    if (std::ssize(homeMenuOfferItems) > kStripSize) homeMenuOfferItems.resize(kStripSize);
    if (gridItemList) MyUtils::RemoveAllChildrenObject(*gridItemList);
    if (gridItemList && prefab_OfferItem) {
        for (const Shared<DBShopItem>& row : homeMenuOfferItems) {
            OfferItem& button = prefab_OfferItem.Instantiate({.parent = &*gridItemList});
            button.SetShopOffer(row);
            button.ClickOffer = Bind(this, &HomeStrip::ClickOffer);
        }
    }
    CallFuncDelay::CallFunc(kRefitSeconds, true, Bind(this, &HomeStrip::UpdateContentFilterSize));
}

void HomeStrip::UpdateContentFilterSize() {
    if (gridItemList) gridItemList->Get<UiRect>()->MarkDirty();
    UiRect::RebuildLayout();
}

bool HomeStrip::TriggerOffer() {
    SortByOrder(homeMenuOfferItems);
    const DateTime now = WallClock::Now();
    bool spacingChecked = false;
    for (const Shared<DBShopItem>& row : homeMenuOfferItems) {
        if (IsSuggest(*row)) continue;
        // The spacing is tested once, at the first row that is not "Suggest". With the default of
        // 5, a popup at 12:00 still blocks at 12:05 exactly; only a later time passes.
        if (!spacingChecked) {
            spacingChecked = true;
            const std::optional<DateTime> last = DBHelper::GetOfferPopupTime(kStampAll);
            if (last && (now - *last).TotalMinutes() <= DBHelper::GetConfigInt("minute_between_2_home_offer", 5))
                return false;
        }
        // A row never stamped may show at once. A stamped one without `ao` is passed over, and one
        // with it waits until more minutes have gone by than ParseTime gives; meanwhile the search
        // goes on to the next row.
        if (const std::optional<DateTime> last = DBHelper::GetOfferPopupTime(row->name_code)) {
            if (row->data->ao.empty()) continue;
            if ((now - *last).TotalMinutes() <= MyUtils::ParseTime(row->data->ao)) continue;
        }
        // Both stamps are saved before the popup opens, so the waits count from its opening and
        // not from its closing.
        DBHelper::SetOfferPopupTime(kStampAll, now);
        DBHelper::SetOfferPopupTime(row->name_code, now);
        DBHelper::SaveProgress();
        ShowPopupOffer(row);
        return true;
    }
    return false;
}

void HomeStrip::ShowPopupOffer(const Shared<DBShopItem>& shopItem) {
    // Fuse rows share one more stamp, saved here because TriggerOffer's own save has already run.
    if (shopItem->cond_type == "Fuse") {
        DBHelper::SetOfferPopupTime(kStampFuse, WallClock::UtcNow());
        DBHelper::SaveProgress();
    }
    PopupOffer::getInstance().Show(shopItem, false);
}

void HomeStrip::ClickOffer(const Shared<DBShopItem>& shopItem) {
    if (!shopItem || IsSuggest(*shopItem)) return;
    TKGameLog::ClickOffer(shopItem->name_code);
    PopupOffer::getInstance().Show(shopItem, false);
}

void CheckNewVersionMessage() {
    const int version = Constants::CONFIG_VERSION;
    const std::string text =
        LanguageUtils::GetLocalizeString("msg_update_" + std::to_string(version), "", LanguageCategory::Default);
    // Without a text nothing is stored, so a text added later for the same version can still show.
    // A stored 12 lets version 13 through, and the write then stops 13 from showing twice.
    if (text.empty() || GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOW_UPDATE_MSG, 0) >= version) return;
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_SHOW_UPDATE_MSG, version);
    PopupMessage::Show(text, "Ok", "OK", {});
}

}  // namespace OfferMgr
