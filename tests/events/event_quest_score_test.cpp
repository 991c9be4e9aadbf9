/*
 * Checks how points reach the quests of the mini events and of the season. Opening an event or
 * logging a day in creates the saved data, a scoring call names a kind and an amount, and the
 * points land on the matching quests of whatever is running at that moment. The tests read the
 * result from the save and from the recorded analytics, then move the clock past an end to see the
 * scoring stop. Windows are covered too, from how a duration text is read to when a window may
 * open again.
 */
#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/db_season_event_quest.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "engine/reflect/json.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using namespace MiniEventUtils;
using DBHelper::Progress;

// Both mini events get identical quests, two for gold and one for rubies, so that a difference in
// points comes from the window or the shown list and not from the rows. The doubled braces are
// format escapes for single ones; {0} is the event's name.
class EventQuestScoreTest : public DataTest {
protected:
    EventQuestScoreTest() {
        GetClock().Set(DateTime(2025, 6, 1, 12, 0));
        CreatePlayer();
        AddRows<DBMiniEventConfig>(R"([{"mini_event_name_code":"mini_event_monopoly","mini_event_duration":"2d"},
            {"mini_event_name_code":"mini_event_whackamole","mini_event_duration":"36h"}])");
        for (const char* event : {"mini_event_monopoly", "mini_event_whackamole"}) {
            AddRows<DBMiniEventDailyQuest>(fmt::format(R"([
                {{"mini_event_name_code":"{0}","questId":"gold","difficult":"easy","variable":"GetGold","value":50}},
                {{"mini_event_name_code":"{0}","questId":"gold2","difficult":"hard","variable":"GetGold","value":90}},
                {{"mini_event_name_code":"{0}","questId":"ruby","difficult":"easy","variable":"GetRuby","value":5}}])",
                                                       event));
        }
    }

    // Looks the data up again at each call, and dereferences it unchecked: the event's daily login
    // has to come first.
    static MiniEventData& Board() { return *DBHelper::GetMiniEventData("mini_event_monopoly"); }
    static MiniEventData& Moles() { return *DBHelper::GetMiniEventData("mini_event_whackamole"); }
};

TEST_F(EventQuestScoreTest, WindowsOpenForTheirDurationAndReopenDaysAfterTheirEnd) {
    struct Case {
        const char* duration;
        double minutes;
    };
    // A duration is a number with a unit, and fractions work: 1.5d is 1.5 x 1440 = 2160 minutes,
    // the same as 36h. A bare 7 has no unit and yields no time. The 90m case must stay last,
    // because the checks after the loop use the window it leaves open.
    for (const Case& c :
         {Case{"7d", 10080}, Case{"1.5d", 2160}, Case{"36h", 2160}, Case{"7", 0}, Case{"", 0}, Case{"90m", 90}}) {
        // Drops the window and the configuration of the previous case. Otherwise a duration that
        // opens nothing would be measured by the window left over from the case before.
        Progress().mini_event_time.clear();
        DBHelper::ReplaceItems<DBMiniEventConfig>({});
        AddRows<DBMiniEventConfig>(
            fmt::format(R"({{"mini_event_name_code":"mini_event_monopoly","mini_event_duration":"{}"}})", c.duration));
        SetActiveEvent(MiniEventType::Monopoly);
        const MiniEventWindow* window = Progress().mini_event_time.Find("mini_event_monopoly");
        EXPECT_EQ(window ? window->Duration().TotalMinutes() : 0, c.minutes) << c.duration;
    }
    const DateTime opened = WallClock::Now();
    EXPECT_TRUE(CheckMiniEventAvailable(MiniEventType::Monopoly));
    GetClock().Set(opened.AddMinutes(90));
    EXPECT_TRUE(CheckMiniEventAvailable(MiniEventType::Monopoly)) << "the end belongs to the window";
    // The window ends at 13:30 on 1 June, and the waiting time counts from that end, not from the
    // opening. One second before 13:30 on 4 June is too early; the full three days are enough.
    GetClock().Set(opened.AddMinutes(90).AddDays(3).AddSeconds(-1));
    EXPECT_FALSE(CheckMiniEventAvailable(MiniEventType::Monopoly));
    EXPECT_FALSE(CheckCanReopenMiniEvent(MiniEventType::Monopoly));
    GetClock().Set(opened.AddMinutes(90).AddDays(3));
    EXPECT_TRUE(CheckCanReopenMiniEvent(MiniEventType::Monopoly));
    // Zero switches reopening off instead of allowing it at once.
    SetConfig("mini_event_reopen_time_in_days", "0");
    EXPECT_FALSE(CheckCanReopenMiniEvent(MiniEventType::Monopoly)) << "an ended window never reopens";
}

TEST_F(EventQuestScoreTest, EveryRunningEventScoresItsShownQuestsOnly) {
    SetActiveEvent(MiniEventType::Monopoly);
    SetActiveEvent(MiniEventType::WhackAMole);
    // The day's login fills the lists of shown quests, which the line after next edits and the
    // scoring reads.
    ASSERT_TRUE(DBHelper::CheckDailyLoginMiniEvent(MiniEventType::Monopoly));
    ASSERT_TRUE(DBHelper::CheckDailyLoginMiniEvent(MiniEventType::WhackAMole));
    std::erase(Moles().list_showed_hard_quest, "gold2");  // swapped out, so it keeps its progress and stops scoring
    AnalyticsSpy analytics;

    // One call serves both events. It reaches two gold quests on the board and one at the moles,
    // where the hard one has been taken off the list, and leaves the ruby quest at 0.
    RecordAddDailyQuestScore(MiniEventDailyQuestType::GetGold, 30);
    RecordAddDailyQuestScore(MiniEventDailyQuestType::GetGold, 0);
    EXPECT_EQ(std::tuple(Board().GetDailyQuestPoint("gold"), Board().GetDailyQuestPoint("gold2"),
                         Moles().GetDailyQuestPoint("gold"), Moles().GetDailyQuestPoint("gold2"),
                         Moles().GetDailyQuestPoint("ruby")),
              std::tuple(30, 30, 30, 0, 0));
    // Three quests are touched by each of the two calls, which makes six entries.
    EXPECT_EQ(analytics.Events("mini_event_a_score").size(), 6u) << "also for 0 points";
    EXPECT_EQ(ToJson(analytics.Events("mini_event_a_score").back()),
              R"({"event_name":"mini_event_whackamole","quest_type":"GetGold","score":"0","current_score":"30"})");

    // 40 hours lie between the two durations: past the 36h of whack-a-mole, still within the 2d,
    // or 48 hours, of monopoly. The 5 points therefore raise 30 to 35 on one side only.
    GetClock().Advance(TimeSpan::FromHours(40));
    RecordAddDailyQuestScore(MiniEventDailyQuestType::GetGold, 5);
    EXPECT_EQ(std::tuple(Board().GetDailyQuestPoint("gold"), Moles().GetDailyQuestPoint("gold")), std::tuple(35, 30))
        << "whack-a-mole's window has closed";
}

TEST_F(EventQuestScoreTest, SeasonQuestsScoreWhileTheSeasonRunsAndAMissingConfigurationKeepsTheSave) {
    AddRows<DBSeasonEventConfig>(R"({"event_code":"sun","event_name":"Sun","start_date":"2025-06-01 00:00:00",
        "end_date":"2025-06-15 00:00:00"})");
    AddRows<DBSeasonEventDailyQuest>(R"([{"event_code":"sun","questId":"g","difficult":"easy","variable":"GetGold"},
        {"event_code":"sun","questId":"k","difficult":"hard","variable":"KillBoss"}])");
    ASSERT_TRUE(DBHelper::CheckDailyLoginSeasonEvent());
    SeasonEventData& season = *DBHelper::GetSeasonEventData();
    // A recognisable amount, used at the end to tell the player's saved data from empty data.
    season.season_event_token = 12;
    AnalyticsSpy analytics;

    // The two calls feed separate counters: the first adds to the daily quests whose variable
    // matches, the second to the season's own quests, kept by kind. The boss quest matches neither
    // and stays at 0.
    SeasonEventUtils::RecordAddDailyQuestScore(SeasonEventDailyQuestType::GetGold, 7);
    SeasonEventUtils::RecordAddQuestScore(SeasonEventQuestType::KillEnemy, 4);
    EXPECT_EQ(std::tuple(season.GetDailyQuestPoint("g"), season.GetDailyQuestPoint("k"),
                         season.GetQuestPoint(SeasonEventQuestType::KillEnemy)),
              std::tuple(7, 0, 4));
    EXPECT_EQ(ToJson(analytics.Events("season_event_daily_add_score")),
              R"([{"season":"Sun","quest_type":"GetGold","score":"7","current_score":"7"}])");

    GetClock().Set(DateTime(2025, 6, 16));
    SeasonEventUtils::RecordAddQuestScore(SeasonEventQuestType::KillEnemy, 4);
    EXPECT_EQ(season.GetQuestPoint(SeasonEventQuestType::KillEnemy), 4) << "the season has ended";

    // With no season configured, the reload hands out data with 0 tokens, while the save keeps its
    // 12. The restart proves that the empty data was not written over the player's progress, so
    // the tokens are still there when a configuration returns.
    DBHelper::ReplaceItems<DBSeasonEventConfig>({});
    SeasonEventUtils::ReloadSeasonEventData();
    EXPECT_EQ(SeasonEventUtils::GetSeasonEventUserData()->season_event_token, 0);
    SaveAndRestart();
    EXPECT_EQ(Progress().season_event_data->season_event_token, 12);
}

}  // namespace
