// The revive offer: a dial that drains round the seconds left, the question, then one button for each way back.

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/button_keys.h"
#include "foundation/popups/popup_order.h"
#include "run/popups/popup_revive.h"

using namespace kit;

namespace {

// The icon on the ticket button, the offer's one picture loaded by path here; the ruby and advert
// buttons take theirs from the kit's icons.
constexpr std::string_view kTicket = "Images/UI/revive_token";

// Builds the tree once for the template and hands the widgets the popup later changes to its
// fields through Into, so dropping an Into leaves that field unset.
void BuildPopupRevive(PopupRevive& popup) {
    // The dial is stacked back to front: a 200 disc, a 184 track, then the coloured ring of the
    // same 184 that covers the track while full. The ring starts filled at 1, and as its fill
    // drops the track shows through. The close button goes to OnReviveSkip and not to Hide, so
    // closing counts as an answer to the offer.
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 18, .width = 528},
           Heading("Revive?", Tone::Danger).Localized("revive_title", LanguageCategory::Ingame),
           CloseButton().OnTap(popup, &PopupRevive::OnReviveSkip),
           Stack(Tinted(shapes::kCircle, palette::kInk).Size(200), Tinted(shapes::kRing, palette::kPanel).Size(184),
                 Tinted(shapes::kRing, ToneColor(Tone::Danger))
                     .Size(184)
                     .Filled(1, UiImage::Fill::Clockwise)
                     .Named("CountDownRing")
                     .Into(popup.m_CountDownRing),
                 Text("9").FontSize(font::kHuge * 1.5f).Outlined().Named("CountDown").Into(popup.m_LbCoolDown))
               .Size(200)
               .Pulse(),
           Paragraph().Named("Message").Into(popup.m_LbMsg),
           Button("BtnRevive", Tone::Confirm, Icon(kTicket, 44), Text().Into(popup.m_LbReviveTicket))
               .OnTap(popup, &PopupRevive::ClickRevive)
               .Into(popup.m_BtnRevive),
           Button("BtnRuby", Tone::Info, Price(icons::kRuby).Into(popup.m_txtRuby, "Label"))
               .OnTap(popup, &PopupRevive::ClickRuby)
               .With<SpendingButton>()
               .Into(popup.m_BtnRuby),
           Button("BtnReviveAds", Tone::Reward, Icon(icons::kVideo, 40), Text("Free revive"))
               .Localized("revive_free_ad", LanguageCategory::Ingame)
               .OnTap(popup, &PopupRevive::ClickWatchAds)
               .Into(popup.m_BtnReviveAds));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}

}  // namespace

GV_TEMPLATE(PopupRevive::kTemplate, BuildPopupRevive);
