// A mini event's offers popup; its rows are the events' shared offer rows.

#include "events/mini/offers/popup_mini_event_offer.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"

using namespace kit;

namespace {

// Lays out the popup with an empty Offers column, which PopupMiniEventOffer::LoadOfferData fills
// with rows at run time. The list grows with them up to a height of 600.
void BuildPopupMiniEventOffer(PopupMiniEventOffer& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 10},
           Heading().Named("LbTitle").Into(popup.txtTitle), CloseButton().OnTap(popup, &PopupMiniEventOffer::Hide),
           Image().Named("Banner").Size(480, 120).Into(popup.bgImage),
           Row({.gap = 4}, Icon(icons::kClock, 28), Caption().Named("LbTime").Into(popup.txtTimeRemain)),
           Scroll(Column({.gap = 8}).Named("Offers").FillWidth().Into(popup.offerHolder)).GrowingMaxHeight(600));
    // Takes the same order value as the dialog above, so change both together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupMiniEventOffer::kTemplate, BuildPopupMiniEventOffer);

}  // namespace
