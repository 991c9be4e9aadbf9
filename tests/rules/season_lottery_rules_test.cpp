/*
 * Checks the season lottery from opening a ticket to the end of a round. A ticket is played for
 * with a token or an ad, or bought by slot for rubies; a row whose five tickets are open becomes a
 * completed line, and claiming lines pays gold and finally clears the board. One ticket is held
 * back from the claimable list and is played last. The tests set these lists in Season() directly
 * and follow how a call moves slots between them.
 */
#include "rules/season_event/season_lottery_rules.h"

#include "data/season_event/lottery_board.h"
#include "rules/season_fixture.h"

namespace {

using namespace OfflineLogic;

// A board whose first four rows carry a line reward each, paying 100, 200, 300 and 400 gold; every ticket pays 1.
class SeasonLotteryRulesTest : public SeasonRulesTest {
protected:
    // The base constructor has already set the clock and the event that these rows belong to.
    // "coin" is the sole ticket prize, so a play's reward is known without fixing the draw.
    SeasonLotteryRulesTest() {
        AddItem("LotteryTicket", "coin", 1, 1);
        for (int line = 0; line < 4; ++line) {
            AddItem("LotteryReward", fmt::format("line{}", line), 1, 100 * (line + 1));
            Season().list_lottery_reward[line] = fmt::format("line{}", line);
        }
        SetConfig("season_event_lottery_ticket_price", "50");
    }

    // Opens every ticket of the rows, as if played.
    static void OpenRows(std::initializer_list<int> rows) {
        for (const int row : rows) {
            for (const int slot : LotteryBoard::SlotsOf(row)) Season().list_claimed_lottery_ticket.push_back(slot);
            Season().list_completed_lottery_reward.push_back(row);
        }
    }
};

TEST_F(SeasonLotteryRulesTest, APlayOpensAClaimableTicketAndLastTheOneHeldBack) {
    Season().list_claimable_lottery_ticket = {3, 8};
    Season().last_lottery_ticket_to_claim = 21;
    Season().season_event_token = 5;
    std::vector<int> opened;
    for (int play = 0; play < 3; ++play) {
        const auto answer = PlaySeasonEventLottery();
        ASSERT_EQ(answer.success, 1);
        EXPECT_EQ(answer.reward_id, "coin");
        EXPECT_EQ(Season().list_lottery_ticket.GetOr(answer.reward_slot), "coin");
        opened.push_back(answer.reward_slot);
    }
    // Has to come before the sort, after which 21 would be last in any case. The order of 3 and 8
    // is left open.
    EXPECT_EQ(opened.back(), 21);
    std::ranges::sort(opened);
    EXPECT_EQ(opened, (std::vector{3, 8, 21}));
    EXPECT_TRUE(Season().list_claimable_lottery_ticket.empty());
    EXPECT_EQ(Season().season_event_token, 2);
    EXPECT_EQ(Season().today_spin, 3);
    EXPECT_EQ(Season().total_spin_time, 3);
}

TEST_F(SeasonLotteryRulesTest, AnAdPlayTakesAnAdPlayAndNoToken) {
    Season().list_claimable_lottery_ticket = {3};
    Season().season_event_token = 1;
    const int adPlays = Season().season_event_spin_ad;
    EXPECT_EQ(PlaySeasonEventLotteryByAd().reward_slot, 3);
    EXPECT_EQ(Season().season_event_token, 1);
    EXPECT_EQ(Season().season_event_spin_ad, adPlays - 1);
}

TEST_F(SeasonLotteryRulesTest, ABoughtTicketCostsItsPriceAndCountsOnlyTowardsTheChest) {
    Season().list_claimable_lottery_ticket = {3, 8};
    Season().last_lottery_ticket_to_claim = 21;
    Game()->ruby = 49;
    // Slot 7 is neither claimable nor held back, yet the answer is about rubies, so the price is
    // tested first. With enough rubies, a slot that cannot be bought is refused with NONE, as the
    // second try for 8 shows.
    EXPECT_EQ(ClaimSeasonEventLotteryTicket(7).error_code, ErrorCode::EVENT_NOT_ENOUGH_RUBY);
    EXPECT_EQ(Game()->ruby, 49);

    Game()->ruby = 100;
    EXPECT_EQ(ClaimSeasonEventLotteryTicket(8).success, 1);
    EXPECT_EQ(Game()->ruby, 50);
    EXPECT_EQ(Season().list_claimable_lottery_ticket, std::vector{3});
    // Buying leaves today's spins alone and raises the total, unlike a play, which raises both.
    EXPECT_EQ(Season().today_spin, 0);
    EXPECT_EQ(Season().total_spin_time, 1);

    const auto again = ClaimSeasonEventLotteryTicket(8);
    EXPECT_EQ(again.success, 0);
    EXPECT_EQ(again.error_code, ErrorCode::NONE);
    EXPECT_EQ(Game()->ruby, 50);

    // The ticket held back is bought: the last claimable one is held back in its place.
    EXPECT_EQ(ClaimSeasonEventLotteryTicket(21).success, 1);
    EXPECT_EQ(Season().last_lottery_ticket_to_claim, 3);
    EXPECT_TRUE(Season().list_claimable_lottery_ticket.empty());
}

TEST_F(SeasonLotteryRulesTest, BuyingTheTicketHeldBackWhenNoneIsLeftToTakeItsPlaceStillSells) {
    Season().last_lottery_ticket_to_claim = 21;
    Game()->ruby = 50;
    EXPECT_EQ(ClaimSeasonEventLotteryTicket(21).success, 1);
    EXPECT_EQ(Game()->ruby, 0);
    // The field keeps 21 after the sale, so its value alone does not say that the ticket is still
    // to be had.
    EXPECT_EQ(Season().last_lottery_ticket_to_claim, 21);
    EXPECT_EQ(Season().list_lottery_ticket.GetOr(21), "coin");
}

TEST_F(SeasonLotteryRulesTest, ALineIsCompletedOnceByItsFifthTicket) {
    Season().list_claimed_lottery_ticket = {0, 1, 2, 3, 5, 6, 7, 8};
    Season().list_claimable_lottery_ticket = {4};
    Season().last_lottery_ticket_to_claim = 9;
    // Opens slot 4, the one claimable ticket, which fills row 0 (slots 0 to 4). The next play
    // opens the held back 9 and fills row 1, and row 0 must not be listed a second time.
    PlaySeasonEventLottery();
    EXPECT_EQ(Season().list_completed_lottery_reward, std::vector{0});
    PlaySeasonEventLottery();
    EXPECT_EQ(Season().list_completed_lottery_reward, (std::vector{0, 1}));
}

TEST_F(SeasonLotteryRulesTest, TheRoundEndsWhenThreeAndEveryCompletedLineAreClaimed) {
    for (const int completed : {3, 4}) {
        // Filled again on each pass, because the end of the round empties it.
        Season().list_lottery_reward = {{0, "line0"}, {1, "line1"}, {2, "line2"}, {3, "line3"}};
        Season().list_claimed_lottery_ticket.clear();
        Season().list_completed_lottery_reward.clear();
        // The type is written out because a braced list cannot stand on its own in a conditional
        // expression.
        OpenRows(completed == 3 ? std::initializer_list<int>{0, 1, 2} : std::initializer_list<int>{0, 1, 2, 3});
        const int64_t gold = Game()->gold;

        EXPECT_EQ(ClaimSeasonEventLotteryReward(5).success, 0);  // not completed
        for (int line = 0; line < completed; ++line) {
            const auto answer = ClaimSeasonEventLotteryReward(line);
            ASSERT_EQ(answer.success, 1) << completed << " " << line;
            // With three completed lines the third claim ends the round, though a fourth reward is
            // unclaimed. With four completed, the third claim does not, as a line that is ready
            // still waits.
            EXPECT_EQ(answer.resetRound, line == completed - 1);
            if (line == 0) EXPECT_EQ(ClaimSeasonEventLotteryReward(0).success, 0);  // claimed already
        }
        EXPECT_EQ(Game()->gold, gold + (completed == 3 ? 600 : 1000));
        EXPECT_TRUE(Season().list_lottery_reward.empty());
        EXPECT_TRUE(Season().list_claimed_lottery_ticket.empty());
    }
}

TEST_F(SeasonLotteryRulesTest, ClaimAllPaysTheWaitingLinesAndAlwaysEndsTheRound) {
    OpenRows({0, 1});
    ClaimSeasonEventLotteryReward(0);
    const int64_t gold = Game()->gold;
    const auto answer = ClaimAllSeasonEventLotteryRewards();
    EXPECT_EQ(answer.success, 1);
    EXPECT_EQ(Game()->gold, gold + 200);
    EXPECT_TRUE(Season().list_lottery_reward.empty());

    const auto empty = ClaimAllSeasonEventLotteryRewards();
    EXPECT_EQ(empty.success, 1);
    EXPECT_EQ(Game()->gold, gold + 200);
}

}  // namespace
