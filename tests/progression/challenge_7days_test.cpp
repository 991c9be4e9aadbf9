/*
 * Follows the seven-day challenge through its life: unlock, start, counting points, the home badge
 * and the end. CheckHomeStatus does more than report: the first call after the unlock starts the
 * run, later ones add a login point on a new day, and a call after the end sends the closing
 * event. The order of clock moves, unlock and calls is thus part of each test. Analytics events
 * are compared to show that starts, ends and point changes are reported the right number of times.
 */
#include "data/challenge/challenge_7days.h"
#include "data/enums/game_feature.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/reflect/json.h"
#include "progression/challenge/challenge_7days_util.h"
#include "progression/challenge/popup_7days_challenge.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using namespace Challenge7DaysUtil;
using DBHelper::Progress;

class Challenge7DaysTest : public DataTest {
protected:
    Challenge7DaysTest() {
        GetClock().Set(DateTime(2025, 6, 1, 15, 0, 0));
        AddRows<DBChallengePeriod>(R"([{"day":1,"quest_type":"LOGIN","quest_goal":1},
            {"day":2,"quest_type":"KILL_BOSS","quest_goal":3},{"day":5,"quest_type":"KILL_BOSS","quest_goal":9}])");
        AddRows<DBChallengePeriodReward>(R"({"index":1,"token_goal":20})");
        // The player is created in the body, after the clock is set, because the record's days
        // count from the moment it is made.
        m_Game = CreatePlayer();
    }

    Challenge7Days& Record() { return *Progress().challenge_7days; }
    void At(int day, int hour = 10) { GetClock().Set(DateTime(2025, 6, day, hour, 0, 0)); }

    Shared<DBGameData> m_Game;
};

// Started on June 5, the run has its second midnight on June 7 and so is on day 2 then, on day 3
// on June 8 and on day 7 on June 12. The eighth midnight, June 13, ends it.
TEST_F(Challenge7DaysTest, UnlockedWithinItsSevenDaysItRunsSevenDaysFromTheUnlock) {
    At(5);
    EXPECT_FALSE(CheckHomeStatus().showButton) << "locked";
    Progress().SetUnlockedFeature(GameFeature::BeginnerChallenge);
    AnalyticsSpy analytics;

    EXPECT_TRUE(CheckHomeStatus().showButton);
    EXPECT_TRUE(Record().activated);
    EXPECT_EQ(DBHelper::GetCurrentDayChallenge(), 1);
    EXPECT_EQ(analytics.Events("challenge7_start").size(), 1u);

    // June 6 still belongs to day 1, so looking twice on it adds no login point. June 7 is
    // skipped, and its point is not made up later.
    for (const int day : {5, 6, 6, 8}) {
        At(day);
        EXPECT_TRUE(CheckHomeStatus().badge) << "the login quest waits";
    }
    EXPECT_EQ(Record().GetChallengeQuestPoint(ChallengeQuestType::LOGIN), 2)
        << "days 1 and 3: day 2 starts at the second midnight";

    At(12);
    EXPECT_TRUE(CheckHomeStatus().showButton) << "day 7";
    for (const int day : {13, 14}) {
        At(day);
        EXPECT_FALSE(CheckHomeStatus().showButton) << "ended on June " << day;
    }
    EXPECT_EQ(analytics.Events("challenge7_start").size(), 1u);
    // Two looks after the end give one event. LOGIN reads "0|1" because its quest was completed
    // but never claimed.
    EXPECT_EQ(ToJson(analytics.Events("challenge7_end")),
              R"([{"LOGIN":"0|1","COMPLETE_WORLD":"0|0","REACH_LEVEL":"0|0","GET_PERK":"0|0",)"
              R"("TALENT_UPGRADE":"0|0","EQUIPMENT_UPGRADE":"0|0","KILL_BOSS":"0|0","OPEN_CHEST":"0|0",)"
              R"("WATCH_AD":"0|0","GET_GOLD":"0|0","GET_RUBY":"0|0","chest_claimed":"0","chest_complete":"0"}])");
}

// Until it starts, the days count from the record's making on June 1 at 15:00: its eighth midnight ends it.
TEST_F(Challenge7DaysTest, UnlockedAfterItsSevenDaysItHasEndedAndNeverStarts) {
    struct Case {
        int unlockDay;
        bool runs;
    };
    // June 8 comes after seven midnights and still allows a start; June 9 is the eighth and does
    // not.
    for (const Case c : {Case{8, true}, Case{9, false}, Case{20, false}}) {
        SCOPED_TRACE(c.unlockDay);
        At(1, 15);
        // The new record must be made while the clock stands at June 1, or its days would count
        // from the previous case's date.
        Progress().challenge_7days = Challenge7Days::New();
        // Clears the mark of a reported end; left from the June 9 case, it would keep the June 20
        // case from reporting.
        UserData::SetDataInt("track_challenge7_end", 0);
        At(c.unlockDay);
        Progress().SetUnlockedFeature(GameFeature::BeginnerChallenge);
        AnalyticsSpy analytics;

        // The second look must neither start the challenge again nor repeat the end event.
        for (int look = 0; look < 2; ++look) EXPECT_EQ(CheckHomeStatus().showButton, c.runs);
        EXPECT_EQ(Record().activated, c.runs);
        EXPECT_EQ(analytics.Events("challenge7_start").size(), c.runs ? 1u : 0u);
        EXPECT_EQ(analytics.Events("challenge7_end").size(), c.runs ? 0u : 1u) << "reported once";
    }
}

// Four calls log three events: adding 0 is still logged, while setting a value that is already
// there is not. After 4 kills level_completed is 1, since the goal of 3 is met and that of 9 is
// not.
TEST_F(Challenge7DaysTest, PointsAreAddedOrSetAndOnlyChangesAreLogged) {
    AnalyticsSpy analytics;
    RecordAddChallengeQuest(ChallengeQuestType::KILL_BOSS, 0);
    RecordAddChallengeQuest(ChallengeQuestType::KILL_BOSS, 4);
    RecordChallengeQuest(ChallengeQuestType::REACH_LEVEL, 6);
    RecordChallengeQuest(ChallengeQuestType::REACH_LEVEL, 6);
    EXPECT_EQ(ToJson(analytics.Events("challenge7_add_score")),
              R"([{"quest_type":"KILL_BOSS","current_day":"1","score":"0","current_score":"0",)"
              R"("level_claimed":"0","level_completed":"0"},)"
              R"({"quest_type":"KILL_BOSS","current_day":"1","score":"4","current_score":"4",)"
              R"("level_claimed":"0","level_completed":"1"},)"
              R"({"quest_type":"REACH_LEVEL","current_day":"1","score":"6","current_score":"6",)"
              R"("level_claimed":"0","level_completed":"0"}])");

    // World 41 is not counted, and the lower 3 does not pull the stored 5 back.
    for (const int world : {5, 41, 3}) RecordCompleteWorld(world);
    EXPECT_EQ(Record().GetChallengeQuestPoint(ChallengeQuestType::COMPLETE_WORLD), 5);
    // DANCE is no known quest type. The points must be stored even though the table cannot be
    // fully read for the event.
    AddRows<DBChallengePeriod>(R"({"day":3,"quest_type":"DANCE","quest_goal":1})");
    RecordAddChallengeQuest(ChallengeQuestType::GET_GOLD, 5);
    EXPECT_EQ(Record().GetChallengeQuestPoint(ChallengeQuestType::GET_GOLD), 5) << "a bad row costs only the report";
    Progress().challenge_7days = nullptr;
    RecordAddChallengeQuest(ChallengeQuestType::KILL_BOSS, 1);
    EXPECT_EQ(Progress().challenge_7days, nullptr) << "nothing is counted without a record";
}

// Nine kills satisfy both boss quests, so the day alone holds the badge back. CheckHomeStatus is
// not called here, as it would add a login point and the finished login quest would light the
// badge.
TEST_F(Challenge7DaysTest, TheBadgeLightsForAReachedMilestoneOrADayReachedQuest) {
    Progress().SetUnlockedFeature(GameFeature::BeginnerChallenge);
    Popup7DaysChallenge::LoadConfigStatic();
    RecordAddChallengeQuest(ChallengeQuestType::KILL_BOSS, 9);
    EXPECT_FALSE(ShowChallengeNoti()) << "the boss quests open on days 2 and 5";
    // June 3 is day 2, which opens the quest with goal 3; the one for day 5 stays shut and cannot
    // light the badge after the claim below.
    At(3);
    EXPECT_TRUE(ShowChallengeNoti());
    Record().SetChallengeQuestClaim("2", true);
    EXPECT_FALSE(ShowChallengeNoti());
    Record().challenge_token = 20;
    EXPECT_TRUE(ShowChallengeNoti()) << "a goal equal to the tokens is reached";
}

}  // namespace
