// The hire offer: the hero's card on its offer backdrop, its name, attack and health, today's chances and the advert
// button that hires it; the close button starts the run with the player's own hero.

#include "engine/ui/ui_image.h"
#include "foundation/images/remote_image.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/anim_show_ui.h"
#include "rewards/slots/item_hero.h"
#include "shop/hire_hero/popup_hire_hero.h"

namespace {

using namespace kit;

// The same 500 by 280 as the drawings registered for the offer animations; a change here has to be
// made there too, or animation and backdrop no longer match.
constexpr float kBackdropWidth = 500;
constexpr float kBackdropHeight = 280;

// The image node is bound twice: as bg, the node that UpdateUI loads the backdrop on and hands
// over for the animation, and as m_RemoteImage. The hero's card comes after it in the stack and
// sits 32 from the left edge.
View Backdrop(PopupHireHero& popup) {
    return Stack(Image()
                     .Size(kBackdropWidth, kBackdropHeight)
                     .Named("Bg")
                     .With<RemoteImage>()
                     .Into(popup.bg)
                     .Into(popup.m_RemoteImage),
                 View::FromTemplate(ItemHero::kTemplate)
                     .Named("ItemHeroHire")
                     .Into(popup.m_ItemHero)
                     .At(Anchor::Left, {32, 0}))
        .Size(kBackdropWidth, kBackdropHeight)
        .Named("Offer");
}

// The close button goes straight to Hide, which ignores taps until m_CanClose is set. The zeros
// and the 3/3 written here stand until UpdateUI puts the real figures in through the bound labels.
void BuildPopupHireHero(PopupHireHero& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
           Heading("HIRE A HERO").Localized("hire_title", LanguageCategory::Hero).Named("TxtTitle"),
           CloseButton()
               .OnTap(popup, &PopupHireHero::Hide)
               .With<AnimShowUI>()
               .Into(popup.m_BtnClose)
               .Into(popup.m_AnimShowClose)
               .At(Anchor::TopRight, {12, 12}),
           Backdrop(popup), Title().Outlined().Named("TxtHeroName").Into(popup.txtHeroName),
           Row({.gap = 24}, Price(icons::kSword, "0").Named("TxtATK").Into(popup.txtATK, "Label"),
               Price(icons::kHeart, "0").Named("TxtHP").Into(popup.txtHP, "Label")),
           Paragraph("Take this hero into your next run, at your own hero's level and stars, with your gear.")
               .Localized("hire_desc", LanguageCategory::Hero)
               .Width(460),
           Caption("Chances today: 3/3").Named("TxtPlaytime").Into(popup.txtPlaytime),
           Button("BtnHireAd", Tone::Reward, Icon(icons::kVideo, 36),
                  Text("Hire").Localized("hire", LanguageCategory::Hero))
               .Size(260, 96)
               .OnTap(popup, &PopupHireHero::OnClickHireAd)
               .With<Utils::EnterButton>());
    // Show starts this animation and the close button's separately, so each node has its own
    // component; the root's is fetched right after it is added.
    popup.GetNode().Add<AnimShowUI>();
    popup.m_AnimShow = popup.GetNode().Get<AnimShowUI>();
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

// Registered under the same path that getInstance passes, which ties the popup to this builder.
GV_TEMPLATE(PopupHireHero::kTemplate, BuildPopupHireHero);
