// The first-purchase gift: its title and text, the gift's contents in a well, and either the claim button or the
// way to the shop.

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "shop/first_purchase/popup_first_time_purchase_reward.h"
#include "shop/offers/offer_kit.h"

namespace {

using namespace kit;

// Into ties the nodes to the popup's refs, through which UpdateUI later fills the box and switches
// the buttons, and UpdateText rewrites the title and the description.
void BuildPopupFirstTimePurchaseReward(PopupFirstTimePurchaseReward& popup) {
    // Both buttons are built, and UpdateUI leaves one of them active, chosen by m_CanClaim. The
    // description starts empty and gets its words from UpdateText.
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 16},
           Heading("Top up for amazing gifts", Tone::Reward).Named("LbTitle").Into(popup.m_LbTitle),
           CloseButton().OnTap(popup, &PopupFirstTimePurchaseReward::Hide),
           Stack(Rays(220, palette::kGold.WithAlpha(0.35f)),
                 Icon("Images/GameFeatureIcon/icFeature_FirstPurchaseReward", 150))
               .Size(220),
           Paragraph().Named("LbDesc").Into(popup.m_LbDesc).Width(440),
           Well(OfferKit::BoxPreview(popup.m_GachaBoxItem)).Width(460),
           Button("BtnClaim", "Claim", Tone::Reward)
               .Localized("claim", LanguageCategory::Common)
               .Size(260, 96)
               .OnTap(popup, &PopupFirstTimePurchaseReward::ClickClaim)
               .Into(popup.m_BtnClaim),
           Button("BtnGoToShop", "Go to shop", Tone::Confirm)
               .Localized("go_to_shop", LanguageCategory::Shop)
               .Size(260, 96)
               .OnTap(popup, &PopupFirstTimePurchaseReward::ClickGoToShop)
               .Into(popup.m_BtnGoToShop));
    // The controller takes the same order as the dialog above, so change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

// The path is the one getInstance hands to SingletonPopup, which ties the popup to this builder.
GV_TEMPLATE(PopupFirstTimePurchaseReward::kTemplate, BuildPopupFirstTimePurchaseReward);
