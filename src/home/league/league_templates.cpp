// The endless league on screen: the rank badge, a line of the ranking, a band of prizes, and the popup with its three
// tabs, its list and the player's own line pinned under it.

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "home/league/endless_rank_item.h"
#include "home/league/endless_rank_item_list_adapter.h"
#include "home/league/endless_rank_num_item.h"
#include "home/league/endless_ranking_reward.h"
#include "home/league/league_views.h"
#include "home/league/popup_endless_leaderboard.h"
#include "home/profile/avatar.h"
#include "rewards/slots/basic_slot_item.h"
#include "rewards/slots/item_hero.h"

using namespace kit;

namespace {

constexpr char kBasicSlotItem[] = "Prefabs/UI/Items/BasicSlotItem";
constexpr float kBadge = 72;
// Width of a weapon or hero tile. The five of them with four gaps of 4 take 5 * 58 + 4 * 4 = 306
// of a line.
constexpr float kPartyTile = 58;
const Color kSilver = Color::Hex(0xc9d3de);
const Color kBronze = Color::Hex(0xd08a4e);

// A medal starts hidden, and EndlessRankNumItem shows the one that fits the rank. The trophy takes
// 0.55 of the circle, 72 * 0.55 = 39.6.
View Medal(Color color, std::string_view name, Ref<Node>& into) {
    return Stack(Tinted(shapes::kCircle, color).Size(kBadge), Icon(icons::kTrophy, kBadge * 0.55f))
        .Named(name)
        .Into(into)
        .Hidden();
}

// Binds two things at once: the avatar to the caller's field and the picture to the avatar's own
// `image`. `into` is captured by reference, so it has to be a field that is still there when the
// callback runs. The knight is what shows until EndlessRankItem loads a picture.
View Portrait(Ref<Avatar>& into) {
    return Make<Avatar>([&into](Avatar& avatar) {
        into = avatar;
        return Stack(Tinted(shapes::kCircle, palette::kInk).Size(84),
                     Image("Images/Character/Heroes/Icon/Knight").Size(72).Named("ImgAvatar").Into(avatar.image));
    });
}

// A card of the shared look, shrunk to fit a line of the list.
View Small(std::string_view templatePath, std::string_view name, float scale) {
    // The card is scaled inside a stack with a fixed size of its own, 58 by 58 * 1.3 = 75.4, so
    // the weapon and the heroes line up although their scales differ.
    return Stack(Instance(templatePath).Named(name).Scale(scale)).Size(kPartyTile, kPartyTile * 1.3f);
}

void BuildEndlessRankItem(EndlessRankItem& item) {
    Views party;
    // Into is called on the outer stack but has to reach the card within, so it gets the same name
    // that Small gives the card. Change both together.
    party.push_back(Small(kBasicSlotItem, "Weapon", 0.5f).Into(item.m_EquipmentSlotItem, "Weapon"));
    // EndlessRankItem::Fill puts party member i into m_HeroUsed[i], so the order of these tiles is
    // the order in which a party is shown.
    for (int i = 0; i < EndlessRankItem::kHeroSlots; ++i)
        party.push_back(Small(ItemHero::kTemplate, "Hero", 0.42f).Into(item.m_HeroUsed, "Hero"));
    // The name is held to a width of 220, so a long one leaves room for the floor beside it. The
    // column grows to take what the badge and the portrait leave of the line.
    Compose(item,
            Panel(Row({.gap = 12}, LeagueViews::RankBadge(item.m_EndlessRankNumItem), Portrait(item.m_Avatar),
                      Column({.gap = 2, .align = UiAlign::Start},
                             Row({.gap = 10},
                                 Text().Outlined().MaxWidth(220).Named("TxtUsername").Into(item.m_UsernameText),
                                 Text().TextColor(palette::kGold).Named("TxtBestRound").Into(item.m_BestRoundText)),
                             Row({.gap = 4}, party))
                          .Grow()))
                .Named("EndlessRankItem")
                .FillWidth());
}
// Ties the builder to the path by which others ask for it. The cells of the ranking list and the
// player's pinned line both come from this one template, so a change here shows in both.
GV_TEMPLATE(EndlessRankItem::kTemplate, BuildEndlessRankItem);

// The badges and the arrow stand in the order a band is read, first rank to last; SetData hides
// the arrow and the second badge when the band is a single rank. The "Rewards" row is empty here
// and gets its icons from SetData.
void BuildEndlessRankingReward(EndlessRankingReward& row) {
    // The prizes a little smaller than elsewhere, so that two badges and a row of icons fit any width.
    Compose(row, Panel(Row({.gap = 8}, LeagueViews::RankBadge(row.numItem),
                           Icon(icons::kRight, 28).Named("Arrow").Into(row.arrow), LeagueViews::RankBadge(row.numItem2),
                           Spacer(), Row({.gap = 4}).Named("Rewards").Scale(0.8f).Into(row.rewardHolder)))
                     .Named("EndlessRankingReward")
                     .FillWidth());
}
GV_TEMPLATE(EndlessRankingReward::kTemplate, BuildEndlessRankingReward);

// `show` is the popup's method that a tap runs. `tab` receives the whole stack, so hiding a tab
// takes its dark cover along.
View LeagueTab(std::string_view name, std::string_view text, std::string_view key, PopupEndlessLeaderboard& popup,
               void (PopupEndlessLeaderboard::*show)(), Ref<Node>& tab, Ref<Node>& lock, Ref<Node>& mask) {
    // Lock and mask are bound to the same cover node. SelectTab switches both, and the two must
    // get the same value, or the later one wins.
    return Stack(Tab(name, text).Localized(key, LanguageCategory::Endless).OnTap(popup, show),
                 Tinted(shapes::kRounded, Color::Hex(0x1e102e, 0.45f)).Cover().Named("Lock").Into(lock).Into(mask))
        .Size(180, 64)
        .Into(tab);
}

void BuildPopupEndlessLeaderboard(PopupEndlessLeaderboard& popup) {
    // Loaded with the popup, because ShowPanelReward makes its lines from this prefab and builds
    // nothing without it.
    popup.m_PrefabEndlessReward = Prefab<EndlessRankingReward>::Load(EndlessRankingReward::kTemplate);
    using P = PopupEndlessLeaderboard;
    // The ranking and the prizes share one stack, and SelectTab shows one of them at a time. The
    // prizes start hidden, in step with currentTab, which starts as Current. The ranking panel
    // holds the list and, below it, the player's own line, which therefore stays put while the
    // list scrolls.
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
           Heading("Endless league").Localized("endless_league", LanguageCategory::Endless),
           CloseButton().OnTap(popup, &P::Hide),
           Row({.gap = 12}, Title("Season 1").Outlined().Named("TxtSeason").Into(popup.m_SeasonText), Spacer(),
               Counter(icons::kClock, "").Named("TimeLeft").Into(popup.m_SeasonTimeLeft, "Label"))
               .FillWidth(),
           Row({.gap = 6},
               LeagueTab("TabCurrent", "This season", "tab_current_season", popup, &P::OnClickTabCurrentSeason,
                         popup.tabCurrentSeason, popup.lockCurrentSeason, popup.maskCurrentSeason),
               LeagueTab("TabPrevious", "Last season", "tab_previous_season", popup, &P::OnClickTabPreviousSeason,
                         popup.tabPrevSeason, popup.lockPrevSeason, popup.maskPrevSeason),
               LeagueTab("TabReward", "Prizes", "tab_reward", popup, &P::OnClickTabReward, popup.tabReward,
                         popup.lockReward, popup.maskReward)),
           Stack(Column({.gap = 10},
                        Make<EndlessRankItemListAdapter>(&EndlessRankItemListAdapter::Describe)
                            .Into(popup.endlessRankItemListAdapter)
                            .Named("RankingList")
                            .Height(640)
                            .FillWidth(),
                        Divider(), Instance(EndlessRankItem::kTemplate).Named("MyRank").Into(popup.myEndlessRankItem))
                     .Named("RankingPanel")
                     .FillWidth()
                     .Into(popup.rankingPanel),
                 Scroll(Column({.gap = 10}).Named("RewardHolder").Into(popup.rewardHolder))
                     .Named("RewardPanel")
                     .Height(780)
                     .FillWidth()
                     .Into(popup.rewardPanel)
                     .Hidden())
               .FillWidth());
    // The same order as the one handed to Dialog above; keep the two alike.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupEndlessLeaderboard::kTemplate, BuildPopupEndlessLeaderboard);

}  // namespace

namespace LeagueViews {

View RankBadge(Ref<EndlessRankNumItem>& into) {
    // The four badges lie on one spot, with the label last so that the number stands over
    // whichever is shown. The plain badge is not hidden and the label starts as "-", so a badge
    // that was never set already looks unranked.
    return Make<EndlessRankNumItem>([&into](EndlessRankNumItem& badge) {
        into = badge;
        return Stack(Medal(palette::kGold, "Top1", badge.top1), Medal(kSilver, "Top2", badge.top2),
                     Medal(kBronze, "Top3", badge.top3),
                     Tinted(shapes::kCircle, palette::kInk).Size(kBadge).Named("TopOther").Into(badge.topOther),
                     Title("-").Outlined().Named("TxtRank").Into(badge.m_TextRank))
            .Named("RankBadge")
            .Size(kBadge);
    });
}

}  // namespace LeagueViews
