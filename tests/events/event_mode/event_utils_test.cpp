/*
 * Checks the event rules against a clock that the tests move by hand, with the two events and the
 * player that the fixture sets up. Availability, sorting, daily counters, run starts, rewards,
 * achievements and the chosen difficulty are asked for by event row, and time is not passed in, so
 * a test sets the clock before it calls a rule. Results pass through shared saved state: attempts,
 * recharges, room results and claimed achievements written by one call are what the next one
 * reads. The order of calls inside a test therefore matters.
 */
#include "rules/event_mode/event_utils.h"
#include "data/rewards/error_code.h"
#include "data/rewards/offer_data.h"
#include "data/save/user_data.h"
#include "progression/achievements/achievement_utils.h"
#include "rules/run_flow/run_flow.h"
#include "world_events_fixture.h"

namespace {

using namespace EventUtils;

using EventUtilsTest = WorldEventsTest;

// A repeating event that is closed reports its next window: on 4 March the goblin window of 2 to 3
// March is over, and 2 March plus 7 days gives 9 March. An event with no repeat keeps reporting
// its single window, even on 1 April when it is long past.
TEST_F(EventUtilsTest, AnEventOpensForItsDaysInEachCycleAndIsClosedBeforeItsFirstWindow) {
    struct Case {
        const char* code;
        DateTime now;
        bool open;
        DateTime start, end;
    };
    // The rows sit on the edges: midnight of the first day is already open, and 23:59:59 of the
    // last day is still open. A duration of 2 from 2 March therefore ends on 3 March, not on 4
    // March.
    const Case cases[] = {
        {"EventGoblinRush", DateTime(2026, 3, 1, 12, 0), false, DateTime(2026, 3, 2), DateTime(2026, 3, 3, 23, 59, 59)},
        {"EventGoblinRush", DateTime(2026, 3, 2), true, DateTime(2026, 3, 2), DateTime(2026, 3, 3, 23, 59, 59)},
        {"EventGoblinRush", DateTime(2026, 3, 3, 23, 59, 59), true, DateTime(2026, 3, 2),
         DateTime(2026, 3, 3, 23, 59, 59)},
        {"EventGoblinRush", DateTime(2026, 3, 4), false, DateTime(2026, 3, 9), DateTime(2026, 3, 10, 23, 59, 59)},
        {"EventGoblinRush", DateTime(2026, 3, 10, 18, 0), true, DateTime(2026, 3, 9),
         DateTime(2026, 3, 10, 23, 59, 59)},
        {"EventGoblinRush", DateTime(2026, 3, 15, 23, 0), false, DateTime(2026, 3, 16),
         DateTime(2026, 3, 17, 23, 59, 59)},
        {"EventEmberHunt", DateTime(2026, 3, 9), false, DateTime(2026, 3, 10), DateTime(2026, 3, 12, 23, 59, 59)},
        {"EventEmberHunt", DateTime(2026, 3, 12, 12, 0), true, DateTime(2026, 3, 10),
         DateTime(2026, 3, 12, 23, 59, 59)},
        {"EventEmberHunt", DateTime(2026, 4, 1), false, DateTime(2026, 3, 10), DateTime(2026, 3, 12, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        GetClock().Set(c.now);
        const Availability got = GetEventAvailable(Event(c.code));
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.now.ToString());
        EXPECT_EQ(got.open, c.open);
        EXPECT_EQ(got.start, c.start);
        EXPECT_EQ(got.end, c.end);
        // Expired here means not open at this moment, so it is also true before the first window
        // has begun.
        EXPECT_EQ(IsExpiredEvent(Event(c.code)), !c.open);
    }
}

TEST_F(EventUtilsTest, OpenEventsSortFirstThenByTheirWindowsStart) {
    GetClock().Set(DateTime(2026, 3, 4));
    EXPECT_LT(CompareEvent(Event("EventGoblinRush"), Event("EventEmberHunt")), 0) << "closed: 9 March before 10 March";
    // On 11 March the goblin window of 9 to 10 March has ended and its next one starts on 16
    // March, while the ember window of 10 to 12 March is running.
    GetClock().Set(DateTime(2026, 3, 11));
    EXPECT_GT(CompareEvent(Event("EventGoblinRush"), Event("EventEmberHunt")), 0) << "the open one first";
    EXPECT_EQ(CompareEvent(Event("EventEmberHunt"), Event("EventEmberHunt")), 0);
    // The row is copied because the lookup returns a const reference into the catalogue. Its dates
    // would be open on 11 March, so the unknown name alone makes it count as expired.
    DBEvent unknown = Event("EventEmberHunt");
    unknown.name_code = "gone";
    EXPECT_TRUE(IsExpiredEvent(unknown));
}

TEST_F(EventUtilsTest, TheDaysAttemptsAndRechargesComeBackOnANewLocalDayAndTheDayIsSaved) {
    const DBEvent& event = Event("EventGoblinRush");
    *m_Game->stamina = {.type = DBStamina::kCounted, .value = 100};
    // Stores 2 March as the day the counters belong to. The later check on the same date then
    // finds nothing to reset.
    CheckResetEvent();
    for (int run = 0; run < 3; ++run) ASSERT_EQ(OfflineLogic::StartEvent(event).success, 1);
    EXPECT_EQ(OfflineLogic::StartEvent(event).error_code, ErrorCode::EVENT_NO_ATTEMPT_LEFT);
    // Two recharges at 60 cost 120, and a third would still fit into 200, so the refusal below
    // comes from the limit of 2 and not from a lack of rubies.
    m_Game->ruby = 200;
    for (int bought = 0; bought < 2; ++bought) ASSERT_EQ(OfflineLogic::RechargeEvent(event).success, 1);
    EXPECT_EQ(OfflineLogic::RechargeEvent(event).error_code, ErrorCode::EVENT_NO_RECHARGE_LEFT);
    // Non-zero values are put in place so that the reset after midnight has something to clear,
    // whatever the recharges did to the attempts.
    SetShardRun(event, 2);
    SetAttemp(event, 3);

    GetClock().Set(DateTime(2026, 3, 2, 23, 59));
    CheckResetEvent();
    EXPECT_EQ(GetAttemp(event), 3) << "the same day keeps them";
    EXPECT_EQ(GetRecharge(event), 2);

    // Two minutes later the date has changed, but the event runs until the end of 3 March, so a
    // new run can start once the counters are back at 0.
    GetClock().Set(DateTime(2026, 3, 3, 0, 1));
    CheckResetEvent();
    EXPECT_EQ(GetAttemp(event), 0);
    EXPECT_EQ(GetRecharge(event), 0);
    EXPECT_EQ(GetShardRun(event), 0);
    EXPECT_EQ(OfflineLogic::StartEvent(event).success, 1) << "playable again";

    SaveAndRestart();
    // The day is stored without padding zeros, and a changed format would no longer match days
    // already saved.
    EXPECT_EQ(UserData::GetDataString(std::string(EVENT_DAILY_TIME)), "2026_3_3");
    EXPECT_EQ(GetAttemp(Event("EventGoblinRush")), 1);
    // The run started before the restart left 1 attempt. If the stored day were lost, this call
    // would take 3 March for a new day and set the count back to 0.
    CheckResetEvent();
    EXPECT_EQ(GetAttemp(Event("EventGoblinRush")), 1) << "the stored day outlives a restart";
}

TEST_F(EventUtilsTest, ARunStartsOnlyWhileItsEventIsOpenAndARefusalTakesNothing) {
    *m_Game->stamina = {.type = DBStamina::kCounted, .value = 100};
    struct Case {
        const char* code;
        DateTime now;
        bool starts;
    };
    for (const Case& c : {Case{"EventEmberHunt", DateTime(2026, 3, 9, 23, 59), false},
                          Case{"EventEmberHunt", DateTime(2026, 3, 10), true},
                          Case{"EventGoblinRush", DateTime(2026, 3, 3, 23, 59, 59), true},
                          Case{"EventGoblinRush", DateTime(2026, 3, 4), false}}) {
        GetClock().Set(c.now);
        // Taken before the call, so that a refused start can be compared with the state it found;
        // a run that does start is allowed to change both values.
        const int stamina = m_Game->stamina->value;
        const int attempts = GetAttemp(Event(c.code));
        const BaseResponse response = OfflineLogic::StartEvent(Event(c.code));
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.now.ToString());
        EXPECT_EQ(response.success == 1, c.starts);
        if (c.starts) continue;
        EXPECT_EQ(response.error_code, ErrorCode::EVENT_CLOSED);
        EXPECT_EQ(m_Game->stamina->value, stamina);
        EXPECT_EQ(GetAttemp(Event(c.code)), attempts);
    }
}

// Each entry of the reward list belongs to one difficulty, and a difficulty gathers the entries up
// to its own: Easy gives gold alone, while Hard adds rubies and stamina from the second entry and
// hero material from the third.
TEST_F(EventUtilsTest, AHarderDifficultyShowsTheRewardsOfEveryEasierOne) {
    const Shared<OfferData> easy = GetEventPossibleReward(Event("EventGoblinRush"), EventDifficult::Easy);
    const Shared<OfferData> hard = GetEventPossibleReward(Event("EventGoblinRush"), EventDifficult::Hard);
    EXPECT_EQ(easy->CountItems(), 1);
    EXPECT_GT(hard->gold, 0);
    EXPECT_GT(hard->ruby, 0);
    EXPECT_GT(hard->stamina, 0);
    EXPECT_GT(hard->hero_material, 0);
    EXPECT_EQ(GetEventPossibleReward(Event("EventEmberHunt"), EventDifficult::Hard)->CountItems(), 1)
        << "a difficulty past the list brings only what the list holds";
}

TEST_F(EventUtilsTest, AchievementsPassOnTheStoredBestResultUntilClaimedAndAClosedEventsResetForgetsThem) {
    const DBEvent& event = Event("EventGoblinRush");
    EXPECT_EQ(GetEventAchievements(event, EventDifficult::Easy).size(), 2u);
    EXPECT_EQ(GetEventAchievements(event, EventDifficult::Normal).size(), 0u);
    EXPECT_TRUE(CheckEventAchievementSuccess(event).empty());

    // For world 101, a best result of 4 at difficulty 0 meets both goals there, 2 and 3, and a
    // result of 3 at difficulty 2 meets its goal of 3. Claiming one of these three leaves two to
    // pay.
    UserData::SetEventRoomComplete(101, 0, 4);
    UserData::SetEventRoomComplete(101, 2, 3);
    std::vector<std::string> reached;
    for (const auto& row : CheckEventAchievementSuccess(event)) reached.push_back(row->achieveId);
    EXPECT_EQ(reached, (std::vector<std::string>{"World101.0.R2", "World101.0.R3", "World101.2.R3"}));
    AchievementUtils::SetAchievementComplete("World101.0.R3");
    EXPECT_EQ(CheckEventAchievementSuccess(event).size(), 2u);

    ResetEvent(event);
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("World101.0.R3")) << "open: the achievements stay";
    // The reset acts only on a closed event. It has to drop the room results along with the claim
    // marks: with the 4 still stored, the cleared achievements would count as reached again and
    // could be paid twice.
    GetClock().Set(DateTime(2026, 3, 4));
    ResetEvent(event);
    EXPECT_FALSE(AchievementUtils::GetAchievementComplete("World101.0.R3"));
    EXPECT_EQ(UserData::GetEventRoomComplete(101, 0), 0);
    EXPECT_TRUE(CheckEventAchievementSuccess(event).empty());
}

TEST_F(EventUtilsTest, TheChosenDifficultyIsKeptPerEventAndNamedInThePlayersLanguage) {
    EXPECT_EQ(GetEventDiff("EventGoblinRush"), EventDifficult::Easy);
    SetEventDiff("EventGoblinRush", EventDifficult::Hard);
    EXPECT_EQ(GetEventDiff("EventGoblinRush"), EventDifficult::Hard);
    EXPECT_EQ(GetEventDiff("EventEmberHunt"), EventDifficult::Easy);
    EXPECT_EQ(GetDifficultString(EventDifficult::Normal), "Normal");
}

}  // namespace
