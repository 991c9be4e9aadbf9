// A mini event's offers popup and row.

#include "engine/ui/ui_button.h"
#include "events/mini/offers/popup_mini_event_offer.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "rewards/reveal/gacha_box_item.h"

using namespace kit;

namespace {

constexpr float kButtonWidth = 150;

void BuildOfferItem(MiniEventOfferItem& item) {
    Compose(item,
            Card(Row({.gap = 10}, Make<GachaBoxItem>([&item](GachaBoxItem& preview) {
                                      item.gachaBoxItem = preview;
                                      return Grid({.gap = 6, .columns = 3}).Named("Loot").Into(preview.layoutHolder);
                                  }).Grow(),
                     Column({.gap = 6}, Caption().Named("LbTimes").Into(item.txtChance),
                            Stack(Button("BtnBuy", Tone::Reward, Text("$0").Named("LbPrice").Into(item.txtPrice))
                                      .Width(kButtonWidth)
                                      .OnTap(item, &MiniEventOfferItem::OnClickBuy)
                                      .Into(item.btnBuy),
                                  Button("BtnAd", Tone::Confirm, Icon(icons::kVideo, 32))
                                      .Width(kButtonWidth)
                                      .OnTap(item, &MiniEventOfferItem::OnClickBuy)
                                      .Hidden()
                                      .Into(item.btnAd)))))
                .Named("MiniEventOfferItem")
                .FillWidth());
}
GV_TEMPLATE(MiniEventOfferItem::kTemplate, BuildOfferItem);

void BuildPopupMiniEventOffer(PopupMiniEventOffer& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 10},
           Heading().Named("LbTitle").Into(popup.txtTitle), CloseButton().OnTap(popup, &PopupMiniEventOffer::Hide),
           Image().Named("Banner").Size(480, 120).Into(popup.bgImage),
           Row({.gap = 4}, Icon(icons::kClock, 28), Caption().Named("LbTime").Into(popup.txtTimeRemain)),
           Scroll(Column({.gap = 8}).Named("Offers").FillWidth().Into(popup.offerHolder)).GrowingMaxHeight(600));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupMiniEventOffer::kTemplate, BuildPopupMiniEventOffer);

}  // namespace
