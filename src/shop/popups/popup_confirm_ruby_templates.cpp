// The two ruby confirmations: the item (its picture, its chest, or a message), the price and the ways on.

#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/button_keys.h"
#include "foundation/popups/popup_order.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/chests/chest_views.h"
#include "shop/popups/popup_confirm_ruby.h"

using namespace kit;

namespace {

// Side of the chest view; the other sizes derive from it: a frame of 240, rays of 220 and a
// picture of 170.
constexpr float kItemSize = 200;

// Builds the part that both popups share and stores it in `into`, the popup's `m_Body`. The
// popup's `Show` calls `Fill` through that reference, so each view that `Fill` touches has to be
// bound here. The picture and the chest share one stack because `Fill` shows at most one of them,
// and the message and the quantity start hidden until a request needs them.
View Body(Ref<PopupConfirmRubyBase>& into) {
    return Make<PopupConfirmRubyBase>([&into](PopupConfirmRubyBase& body) {
        into = body;
        return Column({.gap = 14},
                      Stack(Tinted(shapes::kRounded, palette::kPanel).Size(kItemSize + 40).Named("Frame").Into(body.bg),
                            Rays(kItemSize + 20, palette::kGold.WithAlpha(0.25f)),
                            Image().Size(kItemSize - 30).Named("ItemPicture").Into(body.m_ItemPicture),
                            Make<ChestAnimation>([&body](ChestAnimation& chest) {
                                body.m_ItemChest = chest;
                                return ChestViews::Chest(chest, kItemSize);
                            }).Named("ItemChest"))
                          .Named("ObjectHolder")
                          .Into(body.objectHolder),
                      Paragraph().Named("TxtMsg").Hidden().Into(body.txtMsg),
                      Text().Named("TxtQuantity").Hidden().Into(body.txtQuantity),
                      Row({.gap = 8}, Text("Spend").Localized("spend", LanguageCategory::Shop),
                          Price(icons::kRuby, "0").Named("TxtRuby").Into(body.txtRuby, "Label")));
    });
}

// The close button answers false and the continue button true, both through the popup's stored
// callback. The price shown by `Body` starts as "0" and is replaced when a request is filled in.
void BuildPopupConfirmRuby(PopupConfirmRuby& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo2), .gap = 18},
           Heading("Confirm").Localized("confirm", LanguageCategory::Shop),
           CloseButton().OnTap(popup, &PopupConfirmRuby::Close), Body(popup.m_Body),
           Button("BtnContinue", Tone::Confirm, Text("Buy").Localized("buy", LanguageCategory::Shop))
               .Width(240)
               .OnTap(popup, &PopupConfirmRuby::ClickContinue)
               .With<SpendingButton>());
    // Uses the same order value that the dialog was given above.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo2);
}
// Ties the builder to the path that `getInstance` asks for, so both must go on using `kTemplate`.
GV_TEMPLATE(PopupConfirmRuby::kTemplate, BuildPopupConfirmRuby);

// Differs from the plain confirmation in its second button. That one starts hidden, and the
// popup's `Show` reveals it when the request allows an ad. Only the ruby button carries
// `SpendingButton`, as watching an ad spends no rubies.
void BuildPopupConfirmRubyOrAd(PopupConfirmRubyOrAd& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo2), .gap = 18},
           Heading("Confirm").Localized("confirm", LanguageCategory::Shop),
           CloseButton().OnTap(popup, &PopupConfirmRubyOrAd::Close), Body(popup.m_Body),
           Row({.gap = 14},
               Button("BtnContinue", Tone::Confirm, Text("Buy").Localized("buy", LanguageCategory::Shop))
                   .Width(220)
                   .OnTap(popup, &PopupConfirmRubyOrAd::ClickContinueWithRuby)
                   .With<SpendingButton>(),
               Button("BtnFreeAd", Tone::Reward, Icon(icons::kVideo, 34),
                      Column({.gap = 0}, Text("Free").Localized("free", LanguageCategory::Shop),
                             Caption().Named("TxtFreeAdLeft").Into(popup.txtFreeAdLeft)))
                   .Width(220)
                   .Hidden()
                   .OnTap(popup, &PopupConfirmRubyOrAd::ClickContinueWithAd)
                   .Into(popup.btnFreeAd)));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo2);
}
// The path differs from the plain confirmation's, so each popup gets its own builder.
GV_TEMPLATE(PopupConfirmRubyOrAd::kTemplate, BuildPopupConfirmRubyOrAd);

}  // namespace
