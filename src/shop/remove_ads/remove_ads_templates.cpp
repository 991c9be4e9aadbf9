// The remove-ads offer: a crossed-out advert with the sale tag in its corner, what it stops, the box that comes with
// it and the buy button.

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "shop/offers/offer_kit.h"
#include "shop/remove_ads/popup_purchase_remove_ad.h"

namespace {

using namespace kit;

// Fills in the popup it is given instead of creating one. The Into calls, and the fields passed to
// BoxPreview and BuyButton, tie the built parts to the popup, whose methods reach them through
// those fields. The sale tag goes into two of them, m_SaleTag as a node and m_TextReduce as a
// label, so one part can be both hidden and reworded.
void BuildPopupPurchaseRemoveAd(PopupPurchaseRemoveAd& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 16},
           Heading("Remove ads", Tone::Danger).Localized("RemoveAds", LanguageCategory::GameFeatures),
           CloseButton().OnTap(popup, &PopupPurchaseRemoveAd::Hide),
           Stack(Icon("Images/GameFeatureIcon/icFeature_RemoveAds", 170), Tag("-25%", Tone::Danger)
                                                                              .Named("SaleTag")
                                                                              .Into(popup.m_SaleTag)
                                                                              .Into(popup.m_TextReduce)
                                                                              .Over(Anchor::TopRight, {0, 0}))
               .Size(220, 190),
           Paragraph("No more adverts, and every video reward at once.")
               .Named("TxtDesc")
               .Into(popup.m_TextDesc)
               .Width(440),
           Well(OfferKit::BoxPreview(popup.m_GachaBoxItem)).Width(460),
           OfferKit::BuyButton(popup, &PopupPurchaseRemoveAd::OnClickBuy, popup.txtPrice));
    // The same order as in the dialog's options above; change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

// Registered under the constant that getInstance passes on, so the path is written in one place.
GV_TEMPLATE(PopupPurchaseRemoveAd::kTemplate, BuildPopupPurchaseRemoveAd);
