// Whack-a-mole's popup: the play tab with the field of nine holes, the hammer, the countdown and the result, the
// missions tab, and the rules popup.

#include "events/mini/chests/chest_views.h"
#include "events/mini/chests/mini_event_reward_progress_bar.h"
#include "events/mini/game_popup/game_popup_views.h"
#include "events/shared/event_daily_quest_panel.h"
#include "events/whackamole/mole_hole.h"
#include "events/whackamole/mole_hole_play_field.h"
#include "events/whackamole/popup_whack_a_mole.h"
#include "events/whackamole/whack_a_mole_play_panel.h"
#include "events/whackamole/whack_a_mole_reward_shower.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"

using namespace kit;

namespace {

// The sizes depend on each other: three holes span 2 * 138 + 124 = 400, which leaves 40 of the
// field's 440 for the edges, and neighbouring holes stand 14 apart. Changing one means working out
// the others again.
constexpr float kField = 440;
constexpr float kHoleSpacing = 138;
constexpr float kHole = 124;
constexpr char kTokenIcon[] = "Images/UI/mini_event_whackamole_token";

// Builds one hole and places it by its index, counted from the top left along the rows. The index
// must be from 0 to 8, as it is also the slot in the field's moleHoles.
View Hole(MoleHolePlayField& field, int index) {
    // Columns run from -1 to 1 and rows from 1 down to -1, measured from the field's centre. Index
    // 5 gives column 1 and row 0, so it stands at (138, 10) and is named Hole6.
    const int column = index % 3 - 1, row = 1 - index / 3;
    // Raised a little, as an orc rises above its pit: the top row's orcs and the bottom row's pits both stay clear of
    // the field's edges.
    const Vec2 at{static_cast<float>(column) * kHoleSpacing, static_cast<float>(row) * kHoleSpacing + 10};
    return Make<MoleHole>([&field, index](MoleHole& hole) {
               // Stores the component in the field under the same index that sets its place, so a
               // slot in moleHoles and a spot on the screen stay matched.
               field.moleHoles[index] = hole;
               // The hitbox is smaller than the pit and lies 8 above its centre. At 96 by 100,
               // with centres 138 apart, the boxes of neighbours leave gaps of 42 across and 38
               // down, so a point falls into one hole at most. The health label fills both
               // txtHealth and healthTag, so its text and its visibility act on the same node,
               // which starts hidden.
               return Stack(RigFigure("Pit", kHole, "MiniEvent/mole_hole", "pit_rest", hole.animHole),
                            View("Hitbox").Size(96, 100).At(Anchor::Center, {0, 8}).Into(hole.hitbox),
                            Tag("1", Tone::Danger)
                                .Named("LbHealth")
                                .Over(Anchor::Top, {0, -12})
                                .Hidden()
                                .Into(hole.txtHealth)
                                .Into(hole.healthTag))
                   .Size(kHole, kHole);
           })
        .Named("Hole" + std::to_string(index + 1))
        .At(Anchor::Center, at);
}

// Built hidden; ShowShowAnimRevealAsync switches on this same node and DoClose switches it off.
View ResultScreen() {
    return Make<WhackAMoleRewardShower>([](WhackAMoleRewardShower& result) {
               // The dim layer covers the field and blocks it, leaving the OK button as the way
               // on. That button completes the task the caller waits for, so a result without it
               // would not end. The reward grid is built empty because ShowAnimReveal fills it
               // with the bundle, and the x2 mark stays hidden until the offer has been checked.
               return Stack(View("Dim").Background(shapes::kRounded, palette::kDim).Cover().Blocking(),
                            Panel(Column({.gap = 10},
                                         Title("Time's up!")
                                             .Localized("whack_a_mole_result_title", LanguageCategory::MiniEvent),
                                         Row({.gap = 8}, Text().Named("LbPoint").Into(result.txtPoint),
                                             Icon("Images/MiniEvent/X2Icon/ic_mini_event_whackamole_x2_offer", 44)
                                                 .Named("X2")
                                                 .Hidden()
                                                 .Into(result.x2RewardIcon)),
                                         Grid({.gap = 8, .columns = 4}).Named("Rewards").Into(result.rewardGroup),
                                         Button("BtnResultOk", "OK").OnTap(result, &WhackAMoleRewardShower::OnClickOK)))
                                .Width(400)
                                .At(Anchor::Center, {0, 0}))
                   .Cover();
           })
        .Named("ResultScreen")
        .Hidden();
}

// Builds the score, the clock and the square field, and fills the references that
// MoleHolePlayField works with.
View PlayField() {
    return Make<MoleHolePlayField>([](MoleHolePlayField& field) {
               Views holes;
               // The count comes from the rules, but Hole lays out rows of three around a middle
               // row, so more than nine would need a new layout as well as a new count.
               for (int index = 0; index < MoleHolePlayField::kHoles; ++index) holes.push_back(Hole(field, index));
               // The stack runs from back to front: ground, holes, hammer, special reward,
               // countdown, result. The hammer must come after the holes to be drawn over them,
               // and the two covers last so that their dim layers lie over the play area. The
               // special orc's notice starts hidden, so an ordinary countdown shows no text. The
               // holes' positions count from the centre of this stack, whose size is kField.
               return Column(
                   {.gap = 6},
                   Row({.gap = 24}, Text().Named("LbScore").Into(field.txtScore),
                       Text().Named("LbClock").Into(field.txtTimeRemain)),
                   Stack(Image("MiniEvent/field_ground").Cover(), holes,
                         RigFigure("Hammer", 120, "MiniEvent/hammer", "idle", field.animHammer)
                             .Size(60, 60)
                             .At(Anchor::Center, {0, 0})
                             .Into(field.hammer),
                         Row().Named("SpecialReward").At(Anchor::TopRight, {-8, -8}).Into(field.itemRewardHolder),
                         Stack(View("Dim").Background(shapes::kRounded, palette::kDim).Cover().Blocking(),
                               Column({.gap = 8},
                                      RigFigure("Countdown", 200, "MiniEvent/countdown", "countdown",
                                                field.animCountDown, Clock::Game, 100),
                                      Paragraph("A special orc will show up in this game!")
                                          .Localized("whack_a_mole_special_appear", LanguageCategory::MiniEvent)
                                          .Named("LbSpecial")
                                          .Width(400)
                                          .Hidden()
                                          .Into(field.txtSpecialMoleAppear))
                                   .At(Anchor::Center, {0, 0}))
                             .Cover()
                             .Named("Countdown")
                             .Into(field.coolDownHolder),
                         ResultScreen().Into(field.whackAMoleRewardShower))
                       .Size(kField, kField)
                       .Into(field.fieldHolder));
           })
        .Named("PlayField");
}

// Builds the play tab: chests, counts, field and play button. The panel also controls nodes in the
// popup's frame, which BuildPopupWhackAMole hands over afterwards.
View PlayPanel(PopupWhackAMole& popup) {
    return Make<WhackAMolePlayPanel>([&popup](WhackAMolePlayPanel& panel) {
               // The numbers are placeholders until the panel's UpdateUI writes the saved ones.
               // The play button holds both price icons, with the token shown and the advert
               // hidden, and UpdateButton swaps them. The field and the progress bar must be wired
               // here, because OnEnable uses both without a null test.
               return Column(
                   {.gap = 8}, RewardProgressBar(MiniEventType::WhackAMole).Into(panel.miniEventRewardProgressBar),
                   Row({.gap = 14},
                       Row({.gap = 4},
                           Caption("Orcs whacked").Localized("whack_a_mole_kills", LanguageCategory::MiniEvent),
                           Text("0").Named("LbKills").Into(panel.txtTotalMoleKill)),
                       Row({.gap = 4}, Icon(kTokenIcon, 32), Text("x0").Named("LbTokens").Into(panel.txtTokenCount)),
                       Icon("Images/MiniEvent/X2Icon/ic_mini_event_whackamole_x2_offer", 40)
                           .Named("X2Owned")
                           .Hidden()
                           .Into(panel.x2ScoreIcon)),
                   PlayField().Into(panel.moleHolePlayField),
                   Row({.gap = 8},
                       Caption("Plays left today").Localized("whack_a_mole_chances", LanguageCategory::MiniEvent),
                       Text("0").Named("LbChances").Into(panel.txtChancesCount), Icon(icons::kClock, 24),
                       Caption().Named("LbReset").Into(panel.txtChancesTime)),
                   Button("BtnPlayWhack", Tone::Reward,
                          Text("Play").Localized("whack_a_mole_play", LanguageCategory::MiniEvent),
                          Row({.gap = 2}, Icon(kTokenIcon, 32).Named("IcToken").Into(panel.iconToken),
                              Icon(icons::kVideo, 32).Named("IcAd").Hidden().Into(panel.iconWatchAd))
                              .Into(panel.playPriceHolder))
                       .OnTap(panel, &WhackAMolePlayPanel::OnClickPlayButton)
                       .Into(panel.btnPlay));
               (void)popup;
           })
        .Named("PlayPanel");
}

void BuildPopupWhackAMole(PopupWhackAMole& popup) {
    // Hold the frame's nodes until the panel they belong to has been built within the same dialog.
    Ref<Node> close, tabs, offers;
    // The tab buttons are added in the order of WhackAMoleTab, play and then missions. The
    // missions page starts hidden, so the game is the page first seen. Close goes through
    // PopupWhackAMole::Hide and is therefore refused during a game.
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 8},
        Heading("Whack-a-Mole").Localized("WhackAMole", LanguageCategory::GameFeatures),
        CloseButton().OnTap(popup, &PopupWhackAMole::Hide).Into(close),
        Row({.gap = 8}, Row({.gap = 4}, Icon(icons::kClock, 28), Caption().Named("LbTime").Into(popup.txtTimeRemain)),
            SmallButton("BtnOffers", "Offers", Tone::Reward)
                .Localized("offers", LanguageCategory::MiniEvent)
                .OnTap(popup, &PopupWhackAMole::OnClickOpenWhackAMoleOffer)
                .Into(offers),
            IconButton("BtnX2", "Images/MiniEvent/X2Icon/ic_mini_event_whackamole_x2_offer", Tone::Reward)
                .OnTap(popup, &PopupWhackAMole::OnClickOpenWhackAMoleX2Offer)
                .Into(popup.btnBuyX2Token),
            IconButton("BtnRules", icons::kInfo, Tone::Info)
                .OnTap(popup, &PopupWhackAMole::OnClickOpenWhackAMoleRulePopup)),
        Row({.gap = 4}, MiniGameTab(popup.listTabButtons, popup.tabDots, "TabWhack", "play", "Play"),
            MiniGameTab(popup.listTabButtons, popup.tabDots, "TabMissions", "missions", "Missions"))
            .Into(tabs),
        Stack(PlayPanel(popup).Into(popup.whackAMolePlayPanel), Instance(EventDailyQuestPanel::kTemplate)
                                                                    .Named("MissionsPanel")
                                                                    .Hidden()
                                                                    .Into(popup.whackAMoleMissionsPanel)));
    // Valid only after Dialog, which fills whackAMolePlayPanel.
    WhackAMolePlayPanel& panel = *popup.whackAMolePlayPanel;
    panel.btnClose = close;
    // This is the row with both tab buttons, so hiding it hides them together. btnTabWhack gets no
    // node here, and UpdateButton passes over empty references in that list.
    panel.btnTabMission = tabs;
    panel.btnOffer = offers;
    // The popup and the panel share this node: the popup hides it after a purchase, the panel also
    // during a game. UpdateButton uses it without a null test, so the link is required.
    panel.btnX2Score = popup.btnBuyX2Token;
    // Uses the same order as the dialog's options above; change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
// Registers the builder under the constant that getInstance passes on, so the path is kept in one
// place.
GV_TEMPLATE(PopupWhackAMole::kTemplate, BuildPopupWhackAMole);

// The rules have an order of their own because they open while the main popup is showing. Both
// buttons call the plain Hide, as leaving the rules does not touch a game.
void BuildPopupWhackAMoleRule(PopupWhackAMoleRule& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
           Heading("How to play").Localized("whack_a_mole_rule_title", LanguageCategory::MiniEvent),
           CloseButton().OnTap(popup, &PopupWhackAMoleRule::Hide),
           Paragraph().Localized("whack_a_mole_rule_text", LanguageCategory::MiniEvent).Named("LbRules"),
           Button("BtnRulesOk", "OK").OnTap(popup, &PopupWhackAMoleRule::Hide));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupWhackAMoleRule::kTemplate, BuildPopupWhackAMoleRule);

}  // namespace
