// The double-speed offer, and the unlimited pack beside it.

#include "engine/ui/ui_button.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/button_keys.h"
#include "foundation/popups/popup_order.h"
#include "run/popups/popup_speed_up.h"

using namespace kit;

namespace {

// Into ties the finished widgets to the popup's own fields, which is how PopupSpeedUp reaches them
// later. The ruby price and the Remain badge get no value here. Closing goes to OnSpeedUpSkip
// rather than to Hide, so that it is handled as a skip and not as a bare close.
void BuildPopupSpeedUp(PopupSpeedUp& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 18, .width = 528},
           Heading("Double speed", Tone::Info).Localized("speed_up_title", LanguageCategory::Ingame),
           CloseButton().OnTap(popup, &PopupSpeedUp::OnSpeedUpSkip),
           Stack(Tinted(shapes::kGlow, palette::kGold).Size(200), Icon(icons::kFast, 150).Pulse()).Size(200),
           Paragraph("Play the rest of this run at double speed.")
               .Localized("speed_up_desc", LanguageCategory::Ingame)
               .Named("Message")
               .Into(popup.m_LbMsg),
           Row({.gap = 20},
               Button("BtnSpeedUpAd", Tone::Reward, Icon(icons::kVideo, 40), Text("Watch"))
                   .Localized("watch", LanguageCategory::Common)
                   .Add(Badge().Named("Remain").Into(popup.m_LbSpeedUpRemain))
                   .OnTap(popup, &PopupSpeedUp::ClickWatchAds)
                   .Into(popup.m_BtnSpeedUpAd),
               Button("BtnSpeedUpRuby", Tone::Info, Price(icons::kRuby).Into(popup.m_LbRubyPrice, "Label"))
                   .OnTap(popup, &PopupSpeedUp::ClickRuby)
                   .With<SpendingButton>()
                   .Into(popup.m_BtnSpeedUpRuby)));
    // The order is given twice, to the Dialog as an int and here as the enum, so a change has to
    // touch both.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
// The path is the constant that getInstance passes on, so the builder and the lookup stay on one
// key.
GV_TEMPLATE(PopupSpeedUp::kTemplate, BuildPopupSpeedUp);

// Only txtPrice is bound, and its text is left blank here. Unlike the offer above, closing has no
// skip to handle and goes straight to Hide.
void BuildPopupBuySpeedUp(PopupBuySpeedUp& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 18, .width = 500},
           Heading("Always fast", Tone::Reward).Localized("speed_up_unlimited_title", LanguageCategory::Ingame),
           CloseButton().OnTap(popup, &PopupBuySpeedUp::Hide),
           Stack(Rays(220), Icon(icons::kFast, 130).Bob()).Size(200),
           Paragraph("Every run starts with double speed unlocked, for good.")
               .Localized("speed_up_unlimited_desc", LanguageCategory::Ingame),
           Button("BtnBuy", Tone::Reward, Text().FontSize(font::kControl).Into(popup.txtPrice))
               .OnTap(popup, &PopupBuySpeedUp::OnClickBuy)
               .With<SpendingButton>());
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupBuySpeedUp::kTemplate, BuildPopupBuySpeedUp);

}  // namespace
