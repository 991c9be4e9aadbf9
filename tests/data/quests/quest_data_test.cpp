/*
 * Covers daily quests, achievement ladders, quest timers and the seven-day challenge against table
 * rows added by each test. Points go in through the progress record, and the query functions then
 * combine them with the rows to tell what is finished, claimed or still open. Claims are made by
 * changing a fetched state and writing it back.
 */
#include "data/challenge/challenge_7days.h"
#include "data/quests/quest_state.h"
#include "data/quests/quests.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "support/data_test.h"

namespace {

using namespace DBHelper;

class QuestDataTest : public DataTest {
protected:
    QuestDataTest() { CreatePlayer(); }

    // Sets the flag without looking at the points, so a test can claim a rung whose goal is not
    // met, as happens with "c".
    void ClaimAchievement(const std::string& questId) {
        const auto state = Progress().GetPlayerGameAchievement(questId);
        state->m_IsClaimed = 1;
        Progress().UpdateGameAchievementModel(state);
    }
};

TEST_F(QuestDataTest, ADailyQuestWaitsFromItsGoalUntilItIsClaimed) {
    AddRows<DBDailyQuest>(R"({"questId":"open3","type":"DailyQuest","variable":"OpenChest","value":3})");
    // The weekly count is well past the goal of 3 but must not finish the daily quest, which
    // stands at 2.
    Progress().UpdateWeeklyQuestPoint("OpenChest", 9);
    Progress().UpdateDailyQuestPoint("OpenChest", 2);
    EXPECT_FALSE(HasQuestUnclaim());

    // This copy is taken before the claim. Writing it back later must not make the quest claimable
    // again.
    const auto staleState = Progress().GetPlayerDailyQuest("open3");
    Progress().UpdateDailyQuestPoint("OpenChest", 3);
    EXPECT_TRUE(HasQuestUnclaim());
    // Asking about a quest must not by itself add an entry to the stored list.
    EXPECT_TRUE(Progress().daily_quests_st.empty());

    const auto state = Progress().GetPlayerDailyQuest("open3");
    state->m_IsClaimed = 1;
    Progress().UpdatePlayerDailyQuest(state);
    Progress().UpdatePlayerDailyQuest(staleState);
    EXPECT_FALSE(HasQuestUnclaim());

    Progress().ClearDailyQuest();
    EXPECT_FALSE(IsDailyQuestClaim("open3") || IsDailyQuestCompleted("open3"));
    EXPECT_FALSE(IsDailyQuestClaim("unknown") || IsDailyQuestCompleted("unknown"));
}

TEST_F(QuestDataTest, AchievementLaddersAreClimbedInTableOrder) {
    AddRows<DBGameAchievement>(
        R"([{"questId":"a","variable":"KillBoss","value":5},{"questId":"b","variable":"KillBoss","value":10},
        {"questId":"c","variable":"KillBoss","value":20}])");
    // Each pair is a kill count and the goal then shown: 7 passes 5 and aims at 10, and 25 passes
    // them all and stays on the last. Going back to 10 meets "b" exactly, so the goal is 20 and
    // "c" is unfinished again, which the claims below rely on.
    for (const auto [kills, goal] : {std::pair(0, 5), {7, 10}, {25, 20}, {10, 20}}) {
        Progress().UpdateGameAchievementPoint("KillBoss", kills);
        EXPECT_EQ(GetGameAchievementGoalPoint(GameAchievementVariable::KillBoss), goal);
    }
    ClaimAchievement("a");
    EXPECT_TRUE(HasGameAchievementUnclaim());
    ClaimAchievement("b");
    EXPECT_FALSE(HasGameAchievementUnclaim());
    ClaimAchievement("c");
    // With every rung claimed the last one is still returned; only a variable without rows gives
    // null.
    EXPECT_EQ(GetLowestGameAchievementByVariable("KillBoss")->questId, "c");
    EXPECT_FALSE(GetLowestGameAchievementByVariable("Login"));
}

TEST_F(QuestDataTest, QuestTimersRunToMidnight) {
    GetClock().Set(DateTime(2025, 3, 12, 23, 0, 0));
    // The text is month first: a week from 7 March ends at midnight on 14 March, 25 hours after
    // the clock's time.
    UserData::SetDataString("weekly_quest_active", "03/07/2025 00:00:00");
    EXPECT_EQ(GetDailyQuestTimeRemainInSeconds(), 3600);
    EXPECT_EQ(GetWeeklyQuestTimeRemainInSeconds(), 25 * 3600);
}

TEST_F(QuestDataTest, ChallengeDaysTurnAtMidnightAfterAWholeDay) {
    const DateTime activation(2025, 3, 10, 15, 0, 0);
    GetClock().Set(activation);
    Progress().challenge_7days->SetActiveTime();
    const struct {
        int hoursLater, day, hoursLeft;
    } cases[] = {{0, 1, 168}, {32, 1, 136}, {33, 2, 135}, {173, 7, -5}, {177, 8, 0}, {-48, -1, 0}};
    for (const auto& [hoursLater, day, hoursLeft] : cases) {
        GetClock().Set(activation.AddHours(hoursLater));
        EXPECT_EQ(GetCurrentDayChallenge(), day) << hoursLater;
        EXPECT_EQ(IsEndChallenge7Days(), day == 8) << hoursLater;
        EXPECT_EQ(GetChallengeTimeRemainInSeconds(), hoursLeft * 3600) << hoursLater;
    }
}

TEST_F(QuestDataTest, ChallengeUsesItsBuiltInListsOnlyWhileTheTablesAreEmpty) {
    int tokens = 0;
    for (const auto& quest : GetList7DaysChallengeConfig().listModel)
        tokens += ItemRewardDataConfig::ConvertListRewardConfigToOfferData(quest.rewards)->challenge_token;
    const auto milestones = GetList7DaysChallengeRewardConfig().listReward;
    ASSERT_FALSE(milestones.empty());
    // Counts the tokens of every built-in quest, so lowering a reward or raising the last
    // milestone can fail here.
    EXPECT_GT(tokens, milestones.back().token) << "the last milestone cannot be reached";

    AddRows<DBChallengePeriod>(R"({"id":7,"day":1,"quest_type":"OPEN_CHEST","quest_goal":5})");
    const auto quests = GetList7DaysChallengeConfig().listModel;
    // One row is enough to replace the whole built-in list, not to extend it.
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(quests[0].c_uid, "7");
    Progress().challenge_7days->SetChallengePoint(ChallengeQuestType::OPEN_CHEST, 5);
    EXPECT_TRUE(IsChallengeQuestComplete(quests[0]));

    AddRows<DBChallengePeriod>(R"({"id":8,"quest_type":"DANCE"})");
    // An unknown quest type stops the whole list with an exception instead of being skipped.
    EXPECT_THROW(GetList7DaysChallengeConfig(), std::invalid_argument);
}

}  // namespace
