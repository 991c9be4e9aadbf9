/*
 * Draws one shop row as a card and passes a tap on it to the owner's callback, which is left to do
 * the buying. SetShopItem takes the row, reads its sale status and draws everything. UpdateTexts
 * and UpdatePrice redraw their own parts later, the first on a language change, the second after
 * ReloadShopItem. The price's layout follows _saleStatus, so the status has to be read before
 * UpdatePrice runs.
 */
#include "shop/limited_offer/limited_offer_item.h"

#include "analytics/ads/tk_ad_utils.h"
#include "data/save/user_properties.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "fmt/format.h"
#include "foundation/constants.h"
#include "foundation/kit/theme.h"
#include "foundation/loaders/remote_images.h"
#include "foundation/text/language_utils.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rules/loot/gacha_manager.h"
#include "rules/shop/offer_fuse.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/offers/offer_popup.h"
#include "shop/offers/shop_offer_utils.h"
#include "shop/purchase/store_purchase.h"

using namespace OfferViews;

namespace {

// The fuse row on offer sells the missing piece of the pair, not its box.
Shared<OfferData> FuseBundle(const DBShopItem& row) {
    const Shared<OfferFuseData> fuse = OfferFuseMgr::offer_fuse;
    // Null for rows of other conditions and while no fuse is set; the card then shows the row's
    // box.
    if (row.cond_type != "Fuse" || !fuse) return nullptr;
    return fuse->GetOfferData();
}

void SetIcon(const Ref<UiImage>& icon, std::string_view path) {
    if (!icon) return;
    // An empty path hides the icon, as for a usd price, and a later path shows it again.
    icon->GetNode().SetActive(!path.empty());
    if (!path.empty()) icon->SetSprite(Sprite::Load(path));
}

}  // namespace

void LimitedOfferItem::OnEnable() {
    MessageBus::AddReceiver(this, "OnLocalizeChange", [this](const Message&) { UpdateTexts(); });
}

void LimitedOfferItem::OnDisable() {
    // Paired with OnEnable, so a disabled card gets no language messages.
    MessageBus::RemoveReceiver(this, "OnLocalizeChange");
}

const std::string& LimitedOfferItem::GetNameCode() const {
    // The name is returned by reference, so the empty one has to outlive the call.
    static const std::string none;
    return _shopItem ? _shopItem->name_code : none;
}

void LimitedOfferItem::SetShopItem(const Shared<DBShopItem>& shopItem) {
    _shopItem = shopItem;
    // A null row is stored too, which makes later text and price updates do nothing, while what
    // the card last drew stays.
    if (!_shopItem || !_shopItem->data) return;
    _saleStatus = ShopUtils::GetChestStatus(*_shopItem);
    GetNode().SetName("LimitedOfferItem_" + _shopItem->name_code);
    const Shared<OfferData> fuse = FuseBundle(*_shopItem);
    if (gachaBoxItem) {
        if (fuse) {
            gachaBoxItem->ShowOfferData(fuse);
        } else {
            gachaBoxItem->ShowGachaBox(_shopItem->box);
        }
    }
    if (bg) GameUtils::LoadLimitedOfferItemBG(*bg, *_shopItem);
    UpdateTexts();
    const ShopOfferUtils::TimeOffer window = ShopUtils::GetTimeOffer(*_shopItem, WallClock::Now());
    SetText(txtTime, ShopOfferUtils::TimeRemainText(window, WallClock::Now()));
    UpdatePrice();
    // A fuse row is left out of this test, since the box checked is not what it sells.
    if (!fuse && TKAdUtils::CheckRemoveAds() && GachaManager::HasRemoveAds(_shopItem->box)) SetActive(false);
}

void LimitedOfferItem::UpdateTexts() {
    if (!_shopItem || !_shopItem->data) return;
    const std::string& nameCode = _shopItem->name_code;
    // In test mode the name code is put on a second line, so that a row can be told by its code on
    // screen.
    if (Constants::Get().TEST_SHOP_ITEM) {
        SetText(txtName,
                LanguageUtils::GetLocalizeString(nameCode, nameCode, LanguageCategory::LimitedOffer) + "\n" + nameCode);
        return SetText(txtMultiple, MultipleText(_shopItem->data->multiple));
    }
    const std::string feature =
        LanguageUtils::GetLocalizeString("LimitedOffer", "Limited Offer", LanguageCategory::GameFeatures);
    // A row with no localized name of its own goes by the feature's name.
    SetText(txtName, LanguageUtils::GetLocalizeString(nameCode, feature, LanguageCategory::LimitedOffer));
    SetText(txtMultiple, MultipleText(_shopItem->data->multiple));
}

void LimitedOfferItem::ReloadShopItem() {
    if (!_shopItem) return;
    _saleStatus = ShopUtils::GetChestStatus(*_shopItem);
    UpdatePrice();
}

void LimitedOfferItem::UpdatePrice() {
    const std::string& unit = _saleStatus.price_unit;
    // Drops any fraction. Used for ruby and gold; a usd price gets its text from StorePurchase.
    const int price = static_cast<int>(_saleStatus.price);
    const int keyNeed = _shopItem->data->key_need;
    // Switched on each update, because a card given a row in another unit would otherwise keep the
    // last usd label.
    ShowIf(txtOldPrice ? Ref<Node>(txtOldPrice->GetNode()) : Ref<Node>(), unit == "usd");
    if (unit == "ad") {
        SetIcon(priceIcon, kit::icons::kVideo);
        SetText(txtPrice, LanguageUtils::GetLocalizeString("free", "Free", LanguageCategory::Shop));
    } else if (unit == "ruby" || unit == "gold") {
        SetIcon(priceIcon, unit == "ruby" ? kit::icons::kRuby : kit::icons::kGold);
        SetText(txtPrice, std::to_string(price));
    } else if (unit == "key_gold" || unit == "key_silver") {
        // The count shown is of the keys that the sale takes.
        const bool gold = unit == "key_gold";
        SetIcon(priceIcon, gold ? "Images/UI/key_gold" : "Images/UI/key_silver");
        // With 2 gold keys held and 5 needed this reads 2/5.
        SetText(txtPrice, fmt::format("{}/{}", DBHelper::GetKey(gold ? "gold" : "silver"), keyNeed));
    } else if (unit == "usd") {
        SetIcon(priceIcon, {});
        SetText(txtPrice, StorePurchase::PriceLabel(*_shopItem));
        // The old price is not stored but derived as twice the row's price: 4.99 gives 9.98.
        SetText(txtOldPrice, StorePurchase::PriceLabel(_shopItem->data->price * 2));
    }
}

void LimitedOfferItem::ClickBuy() {
    CallIfSet(m_OnClickBuy, *this);
}
