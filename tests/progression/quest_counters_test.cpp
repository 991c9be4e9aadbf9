/*
 * Drives the daily, weekly and lifetime quest counters through their recording calls and reads the
 * results back from the saved progress. Dates come from a clock that the tests set themselves, so
 * day and week changes happen exactly where a step asks for them. Daily counts fall back to zero
 * on a new date, weekly login counts on a new cycle, while lifetime counts carry on. Several tests
 * depend on the order of their steps, since each step starts from the counts and dates that the
 * former one left.
 */
#include "data/quests/quest_counts.h"
#include "data/quests/quests.h"
#include "data/save/progress.h"
#include "engine/reflect/json.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/game_achievement_ultis.h"
#include "progression/quests/weekly_quest_utils.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using DBHelper::Progress;

class QuestCountersTest : public DataTest {
protected:
    // A fixed start, 10 June 2025 at 9:00, keeps the expected dates and day counts independent of
    // the real date.
    QuestCountersTest() { GetClock().Set(DateTime(2025, 6, 10, 9, 0, 0)); }

    // Moves the clock within June 2025; the hour matters only to tests that look at the edges of a
    // day.
    void At(int day, int hour = 9) { GetClock().Set(DateTime(2025, 6, day, hour, 0, 0)); }

    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(QuestCountersTest, EachFamilyCountsPastItsGoalAndLogsItsOwnEvent) {
    // The goals, 3 and 4, are set below what is recorded, so a counter that stopped at its goal
    // would show up as 3 instead of 12.
    AddRows<DBDailyQuest>(R"({"questId":"d","type":"DailyQuest","variable":"OpenChest","value":3})");
    AddRows<DBWeeklyQuest>(R"({"questId":"w","type":"WeeklyQuest","variable":"KillBoss","value":4})");
    AnalyticsSpy analytics;
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::OpenChest, 2);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::OpenChest, 10);
    WeeklyQuestUtils::RecordAddWeeklyQuest(WeeklyQuestVariable::KillBoss, 5);
    WeeklyQuestUtils::RecordAddWeeklyQuest("KillBoss", 1);
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::SpentRuby, 40);
    GameAchievementUltis::RecordAddGameAchievement("SpentRuby", 2);
    // The lifetime counter can be added to or set. Setting 3 and then 2 leaves 2, so this call
    // keeps no maximum, unlike the level records tested further down.
    GameAchievementUltis::RecordSetGameAchievement(GameAchievementVariable::UpgradeTalent, 3);
    GameAchievementUltis::RecordSetGameAchievement(GameAchievementVariable::UpgradeTalent, 2);

    const DBUserProperty& progress = Progress();
    EXPECT_EQ(progress.GetDailyQuestPoint("OpenChest"), 12);
    EXPECT_EQ(progress.GetWeeklyQuestPoint("KillBoss"), 6);
    EXPECT_EQ(progress.GetGameAchievementPoint("SpentRuby"), 42);
    EXPECT_EQ(progress.GetGameAchievementPoint("UpgradeTalent"), 2) << "set, not raised";
    EXPECT_TRUE(DBHelper::IsDailyQuestCompleted("d"));
    // Each event carries both the amount added and the total after it: 2 and 2, then 10 and 12,
    // against the goal of 3.
    EXPECT_EQ(ToJson(analytics.Events("daily_add_score")),
              R"([{"quest_type":"OpenChest","score":"2","current_score":"2","quest_goal":"3"},)"
              R"({"quest_type":"OpenChest","score":"10","current_score":"12","quest_goal":"3"}])");
    EXPECT_EQ(analytics.Events("weekly_add_score").size(), 1u) << "the form by name logs nothing";
    SaveAndRestart();
    EXPECT_EQ(Progress().GetWeeklyQuestPoint("KillBoss"), 6);
}

// The layers below progression and events count through QuestCounts: every counter of it reaches its keeper.
TEST_F(QuestCountersTest, TheCounterBelowReachesEveryFamily) {
    // The amounts 2, 3 and 4 differ, so a count that landed in the wrong family would be noticed.
    QuestCounts::Daily(DailyQuestVariable::OpenChest, 2);
    QuestCounts::Weekly(WeeklyQuestVariable::KillBoss, 3);
    QuestCounts::Achievement(GameAchievementVariable::SpentRuby, 4);
    QuestCounts::Challenge(ChallengeQuestType::OPEN_CHEST, 1);
    QuestCounts::Tasks({{"PlayRun", 1}});
    QuestCounts::ClearedWorld(1);
    QuestCounts::SeasonQuest(SeasonEventQuestType::OpenChest, 1);
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::OpenChest, 1);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::OpenChest, 1);

    const DBUserProperty& progress = Progress();
    EXPECT_EQ(progress.GetDailyQuestPoint("OpenChest"), 2);
    EXPECT_EQ(progress.GetWeeklyQuestPoint("KillBoss"), 3);
    EXPECT_EQ(progress.GetGameAchievementPoint("SpentRuby"), 4);
}

TEST_F(QuestCountersTest, TheDayRollsOnTheFirstCheckOfEachNewDate) {
    struct Step {
        int day, hour;
        bool rolls;
    };
    // The count before each check is 1, 2, 3, 2, 3: a check that rolls drops it to 0, and the line
    // at the end of the loop puts 1 back. That leftover is why a check that does not roll expects
    // 2.
    const Step steps[] = {{10, 9, true}, {10, 23, false}, {11, 0, true}, {11, 20, false}, {14, 8, true}};
    for (const Step& step : steps) {
        At(step.day, step.hour);
        DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::PlayMainChapter, 1);
        Progress().daily_quest_chest_claim = 1;
        EXPECT_EQ(DailyQuestUtils::CheckNewDailyQuest(), step.rolls) << step.day << " " << step.hour;
        EXPECT_EQ(Progress().GetDailyQuestPoint("PlayMainChapter"), step.rolls ? 0 : 2);
        EXPECT_EQ(Progress().daily_quest_chest_claim, 1);
        if (step.rolls) DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::PlayMainChapter, 1);
    }
}

TEST_F(QuestCountersTest, AWeekCountsItsDistinctLoginDaysAndANewCycleStartsOnTheEighth) {
    struct Visit {
        int day;
        int login;  // the count after the visit; -1 where the visit starts a cycle
    };
    // The visit that opens a cycle leaves the count at 0, and the next visit on that same day
    // counts it. A repeated day adds nothing and skipped days are not counted, so the 10th, 11th,
    // 14th and 16th make 4. The 17th is the eighth day from the 10th and starts over.
    const Visit visits[] = {{10, -1}, {10, 1}, {11, 2}, {11, 2}, {14, 3}, {16, 4}, {17, -1}, {17, 1}};
    for (const Visit& visit : visits) {
        At(visit.day);
        WeeklyQuestUtils::RecordLoginWeeklyQuest();
        EXPECT_EQ(Progress().GetWeeklyQuestPoint("Login"), std::max(visit.login, 0)) << "June " << visit.day;
    }
    EXPECT_EQ(WeeklyQuestUtils::GetActiveDay(), DateTime(2025, 6, 17));
    // The cycle began on the 17th, so the 23rd is its seventh and last day, even at 23:00.
    At(23, 23);
    EXPECT_EQ(WeeklyQuestUtils::GetCurrentWeeklyQuestDay(), 7);
    EXPECT_FALSE(WeeklyQuestUtils::CheckNewWeeklyQuest());
}

TEST_F(QuestCountersTest, LifetimeCountsKeepTheirHighestAndDistinctDays) {
    GameAchievementUltis::RecordLevelEquipment(0);
    EXPECT_EQ(Progress().GetGameAchievementPoint("EquipmentLevel"), 1) << "a fresh count starts at 1";
    // A higher level replaces the count and a lower one is ignored, so 7 outlives the 4 that
    // follows.
    GameAchievementUltis::RecordLevelEquipment(7);
    GameAchievementUltis::RecordLevelEquipment(4);
    EXPECT_EQ(Progress().GetGameAchievementPoint("EquipmentLevel"), 7);

    m_Game->level = 9;
    GameAchievementUltis::RecordAccLevel();
    m_Game->level = 5;
    GameAchievementUltis::RecordAccLevel();
    EXPECT_EQ(Progress().GetGameAchievementPoint("AccLevel"), 9);

    // Four visits on three different dates count 3. The day number below runs from the first login
    // with both ends included: from the 10th to the 20th is 11.
    for (const int day : {10, 10, 12, 20}) {
        At(day);
        GameAchievementUltis::RecordLoginGameAchievement();
    }
    EXPECT_EQ(Progress().GetGameAchievementPoint("Login"), 3);
    EXPECT_EQ(GameAchievementUltis::GetCurrentLoginGameAchievement(), 11);
}

}  // namespace
