// A home offer: the offer's banner under its title with the value tag in the corner, its two lines, what it gives,
// the trial button when it has a trial, the note that ends a trial run, and the buy button.

#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/anim_show_ui.h"
#include "shop/offers/offer_kit.h"
#include "shop/offers/popup_offer.h"

namespace {

using namespace kit;

View Banner(PopupOffer& popup) {
    return Stack(Image().Size(500, 280).Named("Bg").Into(popup.bg),
                 Ribbon("", Tone::Reward).Named("TxtTitle").Into(popup.txtTitle).At(Anchor::Top, {0, -6}),
                 OfferKit::ValueTag(popup.txtMultiple).Over(Anchor::BottomLeft, {24, 20}))
        .Size(500, 280)
        .Named("Offer");
}

void BuildPopupOffer(PopupOffer& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
           CloseButton()
               .OnTap(popup, &PopupOffer::Hide)
               .With<AnimShowUI>()
               .Into(popup.m_BtnClose)
               .At(Anchor::TopRight, {12, 12}),
           Banner(popup), Paragraph().Named("TxtDesc1").Into(popup.txtDesc1).Width(460),
           Well(OfferKit::BoxPreview(popup.gachaBoxItem)).Width(460),
           Paragraph().FontSize(font::kSmall).Named("TxtDesc2").Into(popup.txtDesc2).Width(460),
           Paragraph("Your trial is over. Keep what you tried and play on!")
               .Localized("offer_trial_end", LanguageCategory::Shop)
               .Named("EndOfTrialText")
               .Into(popup.m_EndOfTrialText)
               .Hidden()
               .Width(460),
           Row({.gap = 16},
               Button("BtnTrial", "Try it", Tone::Info)
                   .Localized("offer_trial_play", LanguageCategory::Shop)
                   .Size(200, 96)
                   .OnTap(popup, &PopupOffer::ClickTrialPlay)
                   .Into(popup.m_TrialButton)
                   .Hidden(),
               OfferKit::BuyButton(popup, &PopupOffer::ClickBuy, popup.txtPrice)));
    popup.GetNode().Add<AnimShowUI>();
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(PopupOffer::kTemplate, BuildPopupOffer);
