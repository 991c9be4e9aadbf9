// The patrol's screens: the patrol popup with its camp, hourly pay, hero row and loot; the quick patrol; the hero
// assignment and its guide.

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "progression/patrol/popup_patrol.h"
#include "progression/patrol/popup_patrol_assign_hero.h"
#include "progression/patrol/popup_patrol_assign_hero_guide.h"
#include "progression/patrol/popup_quick_patrol.h"
#include "rewards/reveal/gacha_box_item.h"

using namespace kit;

namespace {

constexpr char kExpIcon[] = "Images/UI/icon_exp";
// Shared by the two buttons at the foot of the patrol popup, so that they are given the same
// width.
constexpr float kButtonWidth = 220;
// One row of the loot's icons.
constexpr float kLootRow = 104;

// Makes a loot box and hands it to the popup through `field`, which is how PopupPatrol::ShowReward
// later reaches it to show an offer. The four-column grid becomes the box's layoutHolder. `name`
// keeps the grids of the two popups apart.
View LootPreview(Ref<GachaBoxItem>& field, std::string_view name) {
    // `field` is captured by reference and `name` is only a view, so both must still be alive when
    // this runs; the callers pass a member of the popup and a string literal.
    return Make<GachaBoxItem>([&field, name](GachaBoxItem& preview) {
        field = preview;
        // A row's room even while empty, so that collecting leaves the buttons below where they were.
        return Well(Grid({.gap = 6, .columns = 4}).Named(name).MinSize(0, kLootRow).Into(preview.layoutHolder));
    });
}

// Lays the popup out from top to bottom and binds its parts to the popup's members with Into.
// Labels without a text here get theirs from PopupPatrol: the time from UpdateTime, the hourly pay
// from ShowGoldAndExp, the hero count from UpdateBonusRateText. HeroRow starts empty and
// LoadListHeroPatrol adds its cards. IntoBackground keeps hold of the button faces, whose sprite
// UpdateButton swaps; that changes only the look, and the click handlers decide whether there is
// anything to pay.
void BuildPopupPatrol(PopupPatrol& popup) {
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 12},
        Heading("Patrol").Localized("patrol", LanguageCategory::Patrol),
        CloseButton().OnTap(popup, &PopupPatrol::ClickClose),
        IconButton("BtnInfo", icons::kHelp).At(Anchor::TopLeft, {24, -24}).OnTap(popup, &PopupPatrol::OnClickInfo),
        Stack(Image("UI/Patrol/PatrolCamp").Size(500, 190),
              Counter(icons::kClock).Named("LbPatrolTime").Into(popup.m_TxtPatrolTime).At(Anchor::Bottom, {0, 8}))
            .Size(500, 190),
        Row({.gap = 24}, Row({.gap = 6}, Icon(icons::kGold, 36), Text().Named("LbGoldHour").Into(popup.m_TxtGoldHour)),
            Row({.gap = 6}, Icon(kExpIcon, 36), Text().Named("LbExpHour").Into(popup.m_TxtExpHour))),
        Caption().Named("LbHeroDeployed").Into(popup.m_TxtHeroDeployed),
        Well(Row({.gap = 8}).Named("HeroRow").Height(176).Into(popup.m_HeroRow)),
        Caption("Loot so far").Localized("patrol_loot", LanguageCategory::Patrol),
        LootPreview(popup.m_GachaBoxItem, "PatrolLoot"),
        Row({.gap = 16},
            Button("BtnQuickPatrol", Tone::Info, Icon(icons::kFast, 34),
                   Text("Quick patrol").Localized("quick_patrol", LanguageCategory::Patrol))
                .Width(kButtonWidth)
                .IntoBackground(popup.m_ImgQuickReceive)
                .OnTap(popup, &PopupPatrol::OnClickQuickReceive)
                .Into(popup.m_BtnQuickReceive),
            Button("BtnReceive", "Collect", Tone::Confirm)
                .Localized("patrol_collect", LanguageCategory::Patrol)
                .Width(kButtonWidth)
                .IntoBackground(popup.m_ImgReceive)
                .OnTap(popup, &PopupPatrol::OnClickReceive)));
    // The order given to Dialog above, once more for the controller; a change of order has to
    // touch both.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupPatrol::kTemplate, BuildPopupPatrol);

// A way to pay, with its price and what is left of today's allowance under it.
View PayButton(std::string_view name, Tone tone, std::string_view icon, Ref<UiLabel>& cost, Ref<UiLabel>& left,
               Ref<UiImage>& face, Ref<Node>& holder, PopupQuickPatrol& popup, void (PopupQuickPatrol::*tap)()) {
    // Hiding `holder` takes the caption away together with the button, since it is the whole
    // column. The node names grow from the button's: "BtnRuby" gives "BtnRubyLeft" and
    // "BtnRubyHolder".
    return Column({.gap = 6},
                  Button(name, tone, Price(icon).Into(cost)).Width(180).IntoBackground(face).OnTap(popup, tap),
                  Caption().Named(std::string(name) + "Left").Into(left))
        .Named(std::string(name) + "Holder")
        .Into(holder);
}

// Offers stamina, rubies or an ad side by side, with the ruby column and the ad bonus line hidden
// from the start. The ad column is written out because its button shows an icon and a word in
// place of a price, but it keeps PayButton's naming. m_BtnStamina, m_BtnRuby and m_BtnAd each hold
// a column, not the button in it. The five hours in the description are fixed text, while the
// level paid comes from DBHelper::GetQuickPatrolLevel, so the two have to agree.
void BuildPopupQuickPatrol(PopupQuickPatrol& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 14},
           Heading("Quick patrol").Localized("quick_patrol", LanguageCategory::Patrol),
           CloseButton().OnTap(popup, &PopupQuickPatrol::ClickClose),
           Stack(Rays(170, palette::kGold.WithAlpha(0.3f)), Icon(icons::kFast, 110)).Size(170),
           Paragraph("Collect five hours of patrol loot at once, without stopping the patrol.")
               .Localized("quick_patrol_desc", LanguageCategory::Patrol),
           LootPreview(popup.m_GachaBoxItem, "QuickLoot"),
           Caption().Named("LbAdBonus").TextColor(palette::kGood).Hidden().Into(popup.m_TxtAdBonus),
           Row({.gap = 16},
               PayButton("BtnStamina", Tone::Confirm, icons::kStamina, popup.m_TxtStaminaCost, popup.m_TxtLeftStamina,
                         popup.m_ImgStamina, popup.m_BtnStamina, popup, &PopupQuickPatrol::ClickBtnStamina),
               PayButton("BtnRuby", Tone::Confirm, icons::kRuby, popup.m_TxtRubyCost, popup.m_TxtLeftRuby,
                         popup.m_ImgRuby, popup.m_BtnRuby, popup, &PopupQuickPatrol::ClickBtnRuby)
                   .Hidden(),
               Column({.gap = 6},
                      Button("BtnAds", Tone::Reward, Icon(icons::kVideo, 34),
                             Text("Free").Localized("free", LanguageCategory::Common))
                          .Width(180)
                          .IntoBackground(popup.m_ImgAd)
                          .OnTap(popup, &PopupQuickPatrol::ClickBtnAds),
                      Caption().Named("BtnAdsLeft").Into(popup.m_TxtLeftAd))
                   .Named("BtnAdsHolder")
                   .Into(popup.m_BtnAd)));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupQuickPatrol::kTemplate, BuildPopupQuickPatrol);

// The grid is left empty and handed over as m_Grid for the popup to fill; the Scroll around it
// takes a list longer than the popup.
void BuildPopupPatrolAssignHero(PopupPatrolAssignHero& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
           Heading("Send a hero").Localized("patrol_assign_hero", LanguageCategory::Patrol),
           CloseButton().OnTap(popup, &PopupPatrolAssignHero::ClickClose),
           Paragraph("Each hero on patrol raises its loot. Tap a hero on patrol to call it back.")
               .Localized("patrol_assign_desc", LanguageCategory::Patrol),
           Well(Scroll(Grid({.gap = 10, .columns = 3}).Named("Heroes").Into(popup.m_Grid))).GrowingMaxHeight(640));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupPatrolAssignHero::kTemplate, BuildPopupPatrolAssignHero);

View GuideLine(std::string_view icon, std::string_view term, std::string_view text) {
    return Panel(Row({.gap = 12}, Icon(icon, 48), Paragraph(text).Localized(term, LanguageCategory::Patrol)));
}

// No widget is bound to a member, because the guide shows fixed text. Its lines restate rules kept
// elsewhere, such as the three base slots of PatrolHeroes and the star bonus of
// PatrolUtils::HeroPatrolBonus, so a change there needs a change here and in the translations. The
// close button and OK do the same.
void BuildPopupPatrolAssignHeroGuide(PopupPatrolAssignHeroGuide& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo2), .gap = 12},
           Heading("How it works", Tone::Info).Localized("patrol_guide", LanguageCategory::Patrol),
           CloseButton().OnTap(popup, &PopupPatrolAssignHeroGuide::ClickClose),
           GuideLine(icons::kClock, "patrol_guide_time",
                     "Every whole hour on patrol adds a level of loot, up to a day's worth."),
           GuideLine(icons::kStar, "patrol_guide_rarity",
                     "Heroes on patrol add to the gold, experience and materials: rare heroes and up by their rarity, "
                     "and every hero by its stars."),
           GuideLine(icons::kPlus, "patrol_guide_slots", "Three heroes can patrol at once; a slot pack adds one more."),
           Button("BtnOk", "OK", Tone::Confirm).OnTap(popup, &PopupPatrolAssignHeroGuide::ClickClose));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo2);
}
GV_TEMPLATE(PopupPatrolAssignHeroGuide::kTemplate, BuildPopupPatrolAssignHeroGuide);

}  // namespace
