/*
 * Plays through a seasonal event: daily login, quests, check-ins, the exchange shop and the
 * lottery board. The fixture configures one event, "sun", and each test adds the rows it needs.
 * CheckDailyLoginSeasonEvent opens an event day, which renews spins and daily quests, so tests
 * call it after moving the clock. The badge functions then compare the saved claims and points
 * with the rows, and a claim is expected to switch its badge off.
 */
#include "data/season_event/season_event.h"

#include "data/save/progress.h"
#include "data/save/season_progress.h"
#include "data/season_event/lottery_board.h"
#include "data/season_event/season_checkin.h"
#include "data/season_event/season_lottery.h"
#include "data/season_event/season_quests.h"
#include "data/season_event/season_shop.h"
#include "engine/core/random.h"
#include "support/data_test.h"

using namespace DBHelper;

namespace {

class SeasonDataTest : public DataTest {
protected:
    SeasonDataTest() {
        // The event began at 23:30, so its first day has only one minute left.
        GetClock().Set(DateTime(2025, 6, 1, 23, 59));
        CreatePlayer();
        // Quests and lottery rewards are drawn at random; a fixed seed makes a failure repeatable.
        Random::Seed(3);
        AddRows<DBSeasonEventConfig>(R"({"event_code": "sun", "start_date": "2025-06-01 23:30:00",
            "end_date": "2025-06-15 00:00:00", "data": {"mini_games": "Battle,Darts,Lottery"}})");
    }

    void NextDay() { GetClock().Advance(TimeSpan::FromDays(1)); }
    // Fetches the data on every call, so it is still right after a restart or a reset has replaced
    // the object.
    static SeasonEventData& Saved() { return *GetSeasonEventData(); }

    // Reward ids carry the index of their weight, which lets a test tell from "r2" which weight a
    // line had.
    void AddLineRewards(const std::vector<float>& weights) {
        for (size_t i = 0; i < weights.size(); ++i) {
            AddRows<DBSeasonEventItem>(fmt::format(
                R"({{"event_code": "sun", "item_id": "r{}", "category": "LotteryReward", "data": {{"spin_rate": {}}}}})",
                i, weights[i]));
        }
    }
};

TEST_F(SeasonDataTest, EachEventDayIsRecordedOnceAndRenewsTheSpins) {
    // The unknown name "Darts" is skipped without spoiling the rest of the list.
    EXPECT_EQ(GetSeasonEventInfo()->m_ListMiniGames,
              (std::vector{SeasonEventMiniGame::Battle, SeasonEventMiniGame::Lottery}));
    EXPECT_TRUE(CheckDailyLoginSeasonEvent());
    Saved().season_event_token = 1;
    Saved().today_spin = 100;
    Saved().season_event_spin_ad = 0;
    // A second check on the same day reports nothing new and must leave the used-up spins alone.
    EXPECT_FALSE(CheckDailyLoginSeasonEvent());
    EXPECT_FALSE(HasSeasonEventSpinToken());

    // One minute is enough for day 2, because event days change at midnight and not 24 hours after
    // the start.
    GetClock().Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(GetCurrentSeasonEventDay(), 2);
    EXPECT_TRUE(CheckDailyLoginSeasonEvent());
    SaveAndRestart();
    EXPECT_TRUE(HasSeasonEventSpinToken());
    EXPECT_EQ(Saved().season_event_spin_ad, 3);
    // The login quest counts recorded days, so the repeated check on day 1 added nothing.
    EXPECT_EQ(Saved().GetQuestPoint(SeasonEventQuestType::Login), 2);
}

TEST_F(SeasonDataTest, ASmallPoolGivesFewerDailyQuestsAndTheBadgeFollowsTheClaims) {
    // Limits the hard quests to one a day, although two rows exist and five are asked for below.
    // The other row is then the inactive quest.
    SetConfig("season_event_daily_quest_hard_count", "1");
    AddRows<DBSeasonEventDailyQuest>(R"([
        {"event_code": "sun", "questId": "come", "difficult": "easy", "variable": "Typo", "value": 1},
        {"event_code": "sun", "questId": "boss", "difficult": "hard", "variable": "KillBoss", "value": 2},
        {"event_code": "sun", "questId": "chest", "difficult": "hard", "variable": "OpenChest", "value": 2},
        {"event_code": "old", "questId": "gone", "difficult": "easy", "variable": "KillBoss", "value": 1}])");
    CheckDailyLoginSeasonEvent();

    const auto easy = GetListSeasonEventDailyQuestModel("sun", "easy", 5);
    ASSERT_EQ(easy.size(), 1u);
    // The login check has already brought this quest to its goal of 1, which is why the badge is
    // on before anything is played.
    EXPECT_EQ(easy[0].point, 1);
    const auto hard = GetListSeasonEventDailyQuestModel("sun", "hard", 5);
    ASSERT_EQ(hard.size(), 1u);
    EXPECT_NE(GetInactiveSeasonEventDailyQuestModel("sun", "hard").value().namecode, hard[0].namecode);
    EXPECT_FALSE(GetInactiveSeasonEventDailyQuestModel("sun", "easy"));

    EXPECT_TRUE(HasUnclaimedSeasonEventDailyQuest());
    Saved().ClaimDailyQuest("come");
    EXPECT_FALSE(HasUnclaimedSeasonEventDailyQuest());
    Saved().SetDailyQuest(hard[0].namecode, 2);
    Saved().ClaimDailyQuest(hard[0].namecode);
    EXPECT_TRUE(HasUnclaimedSeasonEventDailyQuest());  // The reward for finishing them all.
    Saved().is_claimed_special_achievement = true;
    EXPECT_FALSE(HasUnclaimedSeasonEventDailyQuest());

    NextDay();
    CheckDailyLoginSeasonEvent();
    // The new day clears yesterday's claims, even though the same quest is the only easy one to
    // draw.
    EXPECT_FALSE(Saved().IsDailyQuestClaimed("come"));
}

TEST_F(SeasonDataTest, MilestoneCheckinAndExchangeBadges) {
    AddRows<DBSeasonEventQuest>(R"({"event_code": "sun", "questId": "q", "variable": "KillEnemy", "value": 10})");
    // A milestone repeats every 10 points. With 20 claimed the next is due at 30, so 29 is not
    // enough.
    Saved().UpdateQuestClaim(SeasonEventQuestType::KillEnemy, 20);
    Saved().UpdateQuestPoint(SeasonEventQuestType::KillEnemy, 29);
    EXPECT_FALSE(HasUnclaimedSeasonEventQuest());
    Saved().UpdateQuestPoint(SeasonEventQuestType::KillEnemy, 30);
    EXPECT_TRUE(HasUnclaimedSeasonEventQuest());

    AddRows<DBSeasonEventCheckin>(R"([{"event_code": "sun", "name_code": "d1", "type": "Daily", "day": 1},
        {"event_code": "sun", "name_code": "d2", "type": "Daily", "day": 2},
        {"event_code": "sun", "name_code": "s2", "type": "Sum", "day": 2}])");
    for (const int day : {1, 2}) {
        CheckDailyLoginSeasonEvent();
        EXPECT_TRUE(IsHasUnclaimEventCheckin());
        Saved().ClaimCheckinDaily(day);
        // Claiming day 1 clears the badge. On day 2 it stays on after the daily claim, as two
        // logins have also earned the "Sum" reward.
        EXPECT_EQ(IsHasUnclaimEventCheckin(), day == 2);
        NextDay();
    }
    // Day 3 has no daily row, so the sum reward is the only thing left to claim.
    CheckDailyLoginSeasonEvent();
    Saved().ClaimCheckinSum(2);
    EXPECT_FALSE(IsHasUnclaimEventCheckin());

    AddRows<DBSeasonEventShopItem>(R"([{"event_code": "sun", "item_id": "1", "price": 5, "max_buy": 1},
        {"event_code": "sun", "item_id": "2", "price": 6, "max_buy": 1}])");
    // Five coins buy item 1 but not item 2. Once item 1 has reached its max_buy, nothing can be
    // exchanged.
    Saved().season_event_coin = 5;
    EXPECT_TRUE(HasItemCanExchange());
    SetSeasonEventExchangeBuyCount(GetSeasonEventShopItem(1)->item_id, 1);
    EXPECT_FALSE(HasItemCanExchange());
}

TEST_F(SeasonDataTest, ALotteryRoundLetsTheWeightedLinesComplete) {
    // Only the first three rewards have any weight, so they must be the winners of each round.
    AddLineRewards({1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Every round is a new random draw, and the rules have to hold for all of them.
    for (int round = 0; round < 50; ++round) {
        ResetSeasonEventData();
        // Asking for 99 gives the 12 lines that exist: five rows, five columns and two diagonals.
        const auto lines = GetListSeasonEventLotteryRewardModel("sun", 99);
        ASSERT_EQ(lines.size(), 12u);
        const std::vector<int> claimable = Saved().list_claimable_lottery_ticket;
        EXPECT_EQ(std::set(claimable.begin(), claimable.end()).size(), claimable.size());
        // A shorter request must return the start of the same board and not draw a new one.
        EXPECT_EQ(GetListSeasonEventLotteryRewardModel("sun", 5).back().reward_id, lines[4].reward_id);

        const auto completedWinners = [&] {
            return std::ranges::count_if(lines, [](const auto& line) {
                return std::stoi(line.reward_id.substr(1)) < 3 && IsLotteryRewardClaimable(line.slot_id);
            });
        };
        Saved().list_claimed_lottery_ticket = claimable;
        // With every ordinary ticket claimed at least one winning line is still open. The ticket
        // held back for last completes all three.
        EXPECT_LT(completedWinners(), 3);
        Saved().list_claimed_lottery_ticket.push_back(Saved().last_lottery_ticket_to_claim);
        EXPECT_EQ(completedWinners(), 3);
    }
}

TEST_F(SeasonDataTest, LotteryLinesAndDecoys) {
    const std::pair<int, std::vector<int>> lines[] = {
        {1, {5, 6, 7, 8, 9}}, {5, {4, 8, 12, 16, 20}}, {8, {2, 7, 12, 17, 22}}, {11, {0, 6, 12, 18, 24}}};
    for (const auto& [line, slots] : lines) {
        Saved().list_claimed_lottery_ticket = slots;
        // Goes one past the last line on purpose; that index must read as not claimable.
        for (int other = 0; other <= LotteryBoard::kLines; ++other)
            EXPECT_EQ(IsLotteryRewardClaimable(other), other == line);
        Saved().list_claimed_lottery_reward.push_back(line);
        EXPECT_FALSE(IsLotteryRewardClaimable(line));
    }

    // Slot 4 would complete the top row and 20 the left column, so neither may be used as a
    // filler. The centre, 12, is refused as well, though it would complete no line here.
    Saved().list_claimable_lottery_ticket = {0, 1, 2, 3, 5, 10, 15};
    for (int slot = 0; slot < LotteryBoard::kSlots; ++slot) {
        EXPECT_EQ(CheckFillableAddictiveLottery(*GetGameData(), slot), slot != 4 && slot != 12 && slot != 20) << slot;
    }
}

TEST_F(SeasonDataTest, WithoutAnEventNothingIsOfferedAndTheSavedBoardStays) {
    Saved().list_claimable_lottery_ticket = {7};
    ReplaceItems<DBSeasonEventConfig>({});

    EXPECT_FALSE(CheckDailyLoginSeasonEvent());
    EXPECT_FALSE(IsHasUnclaimEventCheckin());
    EXPECT_EQ(GetSeasonEventTimeRemainInSeconds(), 0);
    EXPECT_TRUE(GetListSeasonEventLotteryRewardModel("sun", 12).empty());
    // Reads the record directly: a missing configuration must not wipe a board the player has
    // already started.
    EXPECT_EQ(Progress().season_event_data->list_claimable_lottery_ticket, std::vector{7});
}

}  // namespace
