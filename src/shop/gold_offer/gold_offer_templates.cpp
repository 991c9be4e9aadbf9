// The gold offer: a ribbon over a heap of gold in rays, the value tag in its corner, the gold that it gives, the time
// left and the buy button with its price.

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/anim_show_ui.h"
#include "shop/gold_offer/popup_offer_gold.h"
#include "shop/offers/offer_kit.h"

namespace {

using namespace kit;

void BuildPopupOfferGold(PopupOfferGold& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 14},
           CloseButton().OnTap(popup, &PopupOfferGold::Hide).With<AnimShowUI>().At(Anchor::TopRight, {12, 12}),
           Ribbon("Gold offer", Tone::Reward)
               .Localized("offer_gold_title", LanguageCategory::Shop)
               .Named("TxtTitle")
               .Into(popup.txtTitle),
           Stack(Rays(240, palette::kGold.WithAlpha(0.4f)), Icon(icons::kGold, 150),
                 OfferKit::ValueTag(popup.txtMultiple).Over(Anchor::TopRight, {-20, -10}))
               .Size(440, 220),
           Paragraph("Short of gold? Here is plenty for your next upgrades.")
               .Localized("offer_gold_desc", LanguageCategory::Shop)
               .Named("TxtDesc1")
               .Into(popup.txtDesc1)
               .Width(440),
           Well(OfferKit::BoxPreview(popup.gachaBoxItem)).Width(440), OfferKit::TimeLeft(popup.txtTimeLeft),
           OfferKit::BuyButton(popup, &PopupOfferGold::ClickBuy, popup.txtPrice));
    popup.GetNode().Add<AnimShowUI>();
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(PopupOfferGold::kTemplate, BuildPopupOfferGold);
