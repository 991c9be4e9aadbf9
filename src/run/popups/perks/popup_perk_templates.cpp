// The three perk offers share one layout: the title ribbon, the run level on a full bar, the perks owned so far, the
// row of three cards, and below them the buttons of the offer.

#include "engine/render/particle_system.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "run/hud/exp_bar.h"
#include "run/popups/perks/item_perk.h"
#include "run/popups/perks/offer_below_bar.h"
#include "run/popups/perks/perk_offer_views.h"
#include "run/popups/perks/perk_views.h"
#include "run/popups/perks/popup_perk_instant.h"
#include "run/popups/perks/popup_perk_level_up.h"
#include "run/popups/perks/popup_perk_start.h"

using namespace kit;

namespace PerkOfferViews {

namespace {

constexpr int kCards = 3;
// The full bar lies over the heads-up display's experience bar: 18 units of margin, the 68 of the pause row and a
// gap of 10 above it, 34 high across the width but for 16 units at each side, on a phone as on a tablet.
constexpr float kHudBarTop = 96, kHudBarHeight = 34, kHudSideMargin = 16;
// Between the bar and the title of an offer pushed down under it.
constexpr float kUnderBarGap = 10;
// The sparks' stage, in canvas units, and how many of them make one unit of the world.
constexpr float kSparksWidth = 600, kSparksZoom = 100;

}  // namespace

// The run's experience bar, full, running through its colours, with a shower of sparks along it as the offer opens.
void AddLevelBar(PopupPerk& popup) {
    Make<EXPBar>([&popup](EXPBar& bar) {
        return Bar(Tone::Confirm, 1)
            .Named("Level")
            .Height(kHudBarHeight)
            .Add(Tinted("kit/fill", Color::White()).Named("Completed").Cover(4).Into(bar.m_ImgCompletedProgress),
                 Tinted("kit/fill", Color::Clear()).Named("Blink").Cover(4).Into(bar.m_ImgBlink),
                 Text("1")
                     .FontSize(font::kControl)
                     .Outlined()
                     .Named("Label")
                     .FillWidth(14)
                     .FillHeight()
                     .Into(popup.m_TextLevel),
                 Showcase({kSparksWidth, kHudBarHeight}, kSparksZoom, kHudBarHeight / 2)
                     .Named("Sparks")
                     .Cover()
                     .Do([&popup](Node& showcase) {
                         popup.m_EXPParticle = showcase.Child(0).Add<ParticleSystem>(ParticleSettings{
                             .sprite = Sprite::Load("Fx/Sparkle"),
                             .burst = 36,
                             .playOnEnable = false,
                             .clock = Clock::Real,
                             .lifetime = {0.5f, 1},
                             .shape = ParticleShape::Box,
                             .area = {kSparksWidth / kSparksZoom, 0.2f},
                             .speed = {0.3f, 1},
                             .spread = 120,
                             .size = {0.1f, 0.22f},
                             .endScale = 0.2f,
                             .color = Color::Hex(0xfff3a0),
                             .fadeOut = 0.4f,
                         });
                     }))
            .Into(bar.m_ImgMainProgress);
    })
        .Into(popup.m_ExpBar)
        .FillWidth(kHudSideMargin)
        .At(Anchor::Top, {0, -kHudBarTop})
        .Build(*popup.GetNode().FindDescendant("SafeArea"));
}

View Cards(PopupPerk& popup) {
    return Row({.gap = 8}, Times(kCards, Instance(ItemPerk::kTemplate).Into(popup.m_ListItemPerks)))
        .Named("Cards")
        .Into(popup.m_PanelPerks);
}

View InfoButton(PopupPerk& popup) {
    return IconButton("BtnInfo", icons::kInfo).OnTap(popup, &PopupPerk::ClickShowInfos).Into(popup.btnPerkDetail);
}

View Rerolls(PopupPerk& popup) {
    return Row({.gap = 16},
               Button("BtnFreeReroll", "Free reroll")
                   .Localized("free_reroll", LanguageCategory::Perk)
                   .OnTap(popup, &PopupPerk::ClickFreeReroll)
                   .Hidden()
                   .Into(popup.btnFreeReroll),
               Button("BtnRerollAd", Tone::Reward, Icon(icons::kVideo, 40),
                      Text("Reroll").Localized("REROLL", LanguageCategory::Default))
                   .OnTap(popup, &PopupPerk::ClickRerollAd)
                   .Hidden()
                   .Into(popup.btnClaimAdRight),
               Button("BtnRerollRuby", Tone::Info,
                      Text("Reroll").Named("Reroll").Localized("REROLL", LanguageCategory::Default),
                      Price(icons::kRuby, "0/50"))
                   .OnTap(popup, &PopupPerk::ClickRerollRuby)
                   .Hidden()
                   .Into(popup.btnClaimRubyRight)
                   .Into(popup.txtRuby, "Price"))
        .Named("Rerolls")
        .Height(100)
        .Into(popup.layoutBtn);
}

// Under the offer's buttons: the pack that grants every video of the offer at once, at its store price.
View RemoveAds(PopupPerk& popup) {
    return Button("BtnRemoveAds", Tone::Info, Icon("Images/UI/Reward/remove_ads", 44),
                  Text("Remove Ads").Localized("remove_ads", LanguageCategory::Common), Price({}, "$2.99"))
        .OnTap(popup, &PopupPerk::ClickRemoveAds)
        .Hidden()
        .Into(popup.btnSkipAds)
        .Into(popup.txtRemoveAdsPrice, "Price");
}

}  // namespace PerkOfferViews

namespace {

using namespace PerkOfferViews;

void Offer(PopupPerk& popup, const View& title, const View& guide, const View& buttons,
           const View& more = View("NoMore").Hidden()) {
    kit::Popup(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 22}, title,
               PerkViews::OwnedPerks(popup.m_ListActivePerkImages, popup.m_ListPassivePerkImages,
                                     popup.m_ActivePerkPanel, popup.m_PassivePerkPanel),
               guide, Cards(popup), Row({.gap = 16}, buttons, InfoButton(popup)), more);
    AddLevelBar(popup);
    OfferBelowBar& below = popup.GetNode().Add<OfferBelowBar>();
    below.m_Column = popup.GetNode().FindDescendant("Content");
    below.m_BarBottom = kHudBarTop + kHudBarHeight + kUnderBarGap;
}

void BuildPopupPerkLevelUp(PopupPerkLevelUp& popup) {
    Offer(popup, Ribbon("LEVEL UP!").Localized("level_up", LanguageCategory::Perk, true),
          Text().Named("Msg").Hidden().Into(popup.m_LbMsg), Rerolls(popup), RemoveAds(popup));
}
GV_TEMPLATE(PopupPerkLevelUp::kTemplate, BuildPopupPerkLevelUp);

void BuildPopupPerkInstant(PopupPerkInstant& popup) {
    Offer(popup, Ribbon("Pick a skill").Localized("pick_a_skill", LanguageCategory::Perk).Into(popup.lbTitle, "Title"),
          Text().Named("Guide").Outlined().Into(popup.lbGuide), Rerolls(popup), RemoveAds(popup));
    popup.lbReroll = popup.btnClaimRubyRight->FindDescendant("Reroll")->Require<UiLabel>();
}
GV_TEMPLATE(PopupPerkInstant::kTemplate, BuildPopupPerkInstant);

void BuildPopupPerkStart(PopupPerkStart& popup) {
    Offer(popup,
          Ribbon("HEAD START").Localized("head_start", LanguageCategory::Perk, true).Into(popup.lbTitle, "Title"),
          Text("Pick a perk, or take them all")
              .Named("Guide")
              .Outlined()
              .Localized("start_perk_guide", LanguageCategory::Perk),
          Button("BtnClaimAll", Tone::Reward, Icon(icons::kVideo, 40),
                 Text("Take all").Named("Reroll").Localized("claim_all", LanguageCategory::Perk).Into(popup.lbReroll))
              .OnTap(popup, &PopupPerkStart::ClickSelectAllAd)
              .Hidden()
              .Into(popup.btnClaimAdRight),
          RemoveAds(popup));
}
GV_TEMPLATE(PopupPerkStart::kTemplate, BuildPopupPerkStart);

}  // namespace
