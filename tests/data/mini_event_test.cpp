/*
 * Runs a mini event against a clock that the tests set themselves. The fixture opens a two-day
 * window and adds a pool of two easy quests; the tests then turn the day, use up the pool and
 * spend tokens, and read the results back from the player's progress.
 */
#include "data/mini_event/mini_event_quests.h"
#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "data/timed_events/event_currency.h"
#include "foundation/log/game_log_listeners.h"
#include "support/data_test.h"

using namespace DBHelper;

namespace {

constexpr MiniEventType kMoles = MiniEventType::WhackAMole;
// Must match the name code in the quest rows below, since it is also the key of the progress maps.
constexpr char kName[] = "mini_event_whackamole";

class MiniEventDataTest : public DataTest {
protected:
    MiniEventDataTest() {
        // Ten minutes before midnight, which is where the 600 seconds come from. The window opened
        // here for two days closes on 3 June at 23:50.
        GetClock().Set(DateTime(2025, 6, 1, 23, 50));
        CreatePlayer();
        Progress().mini_event_time[kName] = {WallClock::Now(), TimeSpan::FromDays(2)};
        Progress().mini_event_data[kName] = MakeShared<MiniEventData>();
        AddRows<DBMiniEventDailyQuest>(R"([
            {"mini_event_name_code": "mini_event_whackamole", "questId": "a", "difficult": "easy", "variable": "GetGold"},
            {"mini_event_name_code": "mini_event_whackamole", "questId": "b", "difficult": "easy", "variable": "GetRuby"}])");
    }
};

TEST_F(MiniEventDataTest, DaysTurnAtMidnightWhileTheWindowIsOpen) {
    // The first check of a day reports a new login, and a second one on the same day does not.
    EXPECT_TRUE(CheckDailyLoginMiniEvent(kMoles));
    EXPECT_FALSE(CheckDailyLoginMiniEvent(kMoles));
    EXPECT_EQ(GetListMiniEventDailyQuestModel(kName, "easy", 5).size(), 2u);  // All that the pool has.
    EXPECT_EQ(GetMiniEventSpinTimeRemainInSeconds(), 600);
    // Nine plays and a claimed chest are saved before the day turns, so the later checks show that
    // the plays go back to 0 and the claim stays.
    GetMiniEventData(kName)->today_play = 9;
    SetMiniEventRewardChestClaim(kMoles, 1, true);
    SaveAndRestart();

    GetClock().Advance(TimeSpan::FromMinutes(10));
    EXPECT_EQ(GetCurrentMiniEventDay(kMoles), 2);
    EXPECT_TRUE(CheckDailyLoginMiniEvent(kMoles));
    EXPECT_EQ(GetMiniEventData(kName)->today_play, 0);

    // The clock now stands at midnight on 4 June, ten minutes after the close. New logins and
    // claims are refused, but the earlier claim can still be read.
    GetClock().Advance(TimeSpan::FromDays(2));
    EXPECT_FALSE(CheckDailyLoginMiniEvent(kMoles));
    SetMiniEventRewardChestClaim(kMoles, 2, true);
    EXPECT_TRUE(IsMiniEventRewardChestClaim(kMoles, 1));
    EXPECT_FALSE(IsMiniEventRewardChestClaim(kMoles, 2));

    EXPECT_FALSE(CheckDailyLoginMiniEvent(MiniEventType::Monopoly));
    EXPECT_TRUE(GetListMiniEventDailyQuestModel("mini_event_monopoly", "easy", 5).empty());
}

TEST_F(MiniEventDataTest, SwapsUseUpThePool) {
    const std::string shown = GetListMiniEventDailyQuestModel(kName, "easy", 1).at(0).namecode;
    // Setting progress on a quest takes it out of the unused ones. With two in the pool, the
    // second one set leaves none to swap in.
    GetMiniEventData(kName)->SetDailyQuest(shown, 4);
    EXPECT_EQ(GetListMiniEventDailyQuestModel(kName, "easy", 1).at(0).point, 4);

    const auto inactive = GetInactiveMiniEventDailyQuestModel(kName, "easy");
    ASSERT_TRUE(inactive);
    const std::string spare = inactive.value_or(decltype(inactive)::value_type{}).namecode;
    EXPECT_NE(spare, shown);
    GetMiniEventData(kName)->SetDailyQuest(spare, 0);
    EXPECT_FALSE(GetInactiveMiniEventDailyQuestModel(kName, "easy"));
}

TEST_F(MiniEventDataTest, SpendingTokensIsReported) {
    IncreaseMiniEventWhackAMoleToken(*GetGameData(), 5, "test");
    EventParams heard;
    // Put in place after the five tokens are added, so it hears the spending and not the gain.
    Services::Get<GameLogListeners>().onEvent = [&](std::string_view, const EventParams& params) { heard = params; };
    DecreaseMiniEventWhackAMoleToken(*GetGameData(), 3, "play", {{"round", "1"}});

    EXPECT_EQ(Progress().mini_event_whackamole_data->mini_event_whackamole_token, 2);
    // The caller's round is passed on together with the details of the change, here 5 minus 3
    // leaving 2.
    EXPECT_EQ(heard, (EventParams{{"round", "1"},
                                  {"asset_type", "mini_event_whackamole_token"},
                                  {"location", "play"},
                                  {"change_type", "decrease"},
                                  {"change_value", "3"},
                                  {"change_after", "2"},
                                  {"change_before", "5"}}));
}

}  // namespace
