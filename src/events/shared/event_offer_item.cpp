/*
 * Draws an offer's row: SetOffer fills in the box, the price and the button that fits the unit,
 * then ends in UpdateUI, which can later be called alone when just the count of purchases has
 * changed.
 */
#include "events/shared/event_offer_item.h"

#include <algorithm>

#include "data/shop/shop_item.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "rewards/reveal/gacha_box_item.h"
#include "shop/purchase/store_purchase.h"

void EventOfferItem::SetOffer(const Shared<DBShopItem>& row, int bought) {
    dbShopItem = row;
    if (!row || !row->data) return;
    GetNode().SetName("EventOfferItem_" + row->name_code);
    gachaBoxItem->ShowGachaBox(row->box);
    const std::string& unit = row->data->price_unit;
    btnAd->GetNode().SetActive(unit == "ad");
    btnBuy->GetNode().SetActive(unit == "usd");
    txtPrice->SetText(unit == "usd" ? StorePurchase::PriceLabel(*row)
                                    : std::to_string(static_cast<int>(row->data->price)));
    UpdateUI(bought);
}

void EventOfferItem::UpdateUI(int bought) {
    if (!dbShopItem || !dbShopItem->data) return;
    // With a max_buy of 5, a count of 3 leaves 2, and a count of 6 leaves 0 rather than -1.
    const int left = std::max(0, dbShopItem->data->max_buy - bought);
    txtChance->SetText(StringUtils::Replace(
        LanguageUtils::GetLocalizeString("event_offer_times", "Left: {0}", LanguageCategory::Common), "{0}",
        std::to_string(left)));
    // An advert must not sell past the limit any more than the store does.
    btnBuy->SetInteractable(left > 0);
    btnAd->SetInteractable(left > 0);
}

// Both buttons land here. The row buys nothing itself; it hands its pack to the listener.
void EventOfferItem::OnClickBuy() {
    if (dbShopItem && dbShopItem->data && dbShopItem->data->max_buy > 0) CallIfSet(onClickBuy, dbShopItem);
}
