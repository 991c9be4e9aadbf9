// The battle pass's screens: the popup with its track and missions tabs, a level row of the track, a mission row, and
// the offer of a pass.

#include "engine/ui/ui_scroll.h"
#include "foundation/images/remote_image.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/fill_bar.h"
#include "progression/battle_pass/bp_boost_item.h"
#include "progression/battle_pass/bp_point.h"
#include "progression/battle_pass/bp_reward_item.h"
#include "progression/battle_pass/panel_bp_mission.h"
#include "progression/battle_pass/panel_bp_reward.h"
#include "progression/battle_pass/popup_battle_pass.h"
#include "progression/battle_pass/popup_purchase_bp.h"
#include "rewards/ladder/ladder_views.h"
#include "rewards/reveal/gacha_box_item.h"

using namespace kit;

namespace {

// Serves three views: the premium caption once that pass is held, the purchase popup's starting
// picture, and a boost line's starting picture, which BPBoostItem::SetItem replaces when it finds
// one of its own.
constexpr char kPassArt[] = "Images/BattlePass/pass_premium";
constexpr char kEliteArt[] = "Images/BattlePass/pass_elite";
constexpr char kSeasonBanner[] = "Images/BattlePass/season_banner";
// The track's rungs and, above them, its captions, whose names may take two lines; the missions take the height of
// both, so that the tabs and the close button stay where they are from one tab to the other, and the popup fits the
// design screen.
constexpr float kTrackHeight = 480;
// Used both for the captions in TrackPage and in the height of MissionPage, so a change here moves
// the two pages together.
constexpr float kCaptionsHeight = 130;
// The space between the captions and the rungs. MissionPage adds it to the two heights, 130 + 8 +
// 480 = 618; a gap written straight into TrackPage's column would leave the pages unequal.
constexpr float kPageGap = 8;

// Ties a text to the pass's own language category, so that a caller gives only the text and its
// term. The claim button's term lies in the Common category and therefore does not go through
// here.
View PassText(std::string_view text, std::string_view term) {
    return Text(text).Localized(term, LanguageCategory::BattlePass);
}

// Builds the level disc and the points bar as one BPPoint and hands that component to the caller's
// field. The field is held by reference and written when the callback runs, so it has to be a
// member of the popup, not a local of the builder.
View PointView(Ref<BPPoint>& field) {
    return Make<BPPoint>([&field](BPPoint& point) {
               field = point;
               // The bar is bound twice, its fill to imgProgress and its figures to txtPoint,
               // because BPPoint::SetBPPoint writes the two apart. The "1" and "0/0" stand only
               // until that call.
               return Row({.gap = 10},
                          Stack(Tinted(shapes::kCircle, palette::kGold).Size(64),
                                Text("1").FontSize(font::kTitle).Into(point.txtLevel))
                              .Named("Level"),
                          Bar(Tone::Reward, 0, "0/0").Named("Points").Into(point.imgProgress).Into(point.txtPoint));
           })
        .Named("BPPoint")
        .Grow();
}

// A bought track's caption: its name over the buy button, or the pass's picture once it is held.
View PassCaption(std::string_view name, std::string_view term, std::string_view button, std::string_view art,
                 Ref<Node>& buy, Ref<UiLabel>& price, Ref<Node>& held, PopupBattlePass& popup,
                 void (PopupBattlePass::*tap)()) {
    // A long name takes two lines rather than run into its neighbour's.
    return Column({.gap = 4}, PassText(name, term).FontSize(font::kSmall).Wrapped().Width(130),
                  Stack(Button(button, Tone::Reward, Text("$4.99").Into(price)).Width(130).OnTap(popup, tap).Into(buy),
                        Icon(art, 56).Named(std::string(button) + "Held").Hidden().Into(held)));
}

// The captions stand free, premium, elite, the order in which BPRewardItem::ClickTrack lists its
// flags; moving a caption alone would put a track's name over another track's rewards. Each bought
// track gives PassCaption its own button, price and held picture, so the popup can switch one pass
// from price to picture without touching the other.
View TrackPage(PopupBattlePass& popup) {
    return Column(
               {.gap = kPageGap},
               LadderViews::Captions(
                   {Column({.gap = 4}, PassText("Free", "bp_track_free").FontSize(font::kSmall),
                           Icon(icons::kGift, 56)),
                    PassCaption("Premium", "bp_pack1", "BtnPurchaseBP", kPassArt, popup.btnPurchaseBP,
                                popup.txt_PremiumPrice, popup.iconBrennicPass, popup, &PopupBattlePass::ClickPurchase),
                    PassCaption("Elite", "bp_pack2", "BtnPurchaseBP2", kEliteArt, popup.btnPurcahseBP2,
                                popup.txt_PremiumPrice2, popup.iconBrennicPass2, popup,
                                &PopupBattlePass::ClickPurchase_ProMax)})
                   .Height(kCaptionsHeight),
               LadderViews::Rungs(popup.m_ScrollRect, popup.rewardHolder, popup.bpProgressBar, kTrackHeight))
        .Named("PageRewards")
        .FillWidth();
}

// Builds the missions as a PanelBPMission of their own inside the popup. The two mission columns
// start empty and are bound to the panel as the places for its rows, while the popup keeps only
// the panel. The page starts hidden because it shares a stack with the track page, and both would
// otherwise be drawn over each other.
View MissionPage(PopupBattlePass& popup) {
    return Make<PanelBPMission>([&popup](PanelBPMission& panel) {
               popup.missionPanel = panel;
               return Well(
                   Scroll(Column({.gap = 8},
                                 Title("Daily missions").Localized("bp_daily_tasks", LanguageCategory::BattlePass),
                                 Column({.gap = 8}).Named("DailyMissions").FillWidth().Into(panel.listDailyMission),
                                 Title("Season missions").Localized("bp_season_tasks", LanguageCategory::BattlePass),
                                 Caption().Named("LbSeasonTaskTime").Into(panel.txtTimeSeason),
                                 Column({.gap = 8}).Named("SeasonMissions").FillWidth().Into(panel.listSeasonMission))
                              .FillWidth())
                       .GrowingHeight(kCaptionsHeight + kPageGap + kTrackHeight));
           })
        .Named("PageMissions")
        .FillWidth()
        .Hidden();
}

// The tap hands ShowTab the enum's number, while the tab itself joins popup.tabs. Tabs and pages
// are both laid out rewards first, missions second; a new tab needs its page in the same place.
View PassTab(PopupBattlePass& popup, PopupBattlePass::Tab tab, std::string_view text, std::string_view term) {
    // The node's name comes from the enum, so Tab::Missions gives "TabMissions", and renaming an
    // enumerator renames the node. The inner std::string is there so that the + joins two strings.
    const std::string name = std::string("Tab") + std::string(EnumName(tab));
    // The popup is captured by reference but the tab by value: the parameter is gone by the time
    // anyone taps.
    return Tab(name, text)
        .Localized(term, LanguageCategory::BattlePass)
        .OnTap(popup, [&popup, tab] { popup.ShowTab(static_cast<int>(tab)); })
        .Into(popup.tabs);
}

// Lays the popup out from top to bottom: season banner, points with the level unlock, tabs, then
// the two pages stacked in one place. Fields of the popup are bound on the way, and the texts
// given here are what shows until the popup writes its own. The test button is built hidden and
// bound to btnTest, so showing it is a separate step.
void BuildPopupBattlePass(PopupBattlePass& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 10},
           Heading("Battle Pass").Into(popup.txtTitle), CloseButton().OnTap(popup, &PopupBattlePass::Hide),
           Stack(Image(kSeasonBanner).Size(560, 96).Named("ImgTop").With<RemoteImage>().Into(popup.m_ImgTop),
                 Column({.gap = 4}, Title().Outlined().Named("LbSeasonName").Into(popup.txtName),
                        Row({.gap = 6}, Icon(icons::kClock, 32),
                            Caption().Outlined().Named("LbSeasonTime").Into(popup.txtSeasonTime)))),
           Row({.gap = 10}, PointView(popup.bpPoint),
               Button("BtnPass", Tone::Info, Icon(icons::kFast, 32), PassText("Unlock level", "bp_unlock_now"))
                   .OnTap(popup, &PopupBattlePass::ClickByPass)
                   .Into(popup.btnPass)),
           Row({.gap = 8}, PassTab(popup, PopupBattlePass::Tab::Rewards, "Rewards", "bp_tab_rewards"),
               PassTab(popup, PopupBattlePass::Tab::Missions, "Missions", "bp_tab_missions")),
           Stack(TrackPage(popup).Into(popup.pages), MissionPage(popup).Into(popup.pages)),
           SmallButton("BtnTest", "Test", Tone::Neutral)
               .Localized("bp_test", LanguageCategory::BattlePass)
               .OnTap(popup, &PopupBattlePass::ClickTest)
               .Hidden()
               .Into(popup.btnTest));
    // The order is given twice, as a number in the dialog's options and as the enum to this
    // controller. Change both together, or the popup carries two different orders.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupBattlePass::kTemplate, BuildPopupBattlePass);

// The badge and the cells come from the ladder's shared rung, so a change to their look belongs in
// LadderViews. BPRewardItem supplies what they show and, through ClickTrack and ClickBadge, what a
// tap does.
void BuildBPRewardItem(BPRewardItem& item) {
    Compose(item, LadderViews::Rung(item, "BPRewardItem"));
}
GV_TEMPLATE(BPRewardItem::kTemplate, BuildBPRewardItem);

// A point picture with its count, bound as a BPToken. A mission row uses it twice, beside the
// claim button and under the check mark, so each use needs its own field and name, and both counts
// have to be set.
View TokenLabel(Ref<BPToken>& field, std::string_view name) {
    return Make<BPToken>([&field](BPToken& token) {
               field = token;
               return Row({.gap = 4}, Icon("Images/BattlePass/bp_point", 32), Text("0").Into(token.txtCount));
           })
        .Named(name);
}

// The right side of the row is one stack, 130 wide, holding the points with the claim button, the
// claimed mark and the lock. The last two start hidden, as do the "Collected" text and the notice
// badge, so a fresh row reads as an open mission until BPTaskItem sets its state. The fixed width
// keeps the description and the bar from shifting when that state changes.
void BuildBPTaskItem(BPTaskItem& row) {
    Compose(row, Card(Row({.gap = 10},
                          Column({.gap = 6, .align = UiAlign::Start}, Text().Wrapped().AlignLeft().Into(row.txtDesc),
                                 Bar(Tone::Confirm, 0).With<FillBar>().Into(row.fillBar),
                                 PassText("Collected", "bp_collected").Hidden().Into(row.txtCollected))
                              .Grow(),
                          Stack(Column({.gap = 4}, TokenLabel(row.bpToken, "Points"),
                                       SmallButton("BtnClaim", "Claim")
                                           .Localized("claim", LanguageCategory::Common)
                                           .OnTap(row, &BPTaskItem::ClickClaim)
                                           .Into(row.layoutClickClaim)),
                                Column({.gap = 4}, Icon(icons::kCheck, 44), TokenLabel(row.bpTokenCollect, "Collected"))
                                    .Named("Claimed")
                                    .Hidden()
                                    .Into(row.icon_claimed),
                                Icon(icons::kLock, 44).Named("Lock").At(Anchor::TopRight).Hidden().Into(row.lockIcon))
                              .Width(130)))
                     .IntoBackground(row.imgBg)
                     .Add(Badge().Named("icon_notice").Hidden().Into(row.noti))
                     .Named("BPTaskItem")
                     .FillWidth());
}
GV_TEMPLATE(BPTaskItem::kTemplate, BuildBPTaskItem);

// The title, picture and price start as the premium pass's, and each is bound to a field so that
// the popup can show another pass in the same layout. Closing goes through RemovePopup here,
// whereas the battle pass popup closes through Hide.
void BuildPopupPurchaseBP(PopupPurchaseBP& popup) {
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
        Heading("Premium Pass").Into(popup.txtPassName), CloseButton().OnTap(popup, &PopupPurchaseBP::RemovePopup),
        Stack(Tinted(shapes::kRounded, palette::kGold).Size(150).Into(popup.bg_top),
              Icon(kPassArt, 128).Into(popup.icon))
            .Named("PassArt"),
        Row({.gap = 6}, Icon(icons::kClock, 32), Caption().Named("LbSeasonTime").Into(popup.txtSeasonTime)),
        Row({.gap = 8}, PassText("Everything this pass gives over the season:", "bp_pass_all_rewards").Wrapped().Grow(),
            IconButton("BtnGuide", icons::kHelp, Tone::Info)
                .Scale(0.7f)
                .OnTap(popup, &PopupPurchaseBP::ClickGuideInfo)),
        Well(Make<GachaBoxItem>([&popup](GachaBoxItem& grid) {
                 // The popup keeps the GachaBoxItem, and the grid below becomes that item's
                 // layoutHolder, so the rewards are reached through the item and not through the
                 // popup.
                 popup.gachaBoxItem = grid;
                 return Grid({.gap = 6, .columns = 4}).Named("Rewards").Into(grid.layoutHolder);
             }).Scale(0.85f)),
        Button("BtnBuy", Tone::Reward, Text("$4.99").Into(popup.txtPrice))
            .Width(240)
            .OnTap(popup, &PopupPurchaseBP::ClickPurchase));
    // Must name the same order as the dialog's options above.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupPurchaseBP::kTemplate, BuildPopupPurchaseBP);

// The pass's picture is a real default, not just a filler: SetItem leaves it in place on the
// premium unlock line and wherever a boost has no picture of its own.
void BuildBPBoostItem(BPBoostItem& item) {
    Compose(item, Row({.gap = 10}, Icon(kPassArt, 48).Into(item.imgIcon),
                      Text().Wrapped().AlignLeft().Grow().Into(item.txtBoost))
                      .Named("BPBoostItem")
                      .FillWidth());
}
GV_TEMPLATE(BPBoostItem::kTemplate, BuildBPBoostItem);

// A fixed column of track names that binds no field of the header, so nothing here is refreshed
// from the player's progress. The names follow the track order: free, premium, elite.
void BuildBPHeader(BPHeader& header) {
    Compose(header, Column({.gap = 6}, Icon(icons::kGift, 56), PassText("Free", "bp_track_free").FontSize(font::kSmall),
                           PassText("Premium Pass", "bp_pack1").FontSize(font::kSmall),
                           PassText("Elite Pass", "bp_pack2").FontSize(font::kSmall))
                        .Named("BPHeader"));
}
// The path is spelled out here, while the other templates take theirs from the component's
// kTemplate; whoever loads the header has to use this same text.
GV_TEMPLATE("Prefabs/UI/BattlePass/BPHeader", BuildBPHeader);

// rewardList is bound to the row inside the scroller, not to the scroller, so levels added to it
// line up sideways, 12 apart, and scroll together.
void BuildPanelBPReward(PanelBPReward& panel) {
    Compose(panel, Well(ScrollRow(Row({.gap = 12}).Named("Levels").Into(panel.rewardList))).Named("PanelBPReward"));
}
GV_TEMPLATE(PanelBPReward::kTemplate, BuildPanelBPReward);

}  // namespace
