// The limited offers: a card is its backdrop with the value tag in the corner and the offer's name across it, then
// what it gives, its time left and the buy button; the popup holds one card alone or the list of the three that run
// out soonest under the time left of the first.

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/anim_show_ui.h"
#include "shop/limited_offer/limited_offer_item.h"
#include "shop/limited_offer/popup_limited_offer.h"
#include "shop/offers/offer_kit.h"

namespace {

using namespace kit;

constexpr float kCardWidth = 540;
// Three cards, the most that the list holds, with the gaps between them.
constexpr float kListHeight = 3 * 256 + 2 * 14;
constexpr Color kOldPriceColour = Color::Hex(0xee4d5f);

View CardBody(LimitedOfferItem& card) {
    return Column(
        {.gap = 8},
        Stack(Image().Size(520, 100).Named("Bg").Into(card.bg),
              Title("Limited Offer").Outlined().Named("TxtName").Into(card.txtName).At(Anchor::TopLeft, {22, -10}),
              OfferKit::ValueTag(card.txtMultiple).Over(Anchor::TopRight, {-22, -14}),
              Caption().Outlined().Named("TxtTime").Into(card.txtTime).At(Anchor::BottomLeft, {22, 12}))
            .Size(520, 100),
        Row({.gap = 12}, OfferKit::BoxPreview(card.gachaBoxItem).Grow(),
            Column({.gap = 2}, Text().TextColor(kOldPriceColour).Named("TxtOldPrice").Hidden().Into(card.txtOldPrice),
                   Button("BtnBuy", Tone::Confirm, Icon({}, 32).Named("PriceIcon").Hidden().Into(card.priceIcon),
                          Title("$0.99").Named("TxtPrice").Into(card.txtPrice))
                       .MinSize(190, 76)
                       .OnTap(card, &LimitedOfferItem::ClickBuy)))
            .Width(520));
}

void BuildLimitedOfferItem(LimitedOfferItem& card) {
    Compose(card, Card(CardBody(card)).Width(kCardWidth));
}

View SingleLayout(PopupLimitedOffer& popup) {
    return Column(Make<LimitedOfferItem>([](LimitedOfferItem& card) { return CardBody(card); })
                      .Named("ItemSingleOffer")
                      .Into(popup.m_ItemSingleOffer))
        .Named("LayoutSingleOffer")
        .Into(popup.m_LayoutSingleOffer);
}

View ListLayout(PopupLimitedOffer& popup) {
    return Column({.gap = 10}, OfferKit::TimeLeft(popup.m_LbTimeLeft),
                  Stack(Scrolling(UiScroll::Direction::Vertical,
                                  Column({.gap = 14}).Named("ListOfferHolder").Into(popup.m_ListOfferHolder))
                            .Height(kListHeight)
                            .MaxHeight(kListHeight)
                            .Named("ScrollRect")
                            .Into(popup.m_ScrollRect),
                        View("ItemsMask").Hidden().Into(popup.m_ItemsMask)))
        .Named("LayoutListOffer")
        .Into(popup.m_LayoutListOffer)
        .Hidden();
}

void BuildPopupLimitedOffer(PopupLimitedOffer& popup) {
    popup.m_PrefabLimitedOfferItem = Prefab<LimitedOfferItem>::Load(LimitedOfferItem::kTemplate);
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12, .width = 600},
           CloseButton().OnTap(popup, &PopupLimitedOffer::Hide).With<AnimShowUI>().At(Anchor::TopRight, {12, 12}),
           Heading("Limited Offer").Localized("LimitedOffer", LanguageCategory::GameFeatures), SingleLayout(popup),
           ListLayout(popup));
    popup.GetNode().Add<AnimShowUI>();
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(LimitedOfferItem::kTemplate, BuildLimitedOfferItem);
GV_TEMPLATE(PopupLimitedOffer::kTemplate, BuildPopupLimitedOffer);
