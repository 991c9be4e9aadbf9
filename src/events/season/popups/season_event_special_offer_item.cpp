/*
 * Fills one offer card from a shop row and keeps its price current. SetShopItem stores the row,
 * works out its sale status, then draws the preview, background, texts and price; ReloadShopItem
 * repeats just the status and the price. UpdateStatus draws from the stored status and does not
 * compute it, so the status has to be refreshed first. While the card is enabled, a language
 * change runs UpdateText again.
 */
#include "events/season/popups/season_event_special_offer_item.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "analytics/ads/tk_ad_utils.h"
#include "data/save/user_properties.h"
#include "data/season_event/season_shop.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/constants.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/theme.h"
#include "foundation/loaders/images.h"
#include "foundation/loaders/remote_images.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rules/loot/gacha_manager.h"
#include "rules/shop/offer_fuse.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/purchase/store_purchase.h"

namespace {

// Whole numbers without a fraction, as prices in gems or gold are written.
std::string Amount(float value) {
    // Rounds to the nearest whole number, so 99.6 reads "100"; to_string on the float itself would
    // write six decimals.
    return std::to_string(static_cast<int64_t>(std::lround(value)));
}

// Store prices and unknown units get an empty sprite, which UpdateStatus takes as the sign to hide
// the icon.
Sprite PriceIcon(const std::string& unit) {
    if (unit == "ruby") return Sprite::Load(kit::icons::kRuby);
    if (unit == "gold") return Sprite::Load(kit::icons::kGold);
    if (unit == "ad") return Sprite::Load(kit::icons::kVideo);
    if (unit == "key_gold") return GameUtils::LoadKeyIcon("gold");
    if (unit == "key_silver") return GameUtils::LoadKeyIcon("silver");
    return {};
}

// Both halves matter: callers dereference offer_fuse once this is true, so a fuse row with no
// running offer must fall back to its own box.
bool IsFusing(const DBShopItem& row) {
    return row.cond_type == "Fuse" && OfferFuseMgr::offer_fuse;
}

}  // namespace

void SeasonEventSpecialOfferItem::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE, [this] { UpdateText(); });
}

void SeasonEventSpecialOfferItem::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
}

void SeasonEventSpecialOfferItem::SetShopItem(const Shared<DBShopItem>& row) {
    dbShopItem = row;
    // The row is stored before this check, so a null row empties the card's reference while its
    // pictures and texts stay as they were.
    if (!row || !row->data) return;
    status = ShopUtils::GetChestStatus(*row);
    GetNode().SetName("SeasonEventSpecialOfferItem_" + row->name_code);
    if (IsFusing(*row))
        gachaBoxItem->ShowOfferData(OfferFuseMgr::offer_fuse->GetOfferData());
    else
        gachaBoxItem->ShowGachaBox(row->box);
    GameUtils::LoadSeasonEventSpecialOfferItemBG(*bg, *row);
    UpdateText();
    UpdateStatus();
    // This only switches the card off; nothing in this method switches it on again.
    if (SellsOwnedRemoveAds()) GetNode().SetActive(false);
}

bool SeasonEventSpecialOfferItem::SellsOwnedRemoveAds() const {
    if (!dbShopItem || !TKAdUtils::CheckRemoveAds()) return false;
    // What a purchase gives: the running fuse offer's piece for a fuse row, else a roll of the box, made only for an
    // owner.
    if (IsFusing(*dbShopItem)) return OfferFuseMgr::offer_fuse->GetOfferData()->remove_ads > 0;
    return GachaManager::HasRemoveAds(dbShopItem->box);
}

void SeasonEventSpecialOfferItem::UpdateText() {
    if (!dbShopItem || !dbShopItem->data) return;
    const DBShopItem& row = *dbShopItem;
    const bool testing = Constants::Get().TEST_SHOP_ITEM;
    const std::string fallback =
        testing ? row.name_code
                : LanguageUtils::GetLocalizeString("LimitedOffer", "Special Offer", LanguageCategory::GameFeatures);
    std::string name = LanguageUtils::GetLocalizeString(row.name_code, fallback, LanguageCategory::Shop);
    if (testing) name += "\n" + row.name_code;
    txtName->SetText(name);
    const float multiple = row.data->multiple;
    // The whole percent, of the value as written: 1.15 is stored a hair under, which must still read 115.
    const int percent = static_cast<int>(std::floor(multiple * 100 + 1e-3f));
    // The tag shows the whole value, not the gain: 2.5 reads "250%". A multiple of 1 or less has
    // nothing to boast of and reads "Best Seller".
    txtMultiple->SetText(multiple > 1
                             ? StringUtils::Replace("{0}%", "{0}", std::to_string(percent))
                             : LanguageUtils::GetLocalizeString("best_seller", "Best Seller", LanguageCategory::Shop));
    multipleHolder->SetActive(true);
    // Clamped because the saved count may exceed the row's limit: 3 bought of 2 shows 0, not -1.
    const int left = std::max(0, row.data->max_buy - DBHelper::GetSeasonEventOfferBuyCount(row.name_code));
    txtChance->SetText(StringUtils::Replace(
        LanguageUtils::GetLocalizeString("event_offer_times", "Left: {0}", LanguageCategory::Common), "{0}",
        std::to_string(left)));
}

void SeasonEventSpecialOfferItem::UpdateStatus() {
    if (!dbShopItem || !dbShopItem->data) return;
    const DBShopItem& row = *dbShopItem;
    // The unit alone decides the icon, the struck-through price and the text. A unit that no
    // branch below names leaves the price text unchanged.
    const std::string& unit = status.price_unit;
    oldPriceHolder->SetActive(unit == "usd");
    const Sprite icon = PriceIcon(unit);
    imgPriceIcon->GetNode().SetActive(static_cast<bool>(icon));
    if (icon) imgPriceIcon->SetSprite(icon);
    if (unit == "ad") {
        txtPrice->SetText(LanguageUtils::GetLocalizeString("free", "Free", LanguageCategory::Shop));
    } else if (unit == "ruby" || unit == "gold") {
        txtPrice->SetText(Amount(status.price));
    } else if (unit == "usd") {
        txtPrice->SetText(StorePurchase::PriceLabel(row));
        txtOldPrice->SetText(StorePurchase::PriceLabel(row.data->price * 2));
    } else if (unit == "key_gold") {
        // Held keys are not capped at the need, so 7 keys for a price of 5 read "7/5".
        txtPrice->SetText(std::to_string(DBHelper::GetKey("gold")) + "/" + std::to_string(row.data->key_need));
    } else if (unit == "key_silver") {
        // Silver keys, the ones that the sale takes; wood keys open other chests.
        txtPrice->SetText(std::to_string(DBHelper::GetKey("silver")) + "/" + std::to_string(row.data->key_need));
    }
}

void SeasonEventSpecialOfferItem::ReloadShopItem() {
    if (!dbShopItem) return;
    status = ShopUtils::GetChestStatus(*dbShopItem);
    UpdateStatus();
}

const std::string& SeasonEventSpecialOfferItem::GetNameCode() const {
    // The method returns a reference, so an empty card needs a string that outlives the call.
    static const std::string kNone;
    return dbShopItem ? dbShopItem->name_code : kNone;
}

void SeasonEventSpecialOfferItem::ClickBuy() {
    // The test is on the row's own purchase limit; purchases already made are not counted here.
    if (dbShopItem && dbShopItem->data && dbShopItem->data->max_buy > 0) CallIfSet(m_OnClickBuy, dbShopItem);
}
