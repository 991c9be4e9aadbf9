/*
 * Checks the daily challenge from the roll of a new date to the payment of its chests.
 * CheckDailyChallengeTime compares the stored day with the clock and, on a new date, clears plays,
 * wins, rounds and claimed chests. CanOpenChest and the badge check are then tried on tables of
 * those same counters, written straight into the saved progress. The last test rolls a bundle and
 * claims it through the UI, so frames have to run before the gold is compared.
 */
#include "data/calendar/game_day.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/challenge/daily_challenge_data.h"
#include "data/config/game_config_manager.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "progression/daily_challenge/daily_challenge_utils.h"
#include "rewards/chests/popup_chest_open2.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using namespace DailyChallengeUtils;
using DBHelper::Progress;
using Rule = DailyChallengeChestRule;

class DailyChallengeTest : public WithUi<DataTest> {
protected:
    DailyChallengeTest() {
        // One minute before midnight, so that a step of two minutes crosses into a new date. The
        // clock is set before the player is created, which puts the player on this date too.
        GetClock().Set(DateTime(2026, 3, 9, 23, 59, 0));
        m_Game = CreatePlayer();
    }

    // Goes through Progress() on each call instead of keeping a reference, so it still reaches the
    // current data after a roll or a restart.
    DailyChallengeData& Day() { return *Progress().GetDailyChallengeData(); }

    Shared<DBGameData> m_Game;
};

TEST_F(DailyChallengeTest, AFreshPlayerRollsAtOnceAndTheNextDateRollsAgainWithEverythingCleared) {
    EXPECT_TRUE(CheckDailyChallengeTime()) << "no stored day reads as five days ago";
    EXPECT_FALSE(CheckDailyChallengeTime()) << "the same date";
    EXPECT_TRUE(Day().Validate());
    Progress().daily_challenge_play_time = 4;
    Progress().daily_challenge_cleared = 1;
    Day().roundCleared = 3;
    Day().OpenChest(2);
    // From 23:59:00 to midnight is 60 seconds; at 00:01:00 further down, 86400 - 60 = 86340
    // seconds are left.
    EXPECT_NEAR(GetDailyChallengeTimeLeft(), 60, 0.01);

    GetClock().Set(DateTime(2026, 3, 10, 0, 1, 0));
    EXPECT_TRUE(CheckDailyChallengeTime());
    EXPECT_EQ(GetDailyChallengeTime(), DateTime(2026, 3, 10));
    EXPECT_EQ(Progress().daily_challenge_play_time, 0);
    EXPECT_EQ(Progress().daily_challenge_cleared, 0);
    EXPECT_EQ(Day().roundCleared, 0);
    EXPECT_TRUE(Day().list_chest_claimed.empty());
    EXPECT_TRUE(Day().Validate());
    EXPECT_NEAR(GetDailyChallengeTimeLeft(), 24 * 3600 - 60, 0.01) << "the countdown starts again";

    SaveAndRestart();
    EXPECT_FALSE(CheckDailyChallengeTime()) << "the roll's day was saved";
    // 10 April follows a roll on 10 March, so a comparison of the day of the month alone would
    // miss the change.
    GetClock().Set(DateTime(2026, 4, 10, 9, 0, 0));
    EXPECT_TRUE(CheckDailyChallengeTime()) << "the same day of a later month is a new date";
}

TEST_F(DailyChallengeTest, ChestsOpenByRoundsOrAnyWinUnderRoundAndByWinsUnderClearMap) {
    struct Case {
        Rule rule;
        int rounds, wins, chest;
        bool claimed, opens;
    };
    // Under Round, chest 2 needs two rounds, or a single win opens it whatever the rounds: 0
    // rounds and 1 win open chest 3. Under ClearMap the rounds count for nothing and the wins must
    // reach the chest's number, so 3 rounds and 1 win leave chest 2 shut. A claimed chest stays
    // shut under both rules.
    const Case cases[] = {
        {Rule::Round, 2, 0, 2, false, true},    {Rule::Round, 1, 0, 2, false, false},
        {Rule::Round, 3, 1, 3, false, true},    {Rule::Round, 0, 1, 3, false, true},
        {Rule::Round, 3, 1, 1, true, false},    {Rule::ClearMap, 3, 1, 2, false, false},
        {Rule::ClearMap, 0, 2, 2, false, true}, {Rule::ClearMap, 0, 3, 3, true, false},
    };
    for (const Case& c : cases) {
        // Starts each case from an empty day, or a chest claimed in an earlier case would still
        // count as claimed.
        Day() = {};
        Day().roundCleared = c.rounds;
        Progress().daily_challenge_cleared = c.wins;
        if (c.claimed) Day().OpenChest(c.chest);
        EXPECT_EQ(CanOpenChest(Progress(), c.rule, c.chest), c.opens)
            << "rule " << static_cast<int>(c.rule) << ", rounds " << c.rounds << ", wins " << c.wins << ", chest "
            << c.chest;
    }
}

TEST_F(DailyChallengeTest, TheBadgeWaitsForAPlayOrForAChestOfTheRoundsCleared) {
    const int plays = GameConfigManager::getInstance().CF_DAILY_CHALLENGE_MAX_PLAY;
    struct Case {
        int played, wins, rounds, chestsOpen;
        bool badge;
    };
    // The rows with all plays used leave the chests as the sole reason for a badge: with 2 rounds
    // cleared and 1 chest open, chest 2 still waits, and with both open nothing does. The last row
    // goes one past the limit, where the plays must not count as left.
    const Case cases[] = {
        {0, 0, 0, 0, true}, {plays, 0, 0, 0, false}, {plays, 0, 2, 1, true},      {plays, 0, 2, 2, false},
        {3, 1, 3, 2, true}, {3, 1, 3, 3, false},     {plays + 1, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        Day() = {};
        Progress().daily_challenge_play_time = c.played;
        Progress().daily_challenge_cleared = c.wins;
        Day().roundCleared = c.rounds;
        for (int chest = 1; chest <= c.chestsOpen; ++chest) Day().OpenChest(chest);
        EXPECT_EQ(CheckNotiDailyChallenge(), c.badge)
            << c.played << " played, " << c.wins << " won, " << c.rounds << " rounds, " << c.chestsOpen << " open";
        EXPECT_EQ(CanPlayDailyChallenge(), c.played < plays);
        EXPECT_EQ(IsDailyChallengeCleared(), c.wins > 0);
    }
}

TEST_F(DailyChallengeTest, AChestPaysItsRolledBundleOnceAndCountsForTheDailyQuestChest) {
    // The box id ends in the chest's number, which is how RollChest(2) finds this row and
    // RollChest(5) finds none. Equal min and max fix the roll at 700 gold.
    AddRows<DBGachaBox>(R"({"boxId": "DailyChallengeReward2", "item": "Gold", "min": 700, "max": 700})");
    const Shared<OfferData> bundle = RollChest(2);
    EXPECT_EQ(bundle->CountItems(), 1);
    EXPECT_EQ(RollChest(5)->CountItems(), 0) << "no table: an empty bundle";
    const int64_t gold = m_Game->gold;
    const int chestCount = Progress().daily_quest_chest_claim;

    ClaimChest(2, bundle);
    RunSeconds(1);
    EXPECT_EQ(m_Game->gold, gold) << "two rounds are not cleared yet";

    Day().roundCleared = 2;
    // Both calls come before a frame runs, so the second must be refused while the first claim may
    // still be under way.
    ClaimChest(2, bundle);
    ClaimChest(2, bundle);
    RunSeconds(1);
    EXPECT_EQ(m_Game->gold, gold + 700);
    EXPECT_EQ(Day().list_chest_claimed, std::vector<int>{2});
    EXPECT_EQ(Progress().daily_quest_chest_claim, chestCount + 1);
    EXPECT_TRUE(PopupChestOpen2::getInstance().forceCheckFeatures)
        << "while Alchemy is locked the reveal has the home look for new features as it closes";

    // No save is asked for here; the gold and the claimed mark have to be on disk from the claim
    // itself.
    Restart();
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 700) << "saved before the reveal";
    EXPECT_TRUE(IsChestClaimed(*Progress().GetDailyChallengeData(), 2));
}

}  // namespace
