// The board game's popup: the board tab with its ring of slots, piece, die and throw button, the missions tab, the
// slot and the elective-die chooser.

#include "engine/animation/rig.h"
#include "events/board/monopoly_slot.h"
#include "events/board/monopoly_spin_panel.h"
#include "events/board/popup_choose_dice.h"
#include "events/board/popup_monopoly.h"
#include "events/mini/chests/chest_views.h"
#include "events/mini/chests/mini_event_reward_progress_bar.h"
#include "events/mini/game_popup/game_popup_views.h"
#include "events/shared/event_daily_quest_panel.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "rewards/icons/item_reward.h"

using namespace kit;

namespace {

// The ring has 4 * (kSide - 1) places, 20 for a side of 6, which has to equal
// MonopolyBoard::MONOPOLY_SLOT_COUNT. With another side the tiles would leave a gap in the ring or
// run past its start.
constexpr int kSide = 6;  // slots along each side of the ring
constexpr float kCell = 86;
constexpr float kBoard = kSide * kCell;
// 82 units, which leaves 4 between tiles whose centres are 86 apart. The name's 74 then leaves 4
// free on either side.
constexpr float kTile = kCell - 4;
// The slot's name keeps clear of the tile's rim, and the piece stands above the name.
constexpr float kNameWidth = kTile - 8;
constexpr float kNameLift = 9;
// The piece's own box is as large as a tile and the figure hangs from its top, so 82 - 50 = 32
// units stay free below the figure for the name of the slot it stands on.
constexpr float kPiece = 50;
constexpr char kTokenIcon[] = "Images/UI/mini_event_monopoly_token";
constexpr char kDiceIcon[] = "Images/UI/mini_event_monopoly_elective_dice";

// Slot 0 is the bottom left corner; the ring runs right along the bottom, up the right side, left along the top and
// down the left side.
Vec2 RingPosition(int slot) {
    // Cells count from 0 at the bottom left. Each corner goes to the side that reaches it first,
    // so the bottom takes slots 0 to 5, the right side 6 to 10, the top 11 to 15 and the left side
    // 16 to 19.
    int column = 0, row = 0;
    if (slot < kSide) {
        column = slot;
    } else if (slot < 2 * kSide - 1) {
        column = kSide - 1;
        row = slot - (kSide - 1);
    } else if (slot < 3 * kSide - 2) {
        // Counts back from the top right corner, slot 10: slot 11 is in column 4 and slot 15 in
        // column 0.
        column = (kSide - 1) - (slot - (2 * kSide - 2));
        row = kSide - 1;
    } else {
        // Counts down from the top left corner, slot 15: slot 19 is in row 1, just above slot 0.
        // The column stays 0 from its declaration.
        row = (kSide - 1) - (slot - (3 * kSide - 3));
    }
    // The centre of cell 0 as seen from the board's middle: -(516 - 86) / 2 = -215. Slot 7, at
    // column 5 and row 2, comes to (215, -43).
    const float origin = -(kBoard - kCell) / 2;
    return {origin + column * kCell, origin + row * kCell};
}

// Makes the ring and the centre column first as loose views, then places them on the board between
// the counters above and below it. Each Into ties a view to a field of the panel, so a view taken
// out here leaves its field unfilled.
View SpinPanel() {
    return Make<MonopolySpinPanel>([](MonopolySpinPanel& panel) {
               Views ring;
               for (int slot = 0; slot < MonopolyBoard::MONOPOLY_SLOT_COUNT; ++slot) {
                   ring.push_back(Make<MonopolySlot>([&panel](MonopolySlot& tile) {
                                      // Nothing here gives a tile its number. It is appended in
                                      // loop order, so its index in _monopolySlots is what matches
                                      // the slot its place was worked out from.
                                      panel._monopolySlots.emplace_back(tile);
                                      return Stack(Image().Named("Tile").Cover().Into(tile.imgSlotImage),
                                                   Instance(ItemReward::kTemplate)
                                                       .Named("Reward")
                                                       .Size(62)
                                                       .Hidden()
                                                       .Into(tile.itemReward),
                                                   Caption()
                                                       .Named("LbName")
                                                       .Width(kNameWidth)
                                                       .At(Anchor::Bottom, {0, kNameLift})
                                                       .Into(tile.txtSlotName))
                                          .Size(kTile, kTile)
                                          .OnTap(tile, &MonopolySlot::OnClickSlot);
                                  }).At(Anchor::Center, RingPosition(slot)));
               }
               // The ring encloses 4 * 86 = 344 units each way, and this column has to fit in
               // there. The throw button carries both labels and both price icons at once, with
               // Skip and the advert hidden at first, so its face can change without a rebuild.
               const View middle =
                   Column({.gap = 8}, RigFigure("Die", 120, "MiniEvent/die", "idle", panel.diceAnim, Clock::Real),
                          Button("BtnRoll", Tone::Reward,
                                 RigFigure("RollKnob", 44, "MiniEvent/roll_button", "idle", panel.btnRollAnim,
                                           Clock::Real),
                                 Text("Roll")
                                     .Localized("monopoly_push_to_roll", LanguageCategory::MiniEvent)
                                     .Named("LbRoll")
                                     .Into(panel.txtPushToRoll),
                                 Text("Skip")
                                     .Localized("monopoly_skip", LanguageCategory::MiniEvent)
                                     .Named("LbSkip")
                                     .Hidden()
                                     .Into(panel.txtSkip),
                                 Row({.gap = 2}, Icon(kTokenIcon, 32).Named("IcToken").Into(panel.iconToken),
                                     Icon(icons::kVideo, 32).Named("IcAd").Hidden().Into(panel.iconWatchAd))
                                     .Into(panel.rollPriceHolder))
                              .OnTap(panel, &MonopolySpinPanel::OnClickRollDice)
                              .Into(panel.btnRoll),
                          Button("BtnPickDice", Tone::Info, Icon(kDiceIcon, 32),
                                 Text("Pick").Localized("monopoly_pick_dice", LanguageCategory::MiniEvent),
                                 Caption("x0").Named("LbDice").Into(panel.txtPickDiceTurn))
                              .OnTap(panel, &MonopolySpinPanel::OnClickOpenSelectDicePopup)
                              .Into(panel.btnPickDice))
                       .At(Anchor::Center, {0, 0});
               // The stack's order is the order of drawing: the piece comes last and so stands
               // over the tiles and the centre column. It is built on slot 0 whatever the save
               // says, and has to be moved from there through playerGO.
               return Column(
                   {.gap = 8}, RewardProgressBar(MiniEventType::Monopoly).Into(panel.miniEventRewardProgressBar),
                   Row({.gap = 16},
                       Row({.gap = 4}, Caption("Laps").Localized("monopoly_laps", LanguageCategory::MiniEvent),
                           Text("0").Named("LbLaps").Into(panel.txtCumulativeSpins)),
                       Row({.gap = 4}, Icon(kTokenIcon, 32), Text("x0").Named("LbTokens").Into(panel.txtTokenCount))),
                   Stack(Panel().Cover(), ring, middle,
                         View("Piece")
                             .Size(kTile)
                             .At(Anchor::Center, RingPosition(0))
                             .Add(RigFigure("Figure", kPiece, "MiniEvent/piece", "idle", panel.playerAnim, Clock::Real)
                                      .At(Anchor::Top))
                             .Into(panel.playerGO))
                       .Size(kBoard, kBoard)
                       .Into(panel.boardHolder),
                   Row({.gap = 8},
                       Caption("Rolls left today").Localized("monopoly_chances", LanguageCategory::MiniEvent),
                       Text("0").Named("LbChances").Into(panel.txtChancesCount), Icon(icons::kClock, 24),
                       Caption().Named("LbReset").Into(panel.txtChancesTime)),
                   Row({.gap = 8},
                       SmallButton("BtnAddTokens", "+10", Tone::Neutral).OnTap(panel, &MonopolySpinPanel::AddSpinTurn),
                       SmallButton("BtnAddDice", "+10", Tone::Neutral)
                           .OnTap(panel, &MonopolySpinPanel::AddElectiveDice))
                       .Named("TesterTools")
                       .Hidden()
                       .Into(panel.testerTools));
           })
        .Named("SpinPanel");
}

// Both tab panels share one stack and the missions are built hidden, so the board is what shows at
// first.
void BuildPopupMonopoly(PopupMonopoly& popup) {
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 8},
        Heading("Dice Trail").Localized("Monopoly", LanguageCategory::GameFeatures).Into(popup.txtTitle),
        CloseButton().OnTap(popup, &PopupMonopoly::Hide),
        Row({.gap = 12}, Row({.gap = 4}, Icon(icons::kClock, 28), Caption().Named("LbTime").Into(popup.txtTimeRemain)),
            SmallButton("BtnOffers", "Offers", Tone::Reward)
                .Localized("offers", LanguageCategory::MiniEvent)
                .OnTap(popup, &PopupMonopoly::OnClickOpenMonopolyOffer)),
        Row({.gap = 4}, MiniGameTab(popup.listTabButtons, popup.tabDots, "TabSpin", "play", "Play"),
            MiniGameTab(popup.listTabButtons, popup.tabDots, "TabMissions", "missions", "Missions")),
        Stack(SpinPanel().Into(popup.monopolySpinPanel), Instance(EventDailyQuestPanel::kTemplate)
                                                             .Named("MissionsPanel")
                                                             .Hidden()
                                                             .Into(popup._monopolyMissionsPanel)));
    // The order is given twice, to Dialog as a number and here as the enum, so a change has to be
    // made in both.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupMonopoly::kTemplate, BuildPopupMonopoly);

void BuildPopupChooseDice(PopupChooseDice& popup) {
    Views faces;
    // The face number is captured by value, since a tap comes after the loop variable is gone. The
    // outlines are appended in the same order, so in a list that began empty face 4 has index 3
    // while its tap passes 4.
    for (int face = 1; face <= 6; ++face) {
        faces.push_back(Stack(Showcase({88, 88}, 88 / 1.28f, 0).Do([face](Node& showcase) {
                            // The rig goes below the showcase's first child, which must exist by
                            // now. The die's data needs an animation for each of face_1 to face_6.
                            Rig& die = showcase.Child(0).AddChild("Rig").Add<Rig>("MiniEvent/die",
                                                                                  "face_" + std::to_string(face));
                            die.m_Clock = Clock::Real;
                        }),
                              Tinted(shapes::kOutline, palette::kGold)
                                  .Named("Outline")
                                  .Cover(-2)
                                  .Hidden()
                                  .Do([&popup](Node& outline) { popup.choosingOutline.emplace_back(outline); }))
                            .Size(96, 96)
                            .Named("Face" + std::to_string(face))
                            .OnTap(popup, [&popup, face] { popup.OnClickDice(face); }));
    }
    // Picking and confirming are two steps: a face's tap goes to OnClickDice and the button's to
    // OnClickChoose.
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
           Heading("Choose your die").Localized("choose_dice_title", LanguageCategory::MiniEvent),
           CloseButton().OnTap(popup, &PopupChooseDice::Hide), Grid({.gap = 12, .columns = 3}, faces),
           Button("BtnChoose", "Roll it")
               .Localized("choose_dice_confirm", LanguageCategory::MiniEvent)
               .OnTap(popup, &PopupChooseDice::OnClickChoose));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupChooseDice::kTemplate, BuildPopupChooseDice);

}  // namespace
