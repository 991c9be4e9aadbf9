/*
 * Checks the rules of the stored battle pass season: when it gives way to the next, when daily
 * tasks are drawn again, when ad skips refill, and what bought tracks and boosts allow. Most tests
 * set the stored progress and the clock, call CheckAndResetBattlePass, and compare what it left.
 * That call acts on the state as it stands, so the order of claims, clock changes and checks is
 * what the tests are about.
 */
#include "data/battle_pass/battle_pass.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/quests/achievements.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "progression/achievements/achievement_utils.h"
#include "rewards/ladder/ladder_row.h"
#include "support/data_test.h"

namespace {

using namespace BattlePassUtils;
using DBHelper::Progress;

// Season 3 ran through March, season 4 runs through April; each has two levels with the same numbers.
class BattlePassSeasonTest : public DataTest {
protected:
    BattlePassSeasonTest() {
        GetClock().Set(DateTime(2025, 4, 2, 10, 0, 0));
        AddRows<DBBattlePassSeason>(R"([
            {"season":3,"show":1,"start_date":"2025-03-01","end_date":"2025-04-01"},
            {"season":4,"show":1,"start_date":"2025-04-01","end_date":"2025-05-01"}])");
        AddRows<DBBattlePassReward>(R"([
            {"season":3,"rewardId":1,"token":0,"box_normal":[{"item_type":"gold","amount":5}]},
            {"season":3,"rewardId":2,"token":10,"box_normal":[{"item_type":"gold","amount":5}]},
            {"season":4,"rewardId":1,"token":0,"box_normal":[{"item_type":"gold","amount":5}]},
            {"season":4,"rewardId":2,"token":10,"box_normal":[{"item_type":"gold","amount":5}]}])");
        AddRows<DBAchievement>(R"([
            {"achieveId":"kill","type":"PassDaily","variable":"KillEnemy","rtype":0,"comparison":">=","value":5},
            {"achieveId":"run","type":"PassDaily","variable":"PlayRun","rtype":0,"comparison":">=","value":1}])");
        AddRows<DBBattlePassTask>(R"([{"season":4,"type":"daily","action":"kill"},
            {"season":4,"type":"daily","action":"run"}])");
        // One task is drawn out of the two above, so a draw has a size of 1 and may fall on
        // either.
        SetConfig("num_bp_daily_task", "1");
    }

    // The made-up tasks have no texts, so their completion popup shows the bare ids.
    void TearDown() override {
        // This replaces the inherited TearDown and does not call it, so errors other than the
        // missing texts have to be turned into failures here.
        for (const std::string& error : TakeErrors())
            if (!error.starts_with("Missing text: ")) ADD_FAILURE() << "logged error: " << error;
    }

    Shared<DBBattlePassReward> Level(int season, int rewardId) {
        for (const auto& level : DBHelper::GetListBPReward(season))
            if (level->rewardId == rewardId) return level;
        // Callers dereference the result directly, so ask for levels that the fixture or the test
        // has added.
        return nullptr;
    }

    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(BattlePassSeasonTest, AnEndedSeasonStaysUntilItsRewardsAreClaimedThenTheNextStartsClean) {
    DBUserProperty& progress = Progress();
    progress.bp_season = 3;
    // 12 points reach both levels of season 3, at 0 and 10. With the first claimed below, the
    // second alone holds the season.
    progress.bp_token = 12;
    progress.bp_purchase = "bp_2025_3_1";
    progress.bp_boost["atk"] = 0.1f;
    SetClaim(*Level(3, 1), BPRewardType::Normal);

    EXPECT_EQ(GetSeasonKey(3), progress.bp_purchase);
    EXPECT_NE(GetCurrentBPTaskFrame("season"), GetSeasonKey(3)) << "season 4 runs";
    CheckAndResetBattlePass();
    // The boosts go as soon as the season has ended, while its number and points stay for the sake
    // of the open reward.
    EXPECT_EQ(std::tuple(progress.bp_season, progress.bp_token, progress.bp_boost.size()), std::tuple(3, 12, 0u))
        << "level 2 of season 3 still waits";
    EXPECT_TRUE(IsPurchasedBP()) << "the ended season keeps its pass while it stays";
    EXPECT_FALSE(IsSeasonRunning(progress.bp_season)) << "so the popup sells no pass and no level";

    SetClaim(*Level(3, 2), BPRewardType::Normal);
    CheckAndResetBattlePass();
    // Nothing of season 3 carries over: the points start at 0 and the purchase is emptied, so the
    // old pass does not open season 4.
    EXPECT_EQ(std::tuple(progress.bp_season, progress.bp_token, progress.bp_purchase), std::tuple(4, 0, ""));
    EXPECT_FALSE(IsPurchasedBP());
    EXPECT_EQ(GetSeasonKey(9), "bp_");
    // The same check that switches the season also draws its first daily task.
    EXPECT_EQ(progress.bp_daily_tasks.size(), 1u);
    // Both seasons use the same reward ids, so this also shows that the claims made in season 3 do
    // not count for season 4.
    EXPECT_TRUE(CanClaimNormal(*Level(4, 1)));
}

TEST_F(BattlePassSeasonTest, ASeasonResetForgetsTheSecondClaimsOfItsLevels) {
    // Sets first and second claims on different levels and tracks, so that a reset which misses
    // one of these kinds is noticed.
    SetReClaim(*Level(4, 1), BPRewardType::Normal);
    SetReClaim(*Level(4, 2), BPRewardType::Premium);
    SetClaim(*Level(4, 2), BPRewardType::Premium2);
    ResetBP(*m_Game, 4);
    for (const int level : {1, 2}) {
        // Goes over all the types, not just those set above, so a reward type added later is
        // covered as well.
        for (const BPRewardType type : EnumValues<BPRewardType>()) {
            EXPECT_FALSE(IsClaim(*Level(4, level), type));
            EXPECT_FALSE(IsReClaim(*Level(4, level), type)) << level << " " << EnumName(type);
        }
    }
}

TEST_F(BattlePassSeasonTest, DailyFramesTurnEverySixHoursUtc) {
    const auto frameAt = [&](int hour, int minute) {
        GetClock().Set(DateTime(2025, 4, 2, hour, minute, 0));
        return GetCurrentBPTaskFrame("daily");
    };
    // One minute decides: 5:59 still belongs to the frame that began at midnight, 6:00 to the
    // next.
    EXPECT_EQ(frameAt(0, 0), frameAt(5, 59));
    EXPECT_NE(frameAt(5, 59), frameAt(6, 0));
    GetClock().Set(DateTime(2000, 1, 1, 13, 0, 0));
    // 13 hours hold two whole frames of six, hence number 2.
    EXPECT_EQ(GetCurrentBPTaskFrame("daily"), "h_2");
    // A length of 0 hours cannot be divided by, and must give frame 0 instead of failing.
    SetConfig("bp_daily_time_frame", "0");
    EXPECT_EQ(GetCurrentBPTaskFrame("daily"), "h_0");
    EXPECT_EQ(GetCurrentBPTaskFrame("season"), "bp_2025_4_1") << "the last season, while none runs";
}

TEST_F(BattlePassSeasonTest, ADoneUnclaimedTaskHoldsTheDailyDrawAcrossAFrame) {
    CheckAndResetBattlePass();
    CheckAndResetBattlePass();
    const std::vector<std::string> drawn = Progress().bp_daily_tasks;
    const std::string frame = Progress().bp_daily_frame;
    // Meets both goals, 5 kills and 1 run, because either task may be the one drawn.
    AchievementUtils::RecordAchievement("KillEnemy", 5);
    AchievementUtils::RecordAchievement("PlayRun", 1);
    ASSERT_TRUE(HasPendingTask(4));

    // 18:00 lies in a later frame than 10:00, so the tasks would be drawn anew if no finished one
    // were waiting.
    GetClock().Set(DateTime(2025, 4, 2, 18, 0, 0));
    CheckAndResetBattlePass();
    EXPECT_EQ(std::tuple(Progress().bp_daily_tasks, Progress().bp_daily_frame), std::tuple(drawn, frame));

    // Marks the reward as taken, which is what frees the draw; meeting the goal alone did not.
    AchievementUtils::SetAchievementComplete(drawn.front());
    CheckAndResetBattlePass();
    EXPECT_NE(Progress().bp_daily_frame, frame);
    // With two tasks to choose from, the same one can come up again, so its old claim has to be
    // cleared with the draw.
    EXPECT_FALSE(AchievementUtils::GetAchievementComplete(drawn.front())) << "the new draw starts unclaimed";
}

TEST_F(BattlePassSeasonTest, AdSkipsRefillOnceADayAndAtEachReset) {
    SetConfig("battle_pass_ad_skip", "2");
    CheckAndResetBattlePass();
    EXPECT_EQ(Progress().bp_ad_skip, 2);
    // Uses up the skips, moves the clock and returns what the check leaves: 0 means no refill, 2 a
    // full one.
    const auto skipAndCheck = [&](DateTime when) {
        Progress().bp_ad_skip = 0;
        GetClock().Set(when);
        CheckAndResetBattlePass();
        return Progress().bp_ad_skip;
    };
    EXPECT_EQ(skipAndCheck(DateTime(2025, 4, 2, 11, 0, 0)), 2) << "the first check stores the day";
    // Twelve hours later a new task frame has begun, but the day is the same, so the skips stay
    // used up.
    EXPECT_EQ(skipAndCheck(DateTime(2025, 4, 2, 23, 0, 0)), 0);
    EXPECT_EQ(skipAndCheck(DateTime(2025, 4, 3, 0, 30, 0)), 2);
}

TEST_F(BattlePassSeasonTest, BoughtTracksAndBoostsFollowTheStoredSeason) {
    // This level pays on the second paid track alone, so the two paid tracks can be told apart.
    AddRows<DBBattlePassReward>(R"({"season":4,"rewardId":3,"token":20,"data":[{"item_type":"ruby","amount":5}]})");
    CheckAndResetBattlePass();
    // Above the level's 20 points, so that the missing purchase is all that can refuse the claim.
    Progress().bp_token = 25;
    const auto level = Level(4, 3);
    EXPECT_FALSE(CanClaimPremium2(*level));
    // The key of season 4; the track counts as bought because it matches the stored season.
    Progress().bp_purchase2 = "bp_2025_4_1";
    EXPECT_TRUE(CanClaimPremium2(*level));
    EXPECT_FALSE(CanClaimPremium(*level)) << "no premium list";
    EXPECT_TRUE(IsPurchasedBP2());
    EXPECT_FALSE(IsPurchasedBP());

    // One real boost, one name that is no stat and one of value 0: the last two must be left out,
    // so a single stat remains.
    Progress().bp_boost = {{"atk", 0.25f}, {"nonsense", 1.0f}, {"hp", 0.0f}};
    const auto stats = GetBattlePassStat();
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(std::tuple(stats[0].m_StatType, stats[0].value), std::tuple(ItemStatType::atk, 0.25f));
    EXPECT_EQ(GetLastRewardPoint(4), 20);
    // A season without levels gives 0 points instead of reading past an empty list.
    EXPECT_EQ(GetLastRewardPoint(9), 0);
}

// Covers the edges as well: 15 of 25 is read as 16 and gives 1 - 16/25 = 0.36, focus 29 of 30
// stops at 0 instead of going below, and a ladder without rungs gives 1 rather than dividing by
// zero.
TEST(LadderScroll, TheFocusLooksFurtherOnDownALongLadder) {
    struct Case {
        int focus, rungs;
        float target;
    } const cases[] = {{0, 30, 1},
                       {10, 30, 1 - 10 / 30.0f},
                       {11, 30, 1 - 12 / 30.0f},
                       {21, 30, 1 - 23 / 30.0f},
                       {15, 25, 0.36f},
                       {29, 30, 0},
                       {3, 0, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(LadderLayout::ScrollTarget(c.focus, c.rungs), c.target, 1e-5f) << c.focus << " of " << c.rungs;
}

}  // namespace
