/*
 * Plays a lottery season through the hub popup and compares what the board shows with what the
 * season data and the save hold. The fixture writes the season's rows, reloads the season data and
 * shows the hub, so a test starts with the lottery panel already made. From there the tests press
 * the panel's own handlers, let frames run and close the reveal before they look at widgets and
 * counters. Where the light show does not matter, a play is two presses of the play handler: the
 * first starts the show, the second cuts it short.
 */
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/db_season_event_item.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "engine/animation/rig.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/panels/season_event_lottery_panel.h"
#include "events/season/popups/popup_season_event_spin_buy_token.h"
#include "support/free_rewards_test.h"

namespace {

using EventTab = PopupSeasonEventSpin::EventTab;

// A lottery season "moon": twelve lines paying 1000 gold each and tickets paying 1 gold.
class SeasonLotteryPanelTest : public FreeRewardsTest<> {
protected:
    // The clock stands on 3 June, between the season's start on the 1st and its end on the 15th.
    // The rows and the price go in before the reload, which has to find them, and the hub comes
    // last.
    SeasonLotteryPanelTest() {
        GetClock().Set(DateTime(2025, 6, 3, 12, 0));
        AddRows<DBSeasonEventConfig>(R"({"event_code":"moon","event_name":"Lantern","start_date":"2025-06-01 00:00:00",
            "end_date":"2025-06-15 00:00:00","data":{"mini_games":"Lottery"}})");
        // The one kind of ticket, so each ticket opened pays exactly 1 gold and the save's gold
        // counts the tickets opened.
        AddRows<DBSeasonEventItem>(R"({"event_code":"moon","item_id":"t","category":"LotteryTicket",
            "item_data":[{"item_type":"gold","amount":1}],"data":{"spin_rate":1}})");
        for (int line = 0; line < 12; ++line)
            AddRows<DBSeasonEventItem>(fmt::format(R"({{"event_code":"moon","item_id":"l{}","category":"LotteryReward",
                "item_data":[{{"item_type":"gold","amount":1000}}],"data":{{"spin_rate":1}}}})",
                                                   line));
        SetConfig("season_event_lottery_ticket_price", "400");
        SeasonEventUtils::ReloadSeasonEventData();
        m_Save->gold = 0;
        EXPECT_TRUE(DBHelper::CheckDailyLoginSeasonEvent());
        Hub().Show();
        // Gives the hub time to make its lottery panel, which the tests dereference at once.
        RunFrames(5);
    }

    static PopupSeasonEventSpin& Hub() { return PopupSeasonEventSpin::getInstance(); }
    static SeasonEventData& Season() { return *DBHelper::GetSeasonEventData(); }
};

TEST_F(SeasonLotteryPanelTest, PlaysCompleteThreeLinesAndClaimingThemAllDealsANewBoard) {
    ASSERT_EQ(Hub().currentTab, EventTab::Lottery);
    EXPECT_FALSE(Hub().tabs[static_cast<int>(EventTab::Spin)]->IsActiveSelf()) << "a lottery season has no wheel";
    ASSERT_TRUE(Hub().panelLottery);
    SeasonEventLotteryPanel& panel = *Hub().panelLottery;
    Season().season_event_token = 30;
    int plays = 0;
    // The cap matches the 30 tokens, so a board that never completes its lines ends the loop and
    // fails the check below it.
    while (Season().list_completed_lottery_reward.size() < 3 && plays < 30) {
        panel.OnClickPlay();
        ASSERT_TRUE(panel.isSpinning);
        Hub().OnClickTabMissions();
        EXPECT_EQ(Hub().currentTab, EventTab::Lottery) << "no tab change during a play";
        panel.OnClickPlay();  // skips to the ticket
        EXPECT_FALSE(panel.isSpinning);
        CloseReveal();
        ++plays;
    }
    // One ticket may complete more than one line, so the last play can carry the count past three.
    ASSERT_GE(Season().list_completed_lottery_reward.size(), 3u);
    EXPECT_LE(plays, 15) << "plays alone finish the three chosen lines";
    // Each play takes one token and opens one ticket of 1 gold. After 12 plays, for example, 18
    // tokens are left and the save holds 12 gold; the completed lines have paid nothing yet.
    EXPECT_EQ(Season().season_event_token, 30 - plays);
    EXPECT_EQ(m_Save->gold, plays);
    EXPECT_TRUE(panel.btnClaimAll->IsActiveSelf());
    EXPECT_FALSE(panel.btnPlay->IsActiveSelf());
    for (const auto& ticket : panel.lotteryItems) {
        // The prize that ended the round among them, which turned over after the board was told.
        if (ticket->faceUp) {
            EXPECT_EQ(ticket->imgModel->GetColor(), Color::White());
            EXPECT_TRUE(ticket->btnBuy->IsInteractable());
            continue;
        }
        EXPECT_EQ(ticket->imgModel->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1})) << "the rest of the board darkens";
        EXPECT_FALSE(ticket->btnBuy->IsInteractable());
    }

    // Counted before the claim, which empties the list.
    const int lines = static_cast<int>(Season().list_completed_lottery_reward.size());
    panel.OnClickClaimAllLotteryReward();
    CloseReveal();
    EXPECT_EQ(m_Save->gold, plays + 1000 * lines);
    EXPECT_TRUE(Season().list_completed_lottery_reward.empty());
    EXPECT_FALSE(Season().list_lottery_reward.empty()) << "a new board is dealt";
    EXPECT_TRUE(panel.btnPlay->IsActiveSelf());
}

TEST_F(SeasonLotteryPanelTest, LinesClaimedOneByOneDealANewBoardAtTheLast) {
    SeasonEventLotteryPanel& panel = *Hub().panelLottery;
    Season().season_event_token = 30;
    while (Season().list_completed_lottery_reward.size() < 3 && Season().season_event_token > 0) {
        panel.OnClickPlay();
        panel.OnClickPlay();
        CloseReveal();
    }
    // A copy, because the claims below change the season's own list while the loop still needs the
    // indices.
    const std::vector<int> lines = Season().list_completed_lottery_reward;
    ASSERT_GE(lines.size(), 3u);
    const int64_t gold = m_Save->gold;
    panel.lotteryRewardItems[lines[0]]->OnClick();
    CloseReveal();
    EXPECT_TRUE(panel.lotteryRewardItems[lines[0]]->claimedMask->IsActiveSelf());
    panel.lotteryRewardItems[lines[0]]->OnClick();  // shows what it paid, and pays nothing more
    RunSeconds(1);
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_TRUE(panel.btnClaimAll->IsActiveSelf()) << "the round lasts until its last line is claimed";
        panel.lotteryRewardItems[lines[i]]->OnClick();
        CloseReveal();
    }
    // Three lines add exactly 3000: a second payment for the first line would show here as 4000.
    EXPECT_EQ(m_Save->gold, gold + 1000 * static_cast<int64_t>(lines.size()));
    EXPECT_TRUE(Season().list_completed_lottery_reward.empty());
    EXPECT_FALSE(Season().list_lottery_reward.empty()) << "a new board is dealt";
    EXPECT_TRUE(panel.btnPlay->IsActiveSelf());
    for (const auto& ticket : panel.lotteryItems) EXPECT_FALSE(ticket->faceUp);
    for (const auto& line : panel.lotteryRewardItems) EXPECT_TRUE(line->lockMask->IsActiveSelf());
}

// The light show passes over the face-down tickets, the one that it ends on among them, for its whole length: also
// when that one is the last face down, and when it is shown without a play, which pays nothing.
struct LightShow {
    const char* name;
    // True goes through the play handler and spends a token; false runs the animation by itself.
    bool play;
    bool lastFaceDown;  // every other ticket is open
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the struct's namespace. A
// failing case then prints its name instead of its raw bytes.
void PrintTo(const LightShow& show, std::ostream* out) {
    *out << show.name;
}

class SeasonLotteryLightShowTest : public SeasonLotteryPanelTest, public testing::WithParamInterface<LightShow> {};

int LitTickets(const SeasonEventLotteryPanel& panel) {
    return static_cast<int>(std::ranges::count_if(
        panel.lotteryItems, [](const auto& ticket) { return ticket->glowEffect->IsActiveSelf(); }));
}

// The waits sample the show at three points. Ten steps of 0.3 s take 3 s: at 2 s the light is in
// its seventh step, at 3.2 s it rests on the chosen ticket, and at 3.7 s it is out and the play is
// over.
TEST_P(SeasonLotteryLightShowTest, LightsTheFaceDownTicketsForItsWholeLength) {
    SeasonEventLotteryPanel& panel = *Hub().panelLottery;
    constexpr int kLast = 7;
    if (GetParam().lastFaceDown) {
        // Opens the 24 other slots by hand: each goes on the claimed list and gets the ticket id
        // that the fixture defined.
        for (int slot = 0; slot < 25; ++slot) {
            if (slot == kLast) continue;
            Season().list_claimed_lottery_ticket.push_back(slot);
            Season().list_lottery_ticket[slot] = "t";
        }
        // The claimable list is emptied and the one closed ticket is named in its own field. The
        // panel was filled from the new board and must reload to see these edits.
        Season().list_claimable_lottery_ticket.clear();
        Season().last_lottery_ticket_to_claim = kLast;
        panel.ReloadRound();
    }
    Season().season_event_token = 1;
    int slot = kLast;
    if (GetParam().play) {
        panel.OnClickPlay();
        ASSERT_TRUE(panel.isSpinning);
        // The answer is there as soon as the play starts and names the slot where the light must
        // end; on a new board the test cannot know it beforehand.
        const auto& answer = panel.m_CurSpinResponse;
        ASSERT_TRUE(answer.has_value());
        if (answer) slot = answer->reward_slot;
    } else {
        panel.RunAnimSpin(kLast);
    }
    if (GetParam().lastFaceDown) ASSERT_EQ(slot, kLast);

    RunSeconds(2);
    EXPECT_EQ(LitTickets(panel), 1) << "ten steps of 0.3 s";
    EXPECT_EQ(panel.isSpinning, GetParam().play);
    RunSeconds(1.2f);
    EXPECT_TRUE(panel.lotteryItems[slot]->glowEffect->IsActiveSelf()) << "the light rests on the ticket";
    EXPECT_EQ(LitTickets(panel), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(LitTickets(panel), 0);
    EXPECT_FALSE(panel.isSpinning);
    if (GetParam().play) CloseReveal();
    // A play turns its ticket over, while the show by itself leaves the ticket of a new board
    // closed.
    EXPECT_EQ(panel.lotteryItems[slot]->faceUp, GetParam().play || GetParam().lastFaceDown);
    EXPECT_EQ(Season().season_event_token, GetParam().play ? 0 : 1);
    EXPECT_EQ(Season().today_spin, GetParam().play ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Shows, SeasonLotteryLightShowTest,
                         testing::Values(LightShow{"a play on a new board", true, false},
                                         LightShow{"a play of the last face-down ticket", true, true},
                                         LightShow{"a show without a play", false, false}));

TEST_F(SeasonLotteryPanelTest, TheChestHopsOnceThePlaysReachItsGoalAndPaysOneChest) {
    AddRows<DBGachaBox>(R"({"boxId":"SeasonEventSummerChest","item":"Gold","min":50,"max":50})");
    SeasonEventLotteryPanel& panel = *Hub().panelLottery;
    const Rig& chest = *panel.m_AnimNotiClaimChestSpin;
    panel.spin_reward_goal = 2;
    Season().season_event_token = 5;
    // The animation expected after each play. The first brings the count to 1 of 2 and the chest
    // stays idle; the second reaches the goal and it hops. The claim at the start of a pass comes
    // before that pass's play, so both times the goal is not yet met.
    for (const char* animation : {"idle", "noti"}) {
        panel.OnClickClaimChest();
        RunFrames(2);
        EXPECT_EQ(Season().get_event_chest, 0) << "below the goal the chest waits";
        panel.OnClickPlay();
        panel.OnClickPlay();
        CloseReveal();
        EXPECT_TRUE(chest.IsCurrent(0, animation) && chest.Current(0)->Loops()) << animation;
    }
    panel.OnClickClaimChest();
    CloseReveal();
    // Two tickets of 1 gold and a chest of exactly 50, since its row has min equal to max.
    EXPECT_EQ(std::tuple(Season().get_event_chest, m_Save->gold), std::tuple(1, 52));
    EXPECT_TRUE(chest.IsCurrent(0, "idle"));
}

TEST_F(SeasonLotteryPanelTest, ABoughtTicketCostsItsPriceOnce) {
    m_Save->ruby = 1000;
    SeasonEventLotteryPanel& panel = *Hub().panelLottery;
    SeasonEventLotteryTicketItem& ticket = *panel.lotteryItems[12];
    ticket.OnClick();
    RunSeconds(1);
    Tap("BtnContinue");
    RunSeconds(1);
    CloseReveal();
    EXPECT_EQ(m_Save->ruby, 600) << "the rules take the ticket's gems; the board takes none";
    EXPECT_TRUE(ticket.lotteryTicketModel && ticket.lotteryTicketModel->is_claimed);
    EXPECT_EQ(Season().today_spin, 0) << "a bought ticket is no play of the day";
    EXPECT_EQ(Season().total_spin_time, 1) << "but counts towards the chest";
}

}  // namespace

namespace {

TEST_F(SeasonLotteryPanelTest, TokensBoughtInALotterySeasonRefreshOnlyTheBoardThatIsThere) {
    m_Save->ruby = 500;
    SetConfig("season_event_token_price", "100");
    PopupSeasonEventSpinBuyToken& popup = PopupSeasonEventSpinBuyToken::getInstance();
    popup.Show();
    RunFrames(3);
    // The popup starts at one token, so two presses make three: 500 - 3 * 100 leaves 200 rubies.
    popup.OnClickAddToken();
    popup.OnClickAddToken();
    popup.OnClickBuy();
    CloseReveal();
    EXPECT_EQ(m_Save->ruby, 200);
    EXPECT_EQ(Season().season_event_token, 3);
    EXPECT_FALSE(Hub().panelSpin1) << "a lottery season never makes a wheel";
    EXPECT_TRUE(popup.IsShowing()) << "the popup stays for more";
    // The count has gone back to one after the purchase, so two presses ask for three tokens
    // again, and this time the rubies do not reach.
    popup.OnClickAddToken();
    popup.OnClickAddToken();
    popup.OnClickBuy();
    RunFrames(3);
    EXPECT_TRUE(IsShown("PopupBuyRuby")) << "200 gems are short of the 300 that three tokens cost";
    EXPECT_EQ(Season().season_event_token, 3);
}

}  // namespace
