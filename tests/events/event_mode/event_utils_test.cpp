#include "events/event_mode/event_utils.h"
#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/quests/achievements.h"
#include "data/rewards/error_code.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "progression/achievements/achievement_utils.h"
#include "rules/run_flow/run_flow.h"
#include "support/data_test.h"

namespace {

using namespace EventUtils;

// Two events of world 101: one every week for two days from 1 March, one only once, for three days from 10 March.
class EventUtilsTest : public DataTest {
protected:
    EventUtilsTest() {
        GetClock().Set(DateTime(2026, 3, 1, 8, 0));
        m_Game = CreatePlayer();
        AddRows<DBEvent>(R"([
            {"name_code":"weekly","start_date":"2026-03-01 00:00:00","day_repeat":7,"duration":2,"stamina":8,
             "worldId":101,"daily_cap":3,"recharge_price":60,"max_recharge":2,"difficult":3,
             "data":{"ehpi":[0,0.5,1],"edmgi":[0,0.3,0.8],"prewards":["Gold","Ruby,Stamina","HeroMaterial"]}},
            {"name_code":"once","start_date":"2026-03-10 00:00:00","day_repeat":0,"duration":3,"stamina":5,
             "worldId":102,"daily_cap":1,"recharge_price":30,"max_recharge":1,"difficult":1,
             "data":{"prewards":["Gold"]}}])");
        AddRows<DBAchievement>(R"([
            {"achieveId":"World101.0.R3","type":"World101","variable":"World101.0.Times","comparison":">=","value":3,
             "gachabox":"Gold:100"},
            {"achieveId":"World101.0.R5","type":"World101","variable":"World101.0.Times","comparison":">=","value":5,
             "gachabox":"Gold:300"},
            {"achieveId":"World101.2.R3","type":"World101","variable":"World101.2.Times","comparison":">=","value":3,
             "gachabox":"Ruby:20"}])");
    }

    const DBEvent& Event(std::string_view code) { return *DBHelper::GetEventByNameCode(code); }

    Shared<DBGameData> m_Game;
};

TEST_F(EventUtilsTest, AnEventOpensForItsDaysInEachCycleAndIsClosedBeforeItsFirstWindow) {
    struct Case {
        const char* code;
        DateTime now;
        bool open;
        DateTime start, end;
    };
    const Case cases[] = {
        {"weekly", DateTime(2026, 2, 28, 12, 0), false, DateTime(2026, 3, 1), DateTime(2026, 3, 2, 23, 59, 59)},
        {"weekly", DateTime(2026, 3, 1), true, DateTime(2026, 3, 1), DateTime(2026, 3, 2, 23, 59, 59)},
        {"weekly", DateTime(2026, 3, 2, 23, 59, 59), true, DateTime(2026, 3, 1), DateTime(2026, 3, 2, 23, 59, 59)},
        {"weekly", DateTime(2026, 3, 3), false, DateTime(2026, 3, 8), DateTime(2026, 3, 9, 23, 59, 59)},
        {"weekly", DateTime(2026, 3, 9, 18, 0), true, DateTime(2026, 3, 8), DateTime(2026, 3, 9, 23, 59, 59)},
        {"weekly", DateTime(2026, 3, 14, 23, 0), false, DateTime(2026, 3, 15), DateTime(2026, 3, 16, 23, 59, 59)},
        {"once", DateTime(2026, 3, 9), false, DateTime(2026, 3, 10), DateTime(2026, 3, 12, 23, 59, 59)},
        {"once", DateTime(2026, 3, 12, 12, 0), true, DateTime(2026, 3, 10), DateTime(2026, 3, 12, 23, 59, 59)},
        {"once", DateTime(2026, 4, 1), false, DateTime(2026, 3, 10), DateTime(2026, 3, 12, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        GetClock().Set(c.now);
        const Availability got = GetEventAvailable(Event(c.code));
        SCOPED_TRACE(testing::Message() << c.code << " at " << c.now.ToString());
        EXPECT_EQ(got.open, c.open);
        EXPECT_EQ(got.start, c.start);
        EXPECT_EQ(got.end, c.end);
        EXPECT_EQ(IsExpiredEvent(Event(c.code)), !c.open);
    }
}

TEST_F(EventUtilsTest, OpenEventsSortFirstThenByTheirWindowsStart) {
    GetClock().Set(DateTime(2026, 3, 4));
    EXPECT_LT(CompareEvent(Event("weekly"), Event("once")), 0) << "closed: 8 March before 10 March";
    GetClock().Set(DateTime(2026, 3, 11));
    EXPECT_GT(CompareEvent(Event("weekly"), Event("once")), 0) << "the open one first";
    EXPECT_EQ(CompareEvent(Event("once"), Event("once")), 0);
    DBEvent unknown = Event("once");
    unknown.name_code = "gone";
    EXPECT_TRUE(IsExpiredEvent(unknown));
}

TEST_F(EventUtilsTest, TheDaysAttemptsAndRechargesComeBackOnANewLocalDayAndTheDayIsSaved) {
    const DBEvent& event = Event("weekly");
    *m_Game->stamina = {.type = DBStamina::kCounted, .value = 100};
    CheckResetEvent();
    for (int run = 0; run < 3; ++run) ASSERT_EQ(OfflineLogic::StartEvent(event).success, 1);
    EXPECT_EQ(OfflineLogic::StartEvent(event).error_code, ErrorCode::EVENT_NO_ATTEMPT_LEFT);
    m_Game->ruby = 200;
    for (int bought = 0; bought < 2; ++bought) ASSERT_EQ(OfflineLogic::RechargeEvent(event).success, 1);
    EXPECT_EQ(OfflineLogic::RechargeEvent(event).error_code, ErrorCode::EVENT_NO_RECHARGE_LEFT);
    SetShardRun(event, 2);
    SetAttemp(event, 3);

    GetClock().Set(DateTime(2026, 3, 1, 23, 59));
    CheckResetEvent();
    EXPECT_EQ(GetAttemp(event), 3) << "the same day keeps them";
    EXPECT_EQ(GetRecharge(event), 2);

    GetClock().Set(DateTime(2026, 3, 2, 0, 1));
    CheckResetEvent();
    EXPECT_EQ(GetAttemp(event), 0);
    EXPECT_EQ(GetRecharge(event), 0);
    EXPECT_EQ(GetShardRun(event), 0);
    EXPECT_EQ(OfflineLogic::StartEvent(event).success, 1) << "playable again";

    SaveAndRestart();
    EXPECT_EQ(UserData::GetDataString(std::string(EVENT_DAILY_TIME)), "2026_3_2");
    EXPECT_EQ(GetAttemp(Event("weekly")), 1);
    CheckResetEvent();
    EXPECT_EQ(GetAttemp(Event("weekly")), 1) << "the stored day outlives a restart";
}

TEST_F(EventUtilsTest, AHarderDifficultyShowsTheRewardsOfEveryEasierOne) {
    const Shared<OfferData> easy = GetEventPossibleReward(Event("weekly"), EventDifficult::Easy);
    const Shared<OfferData> hard = GetEventPossibleReward(Event("weekly"), EventDifficult::Hard);
    EXPECT_EQ(easy->CountItems(), 1);
    EXPECT_GT(hard->gold, 0);
    EXPECT_GT(hard->ruby, 0);
    EXPECT_GT(hard->stamina, 0);
    EXPECT_GT(hard->hero_material, 0);
    EXPECT_EQ(GetEventPossibleReward(Event("once"), EventDifficult::Hard)->CountItems(), 1)
        << "a difficulty past the list brings only what the list holds";
}

TEST_F(EventUtilsTest, AchievementsPassOnTheStoredBestResultUntilClaimedAndAClosedEventsResetForgetsThem) {
    const DBEvent& event = Event("weekly");
    EXPECT_EQ(GetEventAchievements(event, EventDifficult::Easy).size(), 2u);
    EXPECT_EQ(GetEventAchievements(event, EventDifficult::Normal).size(), 0u);
    EXPECT_TRUE(CheckEventAchievementSuccess(event).empty());

    UserData::SetEventRoomComplete(101, 0, 4);
    UserData::SetEventRoomComplete(101, 2, 3);
    std::vector<std::string> reached;
    for (const auto& row : CheckEventAchievementSuccess(event)) reached.push_back(row->achieveId);
    EXPECT_EQ(reached, (std::vector<std::string>{"World101.0.R3", "World101.2.R3"}));
    AchievementUtils::SetAchievementComplete("World101.0.R3");
    EXPECT_EQ(CheckEventAchievementSuccess(event).size(), 1u);

    ResetEvent(event);
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("World101.0.R3")) << "open: the achievements stay";
    GetClock().Set(DateTime(2026, 3, 4));
    ResetEvent(event);
    EXPECT_FALSE(AchievementUtils::GetAchievementComplete("World101.0.R3"));
    EXPECT_EQ(UserData::GetEventRoomComplete(101, 0), 0);
    EXPECT_TRUE(CheckEventAchievementSuccess(event).empty());
}

TEST_F(EventUtilsTest, TheChosenDifficultyIsKeptPerEventAndNamedInThePlayersLanguage) {
    EXPECT_EQ(GetEventDiff("weekly"), EventDifficult::Easy);
    SetEventDiff("weekly", EventDifficult::Hard);
    EXPECT_EQ(GetEventDiff("weekly"), EventDifficult::Hard);
    EXPECT_EQ(GetEventDiff("once"), EventDifficult::Easy);
    EXPECT_EQ(GetDifficultString(EventDifficult::Normal), "Normal");
}

}  // namespace
