#include "foundation/time/my_time_manager.h"

#include "backend/api/api_service.h"
#include "backend/scripted_backend.h"
#include "engine/time/wall_clock.h"
#include "support/data_test.h"

namespace {

// 1.7e12 ms after 1970 is this moment, in UTC.
const DateTime kServerUtc(2023, 11, 14, 22, 13, 20);

class MyTimeManagerTest : public DataTest {
protected:
    MyTimeManagerTest() {
        APIService::getInstance().API_ENDPOINT = m_Backend.Url();
        GetClock().SetZoneOffset(TimeSpan::FromHours(2));
        m_Backend.Answer(200, R"({"success": 1, "data": {"timestamp": "1700000000000"}})");
        MyTimeManager::ReloadServerTime();
    }
    ~MyTimeManagerTest() override { EndWorld(); }

    // What a caller of LoadServerTime is told: (false, no time) when it is told nothing.
    std::pair<bool, DateTime> Load() {
        std::optional<std::pair<bool, DateTime>> told;
        MyTimeManager::LoadServerTime([&](bool ok, DateTime time) { told.emplace(ok, time); });
        EXPECT_TRUE(RunUntil([&] { return told.has_value(); }));
        return told.value_or(std::pair{false, DateTime()});
    }

    ScriptedBackend m_Backend;
};

TEST_F(MyTimeManagerTest, ReadingsWhileUnsyncedShareOneRequestAndTheAnswerSetsTheOffset) {
    for (int caller = 0; caller < 100; ++caller) {
        const MyTimeManager::Reading reading = MyTimeManager::GetTimeNow();
        EXPECT_FALSE(reading.synced);
        EXPECT_EQ(reading.now, WallClock::Now());
    }
    const auto told = Load();
    EXPECT_EQ(m_Backend.TakeRequests().size(), 1u) << "one question at a time, and the readings did not wait for it";
    ASSERT_TRUE(told.first);
    EXPECT_EQ(told.second, WallClock::ToLocal(kServerUtc));

    const MyTimeManager::Reading reading = MyTimeManager::GetTimeNow();
    EXPECT_TRUE(reading.synced);
    const TimeSpan sinceAnswer = reading.now - WallClock::ToLocal(kServerUtc);
    EXPECT_GE(sinceAnswer, TimeSpan());
    EXPECT_LT(sinceAnswer, TimeSpan::FromSeconds(5)) << "the server's clock runs on with the device's";

    // Synced, the answer comes at once and nothing is asked.
    bool ok = false;
    MyTimeManager::LoadServerTime([&](bool answerOk, DateTime) { ok = answerOk; });
    EXPECT_TRUE(ok);
    RunFrames(3);
    EXPECT_TRUE(m_Backend.TakeRequests().empty());
}

// The device's date is a year and more away from the server's, as on a phone set by hand: a reading while the server
// is asked again, or after it failed to answer, must keep the server's day, or every daily feature resets.
TEST_F(MyTimeManagerTest, AReSyncThatIsOutOrFailsKeepsTheLastOffset) {
    ASSERT_TRUE(Load().first);
    ASSERT_NE(WallClock::Now().Date(), WallClock::ToLocal(kServerUtc).Date());
    const auto expectServerDay = [](std::string_view when) {
        const MyTimeManager::Reading reading = MyTimeManager::GetTimeNow();
        EXPECT_FALSE(reading.synced) << when;
        EXPECT_EQ(reading.now.Date(), WallClock::ToLocal(kServerUtc).Date()) << when;
    };

    // The answer waits for the next frame.
    MyTimeManager::ReloadServerTime();
    expectServerDay("while a re-sync is out");
    ASSERT_TRUE(RunUntil([] { return MyTimeManager::IsSynced(); }));

    // A reading while unsynced asks again: from here on the server answers badly.
    m_Backend.Answer(500, "oops");
    MyTimeManager::getInstance().OnApplicationPause(true);
    EXPECT_FALSE(MyTimeManager::IsSynced());
    expectServerDay("out of the app");

    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {500, "oops"},
             {200, R"({"success": 1, "data": {"timestamp": "soon"}})"},
             {200, R"({"success": 0, "error_code": 3})"},
         }) {
        m_Backend.Answer(status, body);
        const auto told = Load();
        EXPECT_FALSE(told.first) << body;
        EXPECT_EQ(told.second, WallClock::ToLocal(kServerUtc)) << "the last good answer's time";
        expectServerDay(body);
        RunFrames(5);  // the question that reading asked is answered
    }

    // A stamp in seconds is read as milliseconds, as the server means them.
    m_Backend.Answer(200, R"({"success": 1, "data": {"timestamp": "1700000000"}})");
    EXPECT_EQ(Load().second.Year(), 1970);
    EXPECT_TRUE(MyTimeManager::IsSynced());
}

TEST_F(MyTimeManagerTest, TheTimeSinceOpeningHasTwoDecimals) {
    MyTimeManager::LogTimeOpenGame();
    GetClock().Advance(TimeSpan::FromSeconds(12.3456));
    EXPECT_NEAR(MyTimeManager::GetTimeFromOpenGame(), 12.34, 1e-4);
}

}  // namespace
