// The endless card in the world map's Endless tab and the hero picker for one of its slots.
//
//     EndlessMode     season and time left; rank badge, best floor, league and rules buttons; the party's slots;
//                     Play with its stamina

#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "home/endless/endless_mode.h"
#include "home/endless/popup_assign_hero.h"
#include "home/league/league_views.h"
#include "rewards/slots/item_hero.h"

using namespace kit;

namespace {

// Both grids in this file, the party's slots and the picker's list, use this cell size, so a hero
// card takes up the same room in either.
constexpr Vec2 kSlot{132, 176};

// Each Into call hands the node just built to a field of the card, which is how EndlessMode's own
// code reaches it afterwards, so a field left out here stays unset. The DeployedHeroes grid is
// built empty, and the prefab loaded first is kept on the card for filling it. The card starts
// hidden, and nothing in this builder shows it.
void BuildEndlessMode(EndlessMode& card) {
    card.m_PrefItemHero = Prefab<ItemHero>::Load(ItemHero::kTemplate);
    Compose(card,
            Card(CardHeader("Endless tower", Tone::Fire).Localized("endless_title", LanguageCategory::Endless),
                 Row({.gap = 12}, Title("Season 1").Outlined().Named("TxtSeason").Into(card.m_SeasonText), Spacer(),
                     Counter(icons::kClock, "").Named("TimeLeft").Into(card.m_SeasonTimeLeft, "Label"))
                     .FillWidth(),
                 Row({.gap = 12}, LeagueViews::RankBadge(card.m_EndlessRankNumItem),
                     Title("Not ranked yet")
                         .TextColor(palette::kGold)
                         .Outlined()
                         .Named("TxtBestFloor")
                         .Into(card.m_CurrentRoundText),
                     Spacer(),
                     IconButton("BtnLeaderboard", icons::kTrophy, Tone::Reward)
                         .OnTap(card, &EndlessMode::OnClickLeaderboard)
                         .Into(card.m_LeaderboardBtn),
                     IconButton("BtnGuide", icons::kHelp, Tone::Info).OnTap(card, &EndlessMode::OnClickEndlessGuide))
                     .FillWidth(),
                 Caption("Your party").Localized("endless_party", LanguageCategory::Endless),
                 Grid({.gap = 12, .cell = kSlot}).Named("DeployedHeroes").Into(card.m_DeployedHeroLayout),
                 Button("BtnPlay", Tone::Confirm, Text("Play").Localized("endless_play", LanguageCategory::Endless),
                        Price(icons::kStamina, "x10").Named("Stamina").Into(card.txtBattleStamina, "Label"))
                     .OnTap(card, &EndlessMode::OnClickPlay))
                .Named("EndlessMode")
                .FillWidth()
                .Hidden());
}
// Ties the builder to the template's path, so loading kTemplate runs it.
GV_TEMPLATE(EndlessMode::kTemplate, BuildEndlessMode);

// Four rows of slots need 4 * 176 + 3 * 12 = 740, padding aside, so the scroll's height of 720
// cuts the fourth row slightly and further heroes are reached by scrolling.
void BuildPopupAssignHero(PopupAssignHero& popup) {
    popup.m_PrefabItemHero = Prefab<ItemHero>::Load(ItemHero::kTemplate);
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
           Heading("Choose a hero", Tone::Info).Localized("choose_hero", LanguageCategory::Endless),
           CloseButton().OnTap(popup, &PopupAssignHero::ClickClose),
           Scroll(Grid({.gap = 12, .cell = kSlot}).Named("HeroGrid").Into(popup.m_GridHeroesList)).Height(720));
    // Dialog above is given the same order as a plain int, so change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupAssignHero::kTemplate, BuildPopupAssignHero);

}  // namespace
