// The three perk offers share one layout: the title ribbon, the run level on a full bar, the perks owned so far, the
// row of three cards, and below them the buttons of the offer.

#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "run/popups/perks/item_perk.h"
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

}  // namespace

void AddLevelBar(PopupPerk& popup) {
    Bar(Tone::Confirm, 1, "Lv. 1")
        .Named("Level")
        .Height(kHudBarHeight)
        .FillWidth(kHudSideMargin)
        .At(Anchor::Top, {0, -kHudBarTop})
        .Into(popup.m_TextLevel, "Label")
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

}  // namespace PerkOfferViews

namespace {

using namespace PerkOfferViews;

void Offer(PopupPerk& popup, const View& title, const View& guide, const View& buttons) {
    Popup(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 22}, title,
          PerkViews::OwnedPerks(popup.m_ListActivePerkImages, popup.m_ListPassivePerkImages, popup.m_ActivePerkPanel,
                                popup.m_PassivePerkPanel),
          guide, Cards(popup), Row({.gap = 16}, buttons, InfoButton(popup)));
    AddLevelBar(popup);
}

void BuildPopupPerkLevelUp(PopupPerkLevelUp& popup) {
    Offer(popup, Ribbon("LEVEL UP!").Localized("level_up", LanguageCategory::Perk, true),
          Text().Named("Msg").Hidden().Into(popup.m_LbMsg), Rerolls(popup));
}
GV_TEMPLATE(PopupPerkLevelUp::kTemplate, BuildPopupPerkLevelUp);

void BuildPopupPerkInstant(PopupPerkInstant& popup) {
    Offer(popup, Ribbon("Pick a skill").Localized("pick_a_skill", LanguageCategory::Perk).Into(popup.lbTitle, "Title"),
          Text().Named("Guide").Outlined().Into(popup.lbGuide), Rerolls(popup));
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
              .Into(popup.btnClaimAdRight));
}
GV_TEMPLATE(PopupPerkStart::kTemplate, BuildPopupPerkStart);

}  // namespace
