// The ad-hero offer: the hero on its offer backdrop under a heading, the videos watched of those needed, its skill
// stage by stage between two arrows, the time left and the watch button.

#include "engine/ui/ui_image.h"
#include "foundation/images/remote_image.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/anim_show_ui.h"
#include "shop/ad_hero/popup_offer_ad_hero.h"

namespace {

using namespace kit;

// The width and height of the stage on which the hero stands. Its height also sets the hero's
// scale: 170 / 1.7 gives 100 pixels for one unit of the rig.
constexpr Vec2 kFigure{220, 170};
// The figure's height in the rig's units.
constexpr float kFigureUnits = 1.7f;

// Layers the offer's picture, the hero, the ribbon and the hero's name. The picture and the hero
// are not known here: the popup loads the first into bg and instantiates the second under
// m_HeroStage.
View Backdrop(PopupOfferAdHero& popup) {
    // The picture has the size of the whole stack, so the anchored offsets below count from the
    // picture's own edges.
    return Stack(Image().Size(500, 280).Named("Bg").With<RemoteImage>().Into(popup.bg),
                 // The hero itself, standing on the backdrop's ground, left of the name and clear of the presents.
                 Showcase({kFigure.x, kFigure.y}, kFigure.y / kFigureUnits, 24)
                     .Named("HeroStage")
                     .Do([&popup](Node& show) { popup.m_HeroStage = show.Child(0); })
                     .At(Anchor::Bottom, {-80, 60}),
                 Ribbon("Free hero", Tone::Reward)
                     .Localized("offer_ad_hero_title", LanguageCategory::Shop)
                     .Named("TxtTitle")
                     .At(Anchor::Top, {0, -6}),
                 Title().Outlined().Named("TxtHeroName").Into(popup.txtHeroName).At(Anchor::Bottom, {0, 14}))
        .Size(500, 280)
        .Named("Offer");
}

// The arrows stand outside the well, so hiding panelSkill leaves them as they are; LoadSkill
// switches them one by one. The icon and the texts start empty and are filled for each stage.
View Skill(PopupOfferAdHero& popup) {
    return Row({.gap = 10},
               IconButton("BtnSkillPrev", icons::kLeft)
                   .OnTap(popup, &PopupOfferAdHero::PrevHeroSkillLevel)
                   .Into(popup.btnSkillPrev),
               Well(Row({.gap = 12}, Icon({}, 72).Named("ImgSkill").Into(popup.imgSkill),
                        Column({.gap = 4, .align = UiAlign::Start},
                               Text().Named("TxtSkillName").Into(popup.txtSkillName),
                               Paragraph().Named("TxtSkillDesc").Into(popup.txtSkillDesc),
                               Caption().Named("TxtEvolve").Into(popup.txtEvolve))))
                   .Named("PanelSkill")
                   .Into(popup.panelSkill)
                   .Grow(),
               IconButton("BtnSkillNext", icons::kRight)
                   .OnTap(popup, &PopupOfferAdHero::NextHeroSkillLevel)
                   .Into(popup.btnSkillNext))
        .Width(500);
}

// Puts the offer together from top to bottom and binds the labels that the popup's UpdateUI fills.
// The "0/0" is a placeholder until UpdateAdText writes the views. For the two counters the binding
// goes to the part named "Label", so that a new text leaves the icon alone.
void BuildPopupOfferAdHero(PopupOfferAdHero& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
           CloseButton().OnTap(popup, &PopupOfferAdHero::Hide).With<AnimShowUI>().At(Anchor::TopRight, {12, 12}),
           Backdrop(popup), Paragraph().Named("TxtDesc").Into(popup.txtDesc).Width(460), Skill(popup),
           Row({.gap = 24}, Counter(icons::kVideo, "0/0").Named("TxtViews").Into(popup.txtViews, "Label"),
               Counter(icons::kClock).Named("TxtTimeLeft").Into(popup.txtTimeLeft, "Label")),
           Button("BtnWatchAd", Tone::Reward, Icon(icons::kVideo, 36),
                  Text("Watch").Localized("watch", LanguageCategory::Shop))
               .Size(260, 96)
               .OnTap(popup, &PopupOfferAdHero::OnClickWatchAd));
    popup.GetNode().Add<AnimShowUI>();
    // This repeats the order passed to Dialog above, and the two must agree.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(PopupOfferAdHero::kTemplate, BuildPopupOfferAdHero);
