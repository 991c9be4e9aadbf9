// The season event's screens: the hub with its tabs and missions, the wheel, the lottery board, the check-in, the coin
// exchange and the popup that sells tokens.

#include "engine/animation/rig.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_slider.h"
#include "events/event_mode/event_difficulty_play_view.h"
#include "events/mini/game_popup/game_popup_views.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/hub/season_event_quest_item.h"
#include "events/season/panels/season_event_battle_panel.h"
#include "events/season/panels/season_event_checkin_panel.h"
#include "events/season/panels/season_event_exchange_panel.h"
#include "events/season/panels/season_event_lottery_panel.h"
#include "events/season/panels/season_event_spin_panel.h"
#include "events/season/panels/season_event_spin_panel2.h"
#include "events/season/panels/season_event_spin_reward_item2.h"
#include "events/season/popups/popup_buy_season_event_battle_ticket.h"
#include "events/season/popups/popup_season_event_offer.h"
#include "events/season/popups/popup_season_event_spin_buy_token.h"
#include "events/season/popups/season_event_special_offer_item.h"
#include "events/shared/event_offer_item.h"
#include "foundation/images/remote_image.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/icons/item_reward.h"
#include "rewards/season/season_event_art.h"
#include "shop/offers/offer_kit.h"

using namespace kit;

namespace {

using EventTab = PopupSeasonEventSpin::EventTab;

// Until the season's own pictures show.
constexpr char kToken[] = "Images/SeasonEvent/EventTokenIc/event_token_summer";
constexpr char kCoin[] = "Images/SeasonEvent/EventTokenIc/event_coin_summer";
constexpr char kTopBg[] = "Images/SeasonEvent/hub_top_bg";
constexpr char kBotBg[] = "Images/SeasonEvent/hub_bot_bg";
constexpr char kCenterBar[] = "Images/SeasonEvent/center_bar";
constexpr char kOfferHeader[] = "Images/SeasonEvent/offer_header";
constexpr char kSpinBg[] = "Images/SeasonEvent/spin_bg";
constexpr char kLotteryTicket[] = "Images/SeasonEvent/lottery_ticket";
constexpr char kSpinSpark[] = "Images/SeasonEvent/spin_spark";
constexpr char kSlotFlash[] = "Images/SeasonEvent/spin_slot_flash";
constexpr char kSlotHighlight[] = "Images/SeasonEvent/spin_slot_highlight";
// Shared by the action buttons of the quest and exchange rows, so that they line up down a list;
// the special offer's button is 20 wider, at 152.
constexpr float kButtonWidth = 132;
// The common height of the hub's pages. The missions and exchange lists may grow up to it, and the
// check-in panel takes 200 off it for what stands above its days.
constexpr float kPanelHeight = 640;
// The wheel's side, used for its picture, its turning node and each reward slot laid on it. The
// frame is 44 larger, 464, which leaves 22 on each side for the rim.
constexpr float kWheel = 420;
// The wheel with its rim of lights round it, and the board of lights in its frame.
constexpr float kWheelFrame = kWheel + 44;
// The frame picture of the board layout is drawn 16 larger than the 464 box it stands in. The
// slots inside take 3 x 132 plus two gaps of 10, 416 across.
constexpr float kBoardFrame = 480;
// The inside of a dialog's box.
constexpr float kOfferWidth = 528;
// Serves both as the cell size of the check-in list and as the size of the card itself; the two
// must agree or cards would overlap or leave uneven gaps.
constexpr Vec2 kCheckinCard{112, 172};

// Token pictures on these screens are made here, so that each one carries the SeasonEventToken
// component beside its starting picture. An icon made straight from kToken would lack it.
View TokenIcon(float size) {
    return Icon(kToken, size).With<SeasonEventToken>();
}

View CoinIcon(float size) {
    return Icon(kCoin, size).With<SeasonEventCoin>();
}

// A picture of the season's address behind its children.
View Backed(std::string_view picture, Ref<RemoteImage>& remote, const View& content) {
    // The picture comes first in the stack so that the content is drawn over it. The reference
    // gives the owner a hold on the picture, to load the season's own into it.
    return Stack(Image(picture).Cover().With<RemoteImage>().Into(remote), content);
}

// The dialog's box carries the season's own background, cut as the box's is.
void BackTheBox(Ref<Node>& box, Ref<RemoteImage>& remote) {
    // Call this after Dialog has filled the box reference, because the box is dereferenced here.
    // GetOrAdd reuses a RemoteImage that the box already has, so that there are never two on one
    // node.
    remote = box->GetOrAdd<RemoteImage>();
}

// The term is looked up in the season's own category. Words kept in the common category, such as
// "claim" and "go", are localized directly where they are used.
View SeasonText(std::string_view text, std::string_view term) {
    return Text(text).Localized(term, LanguageCategory::SeasonEvent);
}

// The little wheel on the spin buttons of both layouts.
View SpinEmblem(Ref<Rig>& into) {
    return RigFigure("SpinEmblem", 48, "SeasonEvent/spin_button", "idle", into);
}

// The popup is captured by reference and the tab by value: the tab belongs to the popup's own
// tree, while the parameter is gone once this function returns.
View HubTab(PopupSeasonEventSpin& popup, EventTab tab, std::string_view text) {
    // EnumName supplies both the node's name and the translation key: EventTab::Spin gives
    // "TabSpin" and "season_event_tab_Spin". Renaming an enum value therefore changes the key that
    // translators' tables must hold.
    const std::string name = "Tab" + std::string(EnumName(tab));
    // The tab is stored at its enum value, not at its place in the grid, so tabs may be reordered
    // on screen without touching the code that looks them up. The notice badge starts hidden.
    return Tab(name, text)
        .Localized("season_event_tab_" + std::string(EnumName(tab)), LanguageCategory::SeasonEvent)
        .OnTap(popup, [&popup, tab] { popup.OnClickTab(tab); })
        .Add(Badge().Named("icon_notice").At(Anchor::TopRight, {4, 4}).Hidden())
        .Into(popup.tabs[static_cast<int>(tab)]);
}

// Gives the row three holds on one button: its background picture, its button component and its
// node, so that each can be changed without searching the tree.
View Claim(Ref<UiImage>& image, Ref<UiButton>& button, Ref<Node>& node, SeasonEventQuestItem& row) {
    return SmallButton("BtnClaim", "Claim")
        .Localized("claim", LanguageCategory::Common)
        .IntoBackground(image)
        .OnTap(row, &SeasonEventQuestItem::ClickClaim)
        .Into(button)
        .Into(node);
}

// Builds the hub from top to bottom: title, description, the bar with time and balances, the tabs,
// then the page area. Seven tabs in four columns make two rows. The missions list is built in
// place and starts hidden, while the other pages have an empty holder of 528 by 640 in the same
// stack, so either can fill the same area.
void BuildPopupSeasonEventSpin(PopupSeasonEventSpin& popup) {
    // Dialog fills this through its content option; it is needed again below, once the dialog
    // exists, to give the box its season background.
    Ref<Node> box;
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 8, .content = &box},
           Heading("Event Lucky Wheel").Into(popup.txtTitle), CloseButton().OnTap(popup, &PopupSeasonEventSpin::Hide),
           Backed(kTopBg, popup.m_ImgTopBG,
                  Column({.padding = {18, 14, 18, 14}},
                         Caption().Named("LbDesc").Wrapped().Outlined().Into(popup.txtDesc).FillWidth())
                      .FillWidth())
               .Named("TopBg")
               .FillWidth(),
           Stack(Image(kCenterBar).Cover().With<SeasonEventCenterBar>().Named("CenterBar"),
                 Row({.gap = 10, .padding = {6, 14, 6, 14}}, Icon(icons::kClock, 28),
                     Caption().Named("LbTimeRemain").Into(popup.txtTimeRemain).Grow(),
                     Row({.gap = 4}, TokenIcon(40).Named("TokenIcon").Into(popup.m_TargetMoveEventToken),
                         Text("x0").Named("LbToken").Into(popup.txtTokenCount)),
                     Row({.gap = 4}, CoinIcon(40).Named("CoinIcon"),
                         Text("x0").Named("LbCoin").Into(popup.txtEventCoinCount)))
                     .FillWidth())
               .FillWidth(),
           Backed(kBotBg, popup.m_ImgBotBG,
                  Grid({.gap = 6, .padding = {8, 8, 8, 8}, .columns = 4}, HubTab(popup, EventTab::Spin, "Wheel"),
                       HubTab(popup, EventTab::Lottery, "Lottery"), HubTab(popup, EventTab::Missions, "Missions"),
                       HubTab(popup, EventTab::DailyQuest, "Daily"), HubTab(popup, EventTab::Checkin, "Check-in"),
                       HubTab(popup, EventTab::Exchange, "Exchange"), HubTab(popup, EventTab::Battle, "Battle")))
               .Named("BotBg"),
           Stack(Well(Scroll(Column({.gap = 8}).Named("Missions").FillWidth().Into(popup.missionHolder)))
                     .GrowingMaxHeight(kPanelHeight)
                     .Named("MissionsPage")
                     .Hidden()
                     .Into(popup.missionsPage),
                 View("PanelHolder").Size(528, kPanelHeight).Into(popup.panelHolder)),
           SmallButton("BtnTestToken", "+100", Tone::Neutral)
               .OnTap(popup, &PopupSeasonEventSpin::TestAddEvenToken)
               .Hidden()
               .Into(popup.btnTest));
    BackTheBox(box, popup.m_ImgPopupBG);
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
// Ties the builder to the template's path. Instance takes the same kind of path, as the lottery
// board does for its tickets, so the class constant is the one place to change it.
GV_TEMPLATE(PopupSeasonEventSpin::kTemplate, BuildPopupSeasonEventSpin);

// Claim, Go and the check mark share one stack of fixed width, so switching between them does not
// shift the description beside them. Claim is the one visible at first; the row has to hide it
// when it shows another. The progress bar starts at 0.
void BuildSeasonEventQuestItem(SeasonEventQuestItem& row) {
    Compose(row, Card(Row({.gap = 8}, Instance(ItemReward::kTemplate).Named("Reward").Size(80).Into(row.itemReward),
                          Column({.gap = 6, .align = UiAlign::Start},
                                 Text().Named("LbDesc").Wrapped().AlignLeft().Into(row.txtQuestDesc),
                                 Bar(Tone::Confirm, 0).Named("Progress").With<FillBar>().Into(row.imgProgressBar))
                              .Grow(),
                          Stack(Claim(row.imgClaim, row.btnClaim, row.m_BtnClaim, row),
                                SmallButton("BtnGoTo", "Go", Tone::Info)
                                    .Localized("go", LanguageCategory::Common)
                                    .OnTap(row, &SeasonEventQuestItem::OnClickGoTo)
                                    .Hidden()
                                    .Into(row.btnGoTo),
                                Icon(icons::kCheck, 44).Named("Check").Hidden().Into(row.btnDoneCheck))
                              .Width(kButtonWidth)))
                     .Add(Badge().Named("icon_notice").Hidden().Into(row.icon_notice))
                     .Named("SeasonEventQuestItem")
                     .FillWidth());
}
GV_TEMPLATE(SeasonEventQuestItem::kTemplate, BuildSeasonEventQuestItem);

// The slot is as large as the whole wheel, with its reward hung 64 inside the top edge. The
// reward's anchor point thus lies 210 - 64 = 146 from the centre, and turning the slot about its
// centre moves the reward round the wheel without working out positions.
void BuildSeasonEventSpinRewardItem(SeasonEventSpinRewardItem& slot) {
    Compose(slot, Stack(Instance(ItemReward::kTemplate)
                            .Named("Reward")
                            .Size(76)
                            .Over(Anchor::Top, {0, -64})
                            .Into(slot.m_ItemReward))
                      .Size(kWheel, kWheel)
                      .Named("SeasonEventSpinRewardItem"));
}
GV_TEMPLATE(SeasonEventSpinRewardItem::kTemplate, BuildSeasonEventSpinRewardItem);

// The turning part and the still part are siblings: spinWheel holds the wheel's picture, while the
// pointer's rig lies over it in the larger frame. Anything that must turn with the wheel belongs
// under spinWheel. The reward slots are not placed here. On the button, the Skip text, the Spin
// text and the price row are held separately, so that Skip can take the place of the other two,
// and the token and video icons can be exchanged within the price.
void BuildSeasonEventSpinPanel(SeasonEventSpinPanel& panel) {
    Compose(
        panel,
        Column({.gap = 10},
               Stack(Stack(Image(kSpinBg).Size(kWheel).Named("SpinBG").With<SeasonEventSpinBG>())
                         .Size(kWheel, kWheel)
                         .Named("Wheel")
                         .Into(panel.spinWheel),
                     RigFigure("Spinner", kWheelFrame, "SeasonEvent/spin_pointer", "spin_idle", panel.animSpiner))
                   .Size(kWheelFrame, kWheelFrame),
               Row({.gap = 10},
                   Column({.gap = 4, .align = UiAlign::Start},
                          Row({.gap = 4}, SeasonText("Spins today:", "season_event_spins_today"),
                              Text("0").Named("LbChances").Into(panel.txtChancesCount)),
                          Row({.gap = 4}, Icon(icons::kClock, 24),
                              Caption().Named("LbChancesTime").Into(panel.txtChancesTime)))
                       .Grow(),
                   Button("BtnSpin", Tone::Reward, SpinEmblem(panel.animBtnSpin),
                          Column({.gap = 0}, SeasonText("Spin", "season_event_push_to_spin").Into(panel.txtPushToSpin),
                                 SeasonText("Skip", "skip").Hidden().Into(panel.txtSkip),
                                 Row({.gap = 4}, TokenIcon(28).Named("IconToken").Into(panel.iconToken),
                                     Icon(icons::kVideo, 28).Named("IconWatchAd").Hidden().Into(panel.iconWatchAd),
                                     Text("x1"))
                                     .Into(panel.spinPriceHolder)))
                       .Width(220)
                       .OnTap(panel, &SeasonEventSpinPanel::OnClickSpin)),
               Row({.gap = 10}, Bar(Tone::Reward, 0).Named("ChestProgress").With<FillBar>().Into(panel.spinFillbar),
                   Button("BtnClaimChest", Tone::Reward,
                          RigFigure("ChestSpin", 56, "SeasonEvent/spin_chest", "idle", panel.m_AnimNotiClaimChestSpin))
                       .Size(84)
                       .OnTap(panel, &SeasonEventSpinPanel::OnClickClaimChest)
                       .Add(Badge().Named("icon_notice").At(Anchor::TopRight).Hidden())
                       .Into(panel.btnClaimChest)))
            .Named("SeasonEventSpinPanel"));
}
GV_TEMPLATE(SeasonEventSpinPanel::kTemplate, BuildSeasonEventSpinPanel);

// The side of a board cell. Rewards inside are 8 smaller, 56, and the glow behind a win is 24
// larger, 88. Six columns with gaps of 6 make the board 6 x 64 + 5 x 6 = 414 wide, and its seven
// rows make it 484 high.
constexpr float kTicket = 64;

// Back and front lie on one another inside the card, with the front hidden until the ticket is
// turned. The glow is outside the card, so that moving or scaling the card does not affect it. The
// whole stack is the button, so a tap counts on either face.
void BuildSeasonEventLotteryTicketItem(SeasonEventLotteryTicketItem& item) {
    Compose(item,
            Stack(Stack(Stack(Image(kLotteryTicket).Size(kTicket).With<RemoteImage>().Into(item.imgModel))
                            .Named("Back")
                            .Into(item.backLottery),
                        Stack(Tinted(shapes::kRounded, palette::kPaper).Size(kTicket),
                              Instance(ItemReward::kTemplate).Named("Reward").Size(kTicket - 8).Into(item.itemReward))
                            .Named("Front")
                            .Hidden()
                            .Into(item.frontLottery))
                      .Named("Card")
                      .Into(item.model),
                  Tinted(shapes::kGlow, palette::kGold).Size(kTicket + 24).Named("Glow").Hidden().Into(item.glowEffect))
                .With<UiButton>()
                .OnTap(item, &SeasonEventLotteryTicketItem::OnClick)
                .Into(item.btnBuy)
                .Size(kTicket, kTicket)
                .Named("SeasonEventLotteryTicketItem"));
}
// The board makes its 25 tickets from this template, so a change to the builder reaches all of
// them.
GV_TEMPLATE(SeasonEventLotteryTicketItem::kTemplate, BuildSeasonEventLotteryTicketItem);

// A line's reward starts locked: the lock mask is visible and the claimed mask and badge are
// hidden. Each item adds itself to the panel's list as its builder runs; the line number itself
// goes only into the node's name, so keep the name's form if anything finds a line by it.
View LotteryLine(SeasonEventLotteryPanel& panel, int line) {
    return Make<SeasonEventLotteryRewardItem>([&panel](SeasonEventLotteryRewardItem& item) {
               panel.lotteryRewardItems.emplace_back(item);
               return Stack(Instance(ItemReward::kTemplate).Named("Reward").Size(kTicket - 8).Into(item.itemReward),
                            Stack(Tinted(shapes::kRounded, palette::kDim).Size(kTicket - 8), Icon(icons::kLock, 28))
                                .Named("Lock")
                                .Into(item.lockMask),
                            Stack(Tinted(shapes::kRounded, palette::kDim).Size(kTicket - 8), Icon(icons::kCheck, 36))
                                .Named("Claimed")
                                .Hidden()
                                .Into(item.claimedMask),
                            Badge().Named("icon_notice").At(Anchor::TopRight).Hidden().Into(item.claimNoti))
                   .OnTap(item, &SeasonEventLotteryRewardItem::OnClick)
                   .Size(kTicket, kTicket);
           })
        .Named("LotteryLine_" + std::to_string(line));
}

// Tickets are collected in lotteryItems as they are made, and the slot number is kept in the name.
// Slots run from 0 to 24, row by row.
View LotteryTicket(SeasonEventLotteryPanel& panel, int slot) {
    return Instance(SeasonEventLotteryTicketItem::kTemplate)
        .Named("LotteryTicket_" + std::to_string(slot))
        .Into(panel.lotteryItems);
}

View LotteryBoard(SeasonEventLotteryPanel& panel) {
    // Five rows of tickets, each with its row's line at its end; the columns' lines below, the diagonal's at the
    // corner it ends in and the other diagonal's above the corner it starts from.
    Views cells;
    for (int i = 0; i < 5; ++i) cells.push_back(View("Gap").Size(kTicket, kTicket));
    cells.push_back(LotteryLine(panel, 5));
    for (int row = 0; row < 5; ++row) {
        // Slots count along the rows: row 2, column 3 is 2 x 5 + 3 = 13. Each row ends with the
        // line of the same number, 0 to 4.
        for (int column = 0; column < 5; ++column) cells.push_back(LotteryTicket(panel, row * 5 + column));
        cells.push_back(LotteryLine(panel, row));
    }
    for (int column = 0; column < 5; ++column) cells.push_back(LotteryLine(panel, 6 + column));
    cells.push_back(LotteryLine(panel, 11));
    return Grid({.gap = 6, .columns = 6}, cells).Named("Board");
}

// Play and Claim all are the same width and share one stack, with Claim all hidden at first, so
// the panel can swap them in place. Inside Play, the group with the price icons and the Skip text
// are exchanged in the same way. The lower row holds the guide, the chest's progress and the
// chest.
void BuildSeasonEventLotteryPanel(SeasonEventLotteryPanel& panel) {
    Compose(
        panel,
        Column(
            {.gap = 8}, LotteryBoard(panel),
            Row({.gap = 10},
                Column({.gap = 4, .align = UiAlign::Start},
                       Row({.gap = 4}, SeasonText("Plays today:", "season_event_plays_today"),
                           Text("0").Named("LbChances").Into(panel.txtChancesCount)),
                       Row({.gap = 4}, Icon(icons::kClock, 24),
                           Caption().Named("LbChancesTime").Into(panel.txtChancesTime)))
                    .Grow(),
                Stack(Button("BtnPlay", Tone::Reward,
                             Column({.gap = 0},
                                    Row({.gap = 4}, SeasonText("Play", "season_event_play"),
                                        TokenIcon(28).Named("IconToken").Into(panel.iconToken),
                                        Icon(icons::kVideo, 28).Named("IconWatchAd").Hidden().Into(panel.iconWatchAd))
                                        .Into(panel.txtPlayGroup),
                                    SeasonText("Skip", "skip").Hidden().Into(panel.txtSkip)))
                          .Width(200)
                          .OnTap(panel, &SeasonEventLotteryPanel::OnClickPlay)
                          .Into(panel.btnPlay),
                      Button("BtnClaimAll", "Claim all", Tone::Confirm)
                          .Localized("season_event_claim_all", LanguageCategory::SeasonEvent)
                          .Width(200)
                          .OnTap(panel, &SeasonEventLotteryPanel::OnClickClaimAllLotteryReward)
                          .Hidden()
                          .Into(panel.btnClaimAll))),
            Row({.gap = 10},
                IconButton("BtnLotteryGuide", icons::kHelp, Tone::Info)
                    .OnTap(panel, &SeasonEventLotteryPanel::OnClickShowLotteryGuide),
                Bar(Tone::Reward, 0).Named("ChestProgress").With<FillBar>().Into(panel.spinFillbar),
                Button("BtnClaimChest", Tone::Reward,
                       RigFigure("ChestSpin", 56, "SeasonEvent/spin_chest", "idle", panel.m_AnimNotiClaimChestSpin))
                    .Size(84)
                    .OnTap(panel, &SeasonEventLotteryPanel::OnClickClaimChest)
                    .Add(Badge().Named("icon_notice").At(Anchor::TopRight).Hidden())
                    .Into(panel.btnClaimChest)))
            .Named("SeasonEventLotteryPanel"));
}
GV_TEMPLATE(SeasonEventLotteryPanel::kTemplate, BuildSeasonEventLotteryPanel);

// As the light passes, a slot flashes and sparks fly from it, on the light's own clock.
ParticleSettings SlotSparks() {
    // Twelve sparks leave together from a ring and live between 0.35 and 0.6 seconds, slowing and
    // shrinking to 0.3 of their size. With playOnEnable off, opening the panel does not set off
    // every slot at once; the effect has to be started. Local particles stay with the slot if the
    // board moves.
    return {
        .sprite = Sprite::Load(kSpinSpark),
        .additive = true,
        .burst = 12,
        .duration = 0.1f,
        .playOnEnable = false,
        .clock = Clock::Real,
        .lifetime = {0.35f, 0.6f},
        .shape = ParticleShape::Ring,
        .area = {1.1f, 1.1f},
        .local = true,
        .speed = {0.6f, 1.4f},
        .drag = 3,
        .size = {0.2f, 0.36f},
        .endScale = 0.3f,
        .spin = {-240, 240},
        .color = Color::Hex(0xffd75e),
        .otherColor = Color::Hex(0xfff6d0),
        .fadeOut = 0.6f,
    };
}

// A single particle with no speed of its own, so it stays over the slot. It ends slightly larger
// than it began, where the sparks shrink. It uses the same clock and the same 0.1 second burst as
// the sparks, so that the two go off together.
ParticleSettings SlotFlash() {
    return {
        .sprite = Sprite::Load(kSlotFlash),
        .additive = true,
        .burst = 1,
        .duration = 0.1f,
        .playOnEnable = false,
        .clock = Clock::Real,
        .lifetime = 0.4f,
        .local = true,
        .size = 1.44f,
        .endScale = 1.06f,
        .color = Color::Hex(0xffe27a),
        .fadeOut = 1,
    };
}

// Each slot adds its item to the panel's list_reward as it is built and keeps its number in the
// node's name. The effects stand after the reward in the stack, so they are drawn over it.
View BoardSlot(SeasonEventSpinPanel2& panel, int slot) {
    return Make<SeasonEventSpinRewardItem2>([&panel](SeasonEventSpinRewardItem2& item) {
               panel.list_reward.emplace_back(item);
               return Stack(Tinted(shapes::kRounded, palette::kPaper).Size(124),
                            Instance(ItemReward::kTemplate).Named("Reward").Size(100).Into(item.m_ItemReward),
                            Showcase({132, 132}, 100, 66).Named("Sparks").Do([&item](Node& showcase) {
                                // The particles go on the showcase's first child, its stage, and
                                // not on the showcase node itself.
                                Node& stage = showcase.Child(0);
                                // The flash sits on a child of the stage that carries the sparks.
                                // The item is given only the sparks' system, so the flash is
                                // reached through that parent; moving it elsewhere would cut it
                                // off from spinEffect.
                                stage.AddChild("Flash").Add<ParticleSystem>(SlotFlash());
                                item.spinEffect = stage.Add<ParticleSystem>(SlotSparks());
                            }))
                   .Size(132, 132);
           })
        .Named("BoardSlot_" + std::to_string(slot));
}

// The grid is filled row by row, so the calls run 0 1 2, then 7, the button, 3, then 6 5 4; that
// is what makes the numbers go round clockwise. The highlight is outside the grid and hidden, so
// it can be moved over any slot without disturbing the layout; at 152 it shows 10 beyond a slot's
// 132 on each side.
void BuildSeasonEventSpinPanel2(SeasonEventSpinPanel2& panel) {
    // Eight slots clockwise round the spin button, from the top left.
    Compose(panel,
            Column({.gap = 12},
                   Stack(RigFigure("BoardFrame", kBoardFrame, "SeasonEvent/spin_board", "Idle_start", panel.animSpiner),
                         Grid({.gap = 10, .columns = 3}, BoardSlot(panel, 0), BoardSlot(panel, 1), BoardSlot(panel, 2),
                              BoardSlot(panel, 7),
                              Button("BtnSpin", Tone::Reward,
                                     Column({.gap = 0}, SpinEmblem(panel.animBtnSpin),
                                            SeasonText("Spin", "season_event_push_to_spin").Into(panel.txtPushToSpin),
                                            SeasonText("Skip", "skip").Hidden().Into(panel.txtSkip),
                                            Row({.gap = 4}, TokenIcon(28), Text("x1"))))
                                  .Size(132, 132)
                                  .OnTap(panel, &SeasonEventSpinPanel2::OnClickSpin),
                              BoardSlot(panel, 3), BoardSlot(panel, 6), BoardSlot(panel, 5), BoardSlot(panel, 4))
                             .Named("Board"),
                         Image(kSlotHighlight)
                             .Size(152)
                             .Named("SelectedSlot")
                             .Over(Anchor::Center)
                             .Hidden()
                             .Into(panel.selectedSlotEffect))
                       .Size(kWheelFrame, kWheelFrame),
                   Row({.gap = 6}, SeasonText("Spins today:", "season_event_spins_today"),
                       Text("0").Named("LbChances").Into(panel.txtChancesCount), Icon(icons::kClock, 24),
                       Caption().Named("LbChancesTime").Into(panel.txtChancesTime)))
                .Named("SeasonEventSpinPanel2"));
}
GV_TEMPLATE(SeasonEventSpinPanel2::kTemplate, BuildSeasonEventSpinPanel2);

// Both kinds of battle are built, Standard with one play button and Defense with three difficulty
// cards, and both start hidden: the panel has to show the one its season uses. The x2 purchase
// button and the mark of having bought it are another such pair, with the button visible at first.
// BattleHolder is an empty area of fixed size, so the layout keeps its place whatever is put in
// it.
void BuildSeasonEventBattlePanel(SeasonEventBattlePanel& panel) {
    Compose(
        panel,
        Column({.gap = 10}, View("BattleHolder").Size(320, 200).Into(panel.m_BattleHolder),
               Row({.gap = 10}, Caption().Named("LbChances").Into(panel.txtBattleChanceRemain).Grow(),
                   Button("BtnBuyX2", Tone::Reward, Text("x2"),
                          TokenIcon(28).With<SeasonEventX2TokenIc>().Named("X2TokenIc"))
                       .Width(150)
                       .OnTap(panel, &SeasonEventBattlePanel::OnClickBuyX2EventToken)
                       .Into(panel.m_BtnBuyX2Token),
                   Row({.gap = 4}, Icon(icons::kCheck, 32), Text("x2"), TokenIcon(28))
                       .Named("X2Owned")
                       .Hidden()
                       .Into(panel.m_HasBoughtX2Token)),
               Column({.gap = 8},
                      SeasonText("Survive the waves and beat the bosses for event tokens.", "season_event_battle_desc")
                          .Wrapped(),
                      Button("BtnPlayBattle", Tone::Confirm, SeasonText("Play", "season_event_play"),
                             Icon(icons::kStamina, 28), Text("x10").Named("LbStamina").Into(panel.txtBattleStamina))
                          .Width(260)
                          .OnTap(panel, &SeasonEventBattlePanel::OnClickPlayStandard))
                   .Named("Standard")
                   .FillWidth()
                   .Hidden()
                   .Into(panel.m_StandardBattlePanel),
               Column({.gap = 8},
                      Row({.gap = 8}, SeasonText("Defend the festival!", "season_event_defense_title").Grow(),
                          IconButton("BtnGuide", icons::kHelp, Tone::Info)
                              .OnTap(panel, &SeasonEventBattlePanel::OnClickGuideDefense)),
                      Row({.gap = 8}, EventDifficultyPlayCard(EventDifficult::Easy, panel.m_EasyDefense).FillWidth(),
                          EventDifficultyPlayCard(EventDifficult::Normal, panel.m_NormalDefense).FillWidth(),
                          EventDifficultyPlayCard(EventDifficult::Hard, panel.m_HardDefense).FillWidth()))
                   .Named("Defense")
                   .FillWidth()
                   .Hidden()
                   .Into(panel.m_DefenseBattlePanel))
            .Named("SeasonEventBattlePanel"));
}
GV_TEMPLATE(SeasonEventBattlePanel::kTemplate, BuildSeasonEventBattlePanel);

// The gem purchase of a count: what it buys, the slider with its minus and plus, the count and the price.
template <class Popup>
void BuildBuyCountPopup(Popup& popup, std::string_view title, const View& art, const View& countIcon) {
    // Works for any popup class with the members and handlers named here, which is how the ticket
    // and token purchases share one layout; a missing one is an error when the template is
    // instantiated. The slider, the count and the price start with stand-by values, and the price
    // of 0 has to be replaced before the popup is of use. A count never starts at zero, as the
    // slider's range begins at 1.
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
           Heading(title).Into(popup.txtTitle), CloseButton().OnTap(popup, &Popup::Hide), art.Named("BuyArt"),
           Paragraph().Named("LbDesc").Into(popup.txtDesc),
           Row({.gap = 10}, IconButton("BtnSub", icons::kMinus, Tone::Info).OnTap(popup, &Popup::OnClickSubToken),
               Slider("Slider", 1, 1, 100, true)
                   .On(&UiSlider::m_OnChanged, popup, &Popup::OnSliderChange)
                   .Into(popup.slider)
                   .Grow(),
               IconButton("BtnAdd", icons::kPlus, Tone::Info).OnTap(popup, &Popup::OnClickAddToken)),
           Row({.gap = 6}, countIcon, Text("1").Named("LbBuyCount").Into(popup.txtBuyCount)),
           Button("BtnBuy", Tone::Reward, Icon(icons::kRuby, 32), Text("0").Named("LbPrice").Into(popup.txtPrice))
               .Width(240)
               .OnTap(popup, &Popup::OnClickBuy));
    // The word template is required because Popup is a template parameter: without it the compiler
    // would read the < after Add as a comparison.
    popup.GetNode().template Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

// The art is an empty holder, as in the battle panel, of the same 320 by 200, so the same picture
// fits both.
void BuildPopupBuySeasonEventBattleTicket(PopupBuySeasonEventBattleTicket& popup) {
    BuildBuyCountPopup(popup, "Purchase Battle Ticket", View("BattleHolder").Size(320, 200).Into(popup.m_BattleHolder),
                       Icon(icons::kSword, 36));
}
GV_TEMPLATE(PopupBuySeasonEventBattleTicket::kTemplate, BuildPopupBuySeasonEventBattleTicket);

// The two lists lie in one stack, the limited one visible and the special one hidden, so changing
// tab only swaps which is active. The tabs, the header picture and the backgrounds are all handed
// to the popup, which loads the season's pictures and marks the chosen tab.
void BuildPopupSeasonEventOffer(PopupSeasonEventOffer& popup) {
    // Makes one scrolling list and stores its inner column in the holder, where the offers are
    // added. The returned view is the outer well, which the popup shows or hides, so the holder
    // and the panel are different nodes.
    const auto list = [](Ref<Node>& holder, std::string_view name) {
        // One height for both tabs, so that the tabs and the close button stay under the finger.
        return Well(Scroll(Column({.gap = 8}).Named(std::string(name)).FillWidth().Into(holder))).GrowingHeight(560);
    };
    Ref<Node> box;
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 10, .content = &box},
           Heading("Event Discount").Into(popup.txtTitle), CloseButton().OnTap(popup, &PopupSeasonEventOffer::Hide),
           Stack(Image(kOfferHeader).Size(kOfferWidth, 100).Named("ImgDeco").With<RemoteImage>().Into(popup.m_ImgDeco),
                 Row({.gap = 6}, Icon(icons::kClock, 28), Caption().Named("LbTimer").Outlined().Into(popup.txtTimer))),
           Backed(kBotBg, popup.m_ImgBotBG,
                  Row({.gap = 8, .padding = {8, 8, 8, 8}},
                      Tab("TabLimitedOffer", "Limited")
                          .Localized("season_event_offer_tab_limited", LanguageCategory::SeasonEvent)
                          .OnTap(popup, &PopupSeasonEventOffer::OnClickTab_LimitedOffer)
                          .Into(popup.m_TabLimitedOffer),
                      Tab("TabSpecialOffer", "Special")
                          .Localized("season_event_offer_tab_special", LanguageCategory::SeasonEvent)
                          .OnTap(popup, &PopupSeasonEventOffer::OnClickTab_SpecialOffer)
                          .Into(popup.m_TabSpecialOffer))
                      .Width(kOfferWidth))
               .Width(kOfferWidth)
               .Named("Tabs")
               .Into(popup.m_Tabs),
           Stack(list(popup.offerHolder, "LimitedOffers").Named("PanelLimited").Into(popup.m_PanelLimitedOffer),
                 list(popup.specialOfferHolder, "SpecialOffers")
                     .Named("PanelSpecial")
                     .Hidden()
                     .Into(popup.m_PanelSpecialOffer)));
    // The box reference is filled by the Dialog call above, so this cannot be moved before it.
    BackTheBox(box, popup.m_ImgPopupBG);
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupSeasonEventOffer::kTemplate, BuildPopupSeasonEventOffer);

constexpr Color kOldPrice = Color::Hex(0xee4d5f);

// Name, price and times are starting texts that SetShopItem replaces. The old price label and its
// holder are the same node, so switching the holder off hides the label. The price icon starts
// without a picture because UpdateStatus chooses it by the unit. The background is a plain node
// handed over for the offer's art, with the name and value tag drawn above it.
void BuildSeasonEventSpecialOfferItem(SeasonEventSpecialOfferItem& item) {
    Compose(
        item,
        Card(
            Column(
                {.gap = 8},
                Stack(Image().Size(480, 84).Named("Bg").Into(item.bg),
                      Title("Special Offer")
                          .Outlined()
                          .AlignLeft()
                          .Width(330)
                          .Named("TxtName")
                          .Into(item.txtName)
                          .At(Anchor::Left, {28, 0}),
                      OfferKit::ValueTag(item.txtMultiple).Into(item.multipleHolder).Over(Anchor::TopRight, {-20, -10}))
                    .Size(480, 84),
                Row({.gap = 10}, OfferKit::BoxPreview(item.gachaBoxItem).Grow(),
                    Column({.gap = 4}, Caption().Named("LbTimes").Into(item.txtChance),
                           Text()
                               .TextColor(kOldPrice)
                               .Named("TxtOldPrice")
                               .Into(item.txtOldPrice)
                               .Into(item.oldPriceHolder),
                           Button("BtnBuy", Tone::Reward, Icon({}, 28).Named("PriceIcon").Into(item.imgPriceIcon),
                                  Text("$0.99").Named("LbPrice").Into(item.txtPrice))
                               .Width(kButtonWidth + 20)
                               .OnTap(item, &SeasonEventSpecialOfferItem::ClickBuy)))
                    .Width(480)))
            .Named("SeasonEventSpecialOfferItem")
            .FillWidth());
}
GV_TEMPLATE(SeasonEventSpecialOfferItem::kTemplate, BuildSeasonEventSpecialOfferItem);

// A missed day keeps its reward in sight: the button that makes it up sits below it, where today's card is plain.
void BuildSeasonEventCheckinItem(SeasonEventCheckinItem& item) {
    // Gives both make-up buttons the same size and place, 112 - 12 = 100 wide at the bottom of the
    // card, and hides both. They overlap exactly, so no more than one should be shown at a time.
    const auto recheck = [&item](View button) {
        return button.Size(kCheckinCard.x - 12, 44)
            .At(Anchor::Bottom, {0, 6})
            .OnTap(item, &SeasonEventCheckinItem::OnClickDoRecheckin)
            .Hidden();
    };
    // The overlays are added after the card's content and so cover it: today's outline, the
    // claimed mask and the missed layer, all hidden on a plain day. A make-up button lies inside
    // the missed layer, so both the layer and the button must be switched on before it can be
    // seen. The card's own tap claims the day, while each make-up button has a handler of its own.
    Compose(
        item,
        Card(Column({.gap = 4}, Caption().Named("LbDay").Into(item.txtDay),
                    Instance(ItemReward::kTemplate).Named("Reward").Size(72).Into(item.itemReward))
                 .At(Anchor::Top, {0, -10}))
            .IntoBackground(item.m_ImgBg)
            .Add(
                Tinted(shapes::kOutline, palette::kGold).Named("Today").Cover().Hidden().Into(item.m_Hightlight),
                Stack(Tinted(shapes::kRounded, palette::kDim).Cover(), Icon(icons::kCheck, 48))
                    .Named("Claimed")
                    .Cover()
                    .Hidden()
                    .Into(item.m_ClaimedPanel),
                View("Missed")
                    .Cover()
                    .Add(Tinted(shapes::kRounded, Color::Hex(0x1e102e, 0.3f)).Cover(),
                         recheck(Button("BtnRecheckAd", Tone::Reward, Icon(icons::kVideo, 32))).Into(item.m_RecheckAds),
                         recheck(Button("BtnRecheckRuby", Tone::Reward, Icon(icons::kRuby, 22),
                                        Text("100").Into(item.txtRecheckinPrice)))
                             .Into(item.m_RecheckRuby))
                    .Hidden()
                    .Into(item.m_RecheckPanel))
            .OnTap(item, &SeasonEventCheckinItem::OnClickClaim)
            .Size(kCheckinCard.x, kCheckinCard.y)
            .Named("SeasonEventCheckinItem"));
}
GV_TEMPLATE(SeasonEventCheckinItem::kTemplate, BuildSeasonEventCheckinItem);

void BuildSeasonEventCheckinSumRewardItem(SeasonEventCheckinSumRewardItem& item) {
    // The reward's side. The glow's showcase is 24 larger, 88, and is listed before the reward, so
    // that it shows as a border of light behind it.
    constexpr float kIcon = 64;
    Compose(item, Column({.gap = 2},
                         Stack(Showcase({kIcon + 24, kIcon + 24}, (kIcon + 24) / 1.28f, (kIcon + 24) / 2)
                                   .Named("Item_Noti")
                                   .Over(Anchor::Center)
                                   .Do([&item](Node& showcase) {
                                       // The rig is made when the showcase is, on a child of its
                                       // stage, and the item keeps a reference to it in
                                       // m_AnimNoti. Its clock is the real one, so the glow does
                                       // not follow the game's own time scale.
                                       Rig& glow =
                                           showcase.Child(0).AddChild("Rig").Add<Rig>("rewards/checkin_glow", "idle");
                                       glow.m_Clock = Clock::Real;
                                       item.m_AnimNoti = glow;
                                   }),
                               Instance(ItemReward::kTemplate).Named("Reward").Size(kIcon).Into(item.itemReward))
                             .Size(kIcon, kIcon),
                         Caption().Named("LbDay").Into(item.txtDay))
                      .Add(Badge().Named("icon_notice").At(Anchor::TopRight).Hidden().Into(item.m_IcNoti))
                      .OnTap(item, &SeasonEventCheckinSumRewardItem::OnClickReward)
                      .Named("SeasonEventCheckinSumRewardItem"));
}
GV_TEMPLATE(SeasonEventCheckinSumRewardItem::kTemplate, BuildSeasonEventCheckinSumRewardItem);

// The rewards for so many days hang over the bar where their counts fall on it. Both are inset by half a reward, so
// that the last, at the bar's end, stays inside the panel; a dot on the bar marks the days claimed.
void BuildSeasonEventCheckinPanel(SeasonEventCheckinPanel& panel) {
    // Matches the 88 width of a reward with its glow. Half of it, 44, pads both the rewards'
    // holder and the bar, so the two have the same width and a given share of it falls at the same
    // place on both: with 440 of width, 7 days of 28 are 110 from the left on each.
    constexpr float kSumWidth = 88;
    // Set by hand because the holder starts empty and has no content to take a height from.
    constexpr float kSumHeight = 100;
    // The days are a list that asks FillDay for each card's contents, so no card is built by hand
    // here. Its lane count comes from the panel's own constant, which keeps the layout and the
    // panel's code in step. The list is 640 - 200 = 440 high and scrolls within that.
    Compose(
        panel,
        Column({.gap = 10},
               Row({.gap = 8}, SeasonText("Days claimed:", "season_event_checkin_days"),
                   Text("0").Named("LbCheckinSum").Into(panel.txtCurrentCheckinSum)),
               Column({.gap = 4, .padding = {kSumWidth / 2, 0}},
                      View("SumRewards").FillWidth().Height(kSumHeight).Into(panel.sumRewardHolder),
                      Bar(Tone::Reward, 0)
                          .Named("CheckinProgress")
                          .With<FillBar>()
                          .Into(panel.checkinProgress)
                          .FillWidth()
                          .Add(Tinted(shapes::kCircle, palette::kGold)
                                   .Size(22)
                                   .Named("CheckinMarker")
                                   .Into(panel.objCurrentCheckinSum)))
                   .FillWidth(),
               Well(List({.size = kCheckinCard, .lanes = SeasonEventCheckinPanel::kDayLanes, .gap = 8, .padding = 8},
                         Instance(SeasonEventCheckinItem::kTemplate))
                        .Into(panel.dailyCheckinHolder)
                        .On(&UiList::m_OnFill, panel, &SeasonEventCheckinPanel::FillDay)
                        .Named("Days"))
                   .Height(kPanelHeight - 200))
            .Named("SeasonEventCheckinPanel"));
}
GV_TEMPLATE(SeasonEventCheckinPanel::kTemplate, BuildSeasonEventCheckinPanel);

// The rewards grid starts empty, three to a row, and grows to take the width that the price column
// leaves. The button is handed over as well as its price, so the item can change its state when
// the chances run out.
void BuildSeasonEventExchangeItem(SeasonEventExchangeItem& item) {
    Compose(item, Card(Row({.gap = 8}, Grid({.gap = 4, .columns = 3}).Named("Rewards").Into(item.m_RewardHolder).Grow(),
                           Column({.gap = 4}, Caption("0/0").Named("LbChance").Into(item.m_LbChanceRemain),
                                  Button("BtnExchange", Tone::Reward, CoinIcon(28),
                                         Text("0").Named("LbPrice").Into(item.m_LbPrice))
                                      .Width(kButtonWidth)
                                      .OnTap(item, &SeasonEventExchangeItem::OnClickExchange)
                                      .Into(item.m_BtnExchange))))
                      .Named("SeasonEventExchangeItem")
                      .FillWidth());
}
GV_TEMPLATE(SeasonEventExchangeItem::kTemplate, BuildSeasonEventExchangeItem);

// The list takes the height of its rows up to 640 and scrolls beyond that, so a short exchange
// list leaves no empty well below it.
void BuildSeasonEventExchangePanel(SeasonEventExchangePanel& panel) {
    Compose(panel, Well(Scroll(Column({.gap = 8}).Named("ExchangeItems").FillWidth().Into(panel.m_ItemsHolder)))
                       .GrowingMaxHeight(kPanelHeight)
                       .Named("SeasonEventExchangePanel"));
}
GV_TEMPLATE(SeasonEventExchangePanel::kTemplate, BuildSeasonEventExchangePanel);

// Uses the shared purchase layout with the token as both the large picture and the small icon
// beside the count. Both come from TokenIcon, so they follow the season's token.
void BuildPopupSeasonEventSpinBuyToken(PopupSeasonEventSpinBuyToken& popup) {
    BuildBuyCountPopup(popup, "Purchase Spin", TokenIcon(120), TokenIcon(36));
}
GV_TEMPLATE(PopupSeasonEventSpinBuyToken::kTemplate, BuildPopupSeasonEventSpinBuyToken);

}  // namespace
