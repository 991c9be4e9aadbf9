/*
 * Checks the texts and parameters that a run's reports are built from, then the log calls that
 * send them. Most tests start from the facts of StoryRun, alter a few fields and compare the
 * result of RunSnapshot or RunReports, which needs no services. The RunLogTest fixture adds a
 * player and records events at two points, when they are handed to the game's listener and when
 * they reach the analytics file; the difference between the two lists is what the filter held
 * back.
 */
#include "analytics/log/run_log.h"
#include "analytics/run/run_analytics.h"
#include "analytics/run/run_reports.h"
#include "analytics/run/run_snapshot.h"
#include "data/catalogue/worlds/room_model.h"
#include "foundation/constants.h"
#include "foundation/log/game_log_listeners.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/profiler/my_mini_profiler.h"
#include "platform/analytics_service.h"
#include "support/data_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A run a quarter through, 120 of 480 seconds, in the third of its four rounds, as currentRound
// counts from 0. Gear slots 2 and 5 stay empty so that the lists have gaps both in the middle and
// at the end.
RunFacts StoryRun() {
    RunFacts run;
    run.world = 2;
    run.runId = "run-7";
    run.runLevel = 5;
    run.hero = {"Hero_Knight", 12};
    run.timer = 120;
    run.totalMapTime = 480;
    run.roundCount = 4;
    run.currentRound = 2;
    run.bossFightTimes = {31.5f, 40};
    run.equipment[0] = RunFacts::Item{"Sword_1", 3, 2};
    run.equipment[1] = RunFacts::Item{"Armor_1", 1, 1};
    run.equipment[3] = RunFacts::Item{"Gloves_1", 2, 0};
    run.equipment[4] = RunFacts::Item{"Belt_1", 4, 3};
    run.activePerks = {{"Fireball", 2}, {"Orbit", 1}, {"Laser", 3}};
    run.passivePerks = {{"Armor", 1}};
    run.statStart = {100, 10, 1.5f, 0, 5, 0.1f};
    run.statMax = {150, 12, 1.5f, 0.2f, 5, 0.1f};
    run.statEnd = {120, 20, 2, 0.2f, 6, 0.25f};
    run.playCount = {3, 1, 2};
    return run;
}

TEST(RunSnapshot, ListsSixSlotsOfPerksAndGearWithNullForTheEmptyOnes) {
    RunFacts run = StoryRun();
    EventParams snapshot = RunSnapshot::MatchStart(run);
    EXPECT_EQ(snapshot.at("perk_active"), "Fireball | Orbit | Laser | null | null | null");
    EXPECT_EQ(snapshot.at("perk_active_level"), "2 | 1 | 3 | null | null | null");
    EXPECT_EQ(snapshot.at("equip"), "Sword_1 | Armor_1 | null | Gloves_1 | Belt_1 | null");
    // The rarity is the last field of an item and the level the one before it, so the sword {3, 2}
    // gives 2 here.
    EXPECT_EQ(snapshot.at("equip_rarity"), "2 | 1 | null | 0 | 3 | null");
    EXPECT_EQ(snapshot.at("run_info"), "25 | start | StoryMode | 2 | Hero_Knight | 12 | 0 | 5 | Normal");
    EXPECT_EQ(snapshot.at("stat_start"), "100 | 10 | 1.5 | 0 | 5 | 0.1");
    // Makes eight active perks, of which the list takes the first six.
    for (int i = 0; i < 5; ++i) run.activePerks.push_back({"Extra", 1});
    EXPECT_EQ(RunSnapshot::MatchStart(run).at("perk_active"), "Fireball | Orbit | Laser | Extra | Extra | Extra");
}

TEST(RunSnapshot, BossListsHaveOneEntryPerRound) {
    RunFacts run = StoryRun();
    // Rounds already fought show 0 and rounds to come show 100. The current round, index 2, also
    // shows 100 until its boss appears.
    EXPECT_EQ(RunSnapshot::Join(RunSnapshot::BossHpList(run)), "0 | 0 | 100 | 100");
    EXPECT_EQ(RunSnapshot::Join(RunSnapshot::BossTimeList(run)), "31.5 | 40 | 0 | 0");
    run.bossFight = true;
    run.bossHp = 250;
    run.bossFullHp = 1000;
    run.secondsSinceBossAppeared = 12.25f;
    // The boss on the field is shown as a percentage of its full health: 250 of 1000 is 25.
    EXPECT_EQ(RunSnapshot::Join(RunSnapshot::BossHpList(run)), "0 | 0 | 25 | 100");
    EXPECT_EQ(RunSnapshot::Join(RunSnapshot::BossTimeList(run)), "31.5 | 40 | 12.25 | 0");
    run.bossFullHp = 0;
    EXPECT_EQ(RunSnapshot::BossHpList(run)[2], "0") << "no division by an unknown health";

    RunFacts raid = StoryRun();
    raid.mode = GameMode::BossRaid;
    raid.isBossRaidController = true;
    raid.roundCount = 0;
    EXPECT_EQ(RunSnapshot::Progress(raid), 0);
    EXPECT_THAT(RunSnapshot::BossHpList(raid), IsEmpty());
    // A boss raid without its controller is refused with an exception instead of being reported
    // with made-up rounds.
    raid.isBossRaidController = false;
    EXPECT_THROW(RunSnapshot::MatchStart(raid), std::runtime_error);
}

TEST(RunSnapshot, ProgressAndMinutesGuardTheirDivisions) {
    RunFacts run = StoryRun();
    // With no total time there is nothing to divide by, so the progress has to read 0.
    run.totalMapTime = 0;
    EXPECT_THAT(RunSnapshot::MatchStart(run).at("run_info"), testing::StartsWith("0 | start"));
    EXPECT_EQ(RunSnapshot::LastChapterRun(run), std::optional<std::string>("2 | 0.00 | 0.00 | 5"));
    // Half minutes go to the even neighbour: 1.5 and 2.5 both become 2, and 3.5 becomes 4.
    // Rounding halves up would turn 150 seconds into 3.
    for (const auto& [seconds, minute] : std::vector<std::pair<float, int>>{{90, 2}, {150, 2}, {210, 4}}) {
        run.timer = seconds;
        EXPECT_EQ(RunSnapshot::RunProcess(run).Entries().back().second.Text(), std::to_string(minute)) << seconds;
    }
    RunFacts raid = StoryRun();
    raid.mode = GameMode::BossRaid;
    raid.isBossRaidController = true;
    raid.roundCount = 5;
    // Round 3 of 5 is expected as 0.00 and round 5 of 5 as 100.00, so this text does not show a
    // raid's progress in fractions.
    raid.currentRound = 3;
    EXPECT_EQ(RunSnapshot::BossRaidLastChapterRun(raid), std::optional<std::string>("2 | 0.00 | 0.00 | 5"));
    raid.currentRound = 5;
    EXPECT_EQ(RunSnapshot::BossRaidLastChapterRun(raid), std::optional<std::string>("2 | 100.00 | 0.00 | 5"));
    raid.roundCount = 0;
    EXPECT_FALSE(RunSnapshot::BossRaidLastChapterRun(raid)) << "an empty raid leaves the property alone";
}

TEST(RunSnapshot, TheEndCountsTheResultInTheTextOnly) {
    const RunFacts run = StoryRun();
    // The stored counts are 3, 1 and 2. Result 0, a win, raises the second to 2; result 1, a loss,
    // raises the third to 3; a quit raises neither. The first number stays 3 throughout, and the
    // facts themselves are const, so counting the result again for another report does no harm.
    EXPECT_EQ(RunSnapshot::MatchEnd(run, 0).at("game_play_count"), "3 | 2 | 2");
    EXPECT_EQ(RunSnapshot::MatchEnd(run, 1).at("game_play_count"), "3 | 1 | 3");
    const EventParams quit = RunSnapshot::MatchEnd(run, 7);
    EXPECT_EQ(quit.at("game_play_count"), "3 | 1 | 2");
    EXPECT_THAT(quit.at("run_info"), HasSubstr(" | quit | "));
    // The revive text has neither the state after the progress nor the difficulty at the end, so
    // its fields stand at other positions than those of a match start.
    EXPECT_EQ(RunSnapshot::ReviveData(run).at("run_info"), "25 | StoryMode | 2 | Hero_Knight | 12 | 0 | 5");
}

TEST(RunSnapshot, AnEndlessRunReportsItsTimeRoundAndParty) {
    RunFacts run = StoryRun();
    run.mode = GameMode::Endless;
    run.timer = 412.5f;
    run.currentRound = 6;
    run.party = {{"Hero_Knight", 12}, {"Hero_Archer", 5}};
    const EventParams start = RunSnapshot::EndlessMatchStart(run);
    // The start reads 0 although the timer already stands at 412.5; the end gives the real time.
    EXPECT_THAT(start.at("run_info"), testing::StartsWith("0 | start | Endless"));
    const EventParams end = RunSnapshot::EndlessMatchEnd(run, 1);
    EXPECT_THAT(end.at("run_info"), testing::StartsWith("412.5 | lose | Endless"));
    // The round is counted from 1 in this text, so currentRound 6 is written as 7.
    EXPECT_EQ(end.at("endless_run_info"), "412.5 | 7");
    EXPECT_EQ(end.at("list_hero"), "Hero_Knight-12 | Hero_Archer-5");
    // An endless run has a single boss entry, although roundCount is still 4 here.
    EXPECT_EQ(end.at("boss_hp"), "100");
    EXPECT_EQ(end.at("boss_time"), "0");
    std::vector<std::string> keys;
    for (const auto& [key, value] : end) keys.push_back(key);
    // The parameters keep the order in which they were added, and that order is part of what is
    // checked.
    EXPECT_EQ(keys.at(1), "endless_run_info");
    EXPECT_EQ(keys.back(), "game_play_count");
}

TEST(RunReports, WinAndLoseListFilledSlotsAndEveryPerk) {
    RunFacts run = StoryRun();
    run.equipment = {};
    run.equipment[0] = RunFacts::Item{"Sword_1", 3, 2};
    run.equipment[5] = RunFacts::Item{"Boots_1", 1, 0};
    run.activePerks = {{"Fireball", 2}, {"Orbit", 1}};
    const EventParams win = RunReports::Win(run);
    // Slots are numbered from 1, so index 0 becomes equip1 and index 5 equip6. An empty slot gets
    // no parameter here, while NewPlaythrough below writes null in its place.
    EXPECT_EQ(win.at("equip1"), "Sword_1 | 3 | 2");
    EXPECT_EQ(win.at("equip6"), "Boots_1 | 1 | 0");
    EXPECT_FALSE(win.contains("equip2"));
    // The numbering runs on from the active perks to the passive ones: after two active perks,
    // Armor is the third.
    EXPECT_EQ(win.at("perk3"), "Armor | 1");
    EXPECT_FALSE(win.contains("process_completed"));
    EXPECT_EQ(RunReports::NewPlaythrough(run).at("equip"), "Sword_1 | null | null | null | null | Boots_1");
    EXPECT_EQ(RunReports::NewPlaythrough(run).at("level"), "0");

    run.timeMode = TimeMode::Minutes8;
    run.timer = 240;
    // 240 of the 480 seconds in eight minutes. The length comes from the time mode, not from
    // totalMapTime: under Other, 30 seconds are also expected as 50%, which means a length of 60.
    EXPECT_EQ(RunReports::Lose(run).at("process_completed"), "50%");
    run.timeMode = TimeMode::Other;
    run.timer = 30;
    EXPECT_EQ(RunReports::Lose(run).at("process_completed"), "50%");
    EXPECT_EQ(RunReports::Lose(run).at("hp_boss"), "0_0_100_100");
}

TEST(RunReports, PerkShowsNumberTheCardsAndCarryTheProgress) {
    RunFacts raid = StoryRun();
    raid.mode = GameMode::BossRaid;
    raid.isBossRaidController = true;
    raid.roundCount = 5;
    raid.currentRound = 2;
    const EventParams shown = RunReports::PerkShow(raid, {"A", "B", "C"}, 2).AsText();
    EXPECT_EQ(shown.at("perk_3"), "C");
    EXPECT_FALSE(shown.contains("perk_4"));
    EXPECT_EQ(shown.at("reroll_count"), "2");
    // Two of five rounds, 2 * 100 / 5.
    EXPECT_EQ(shown.at("process_completed"), "40%");
}

// In an endless run another hero of the party may have taken control: the perk show names the run's own hero.
TEST(RunReports, APerkShowNamesTheRunsHeroWhoeverLeads) {
    RunFacts run = StoryRun();
    run.hero = {"Hero_Archer", 4};
    run.runHero = {"Hero_Knight", 12};
    const EventParams shown = RunReports::PerkShow(run, {"A"}, 0).AsText();
    EXPECT_EQ(shown.at("hero"), "Hero_Knight");
    EXPECT_EQ(shown.at("hero_level"), "12");
}

class RunLogTest : public DataTest {
public:
    RunLogTest() {
        TKGameLog::SetAvailable(true);
        // The listener also hears events that the filter then stops, so m_Handed can be longer
        // than Sent.
        Services::Get<GameLogListeners>().onEvent = [this](std::string_view name, const EventParams&) {
            m_Handed.emplace_back(name);
        };
    }
    // The game's listeners reach into this fixture.
    ~RunLogTest() override { EndWorld(); }

    // The event names that reached the service, in order.
    static std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const std::string& line : Services::Get<AnalyticsService>().m_File.ReadLines()) {
            const size_t start = line.find(R"("event":")");
            // The search text "event":" is 9 characters long, so the name begins at start + 9 and
            // runs to the next quote. Lines for properties lack that text and are passed over.
            if (start != std::string::npos)
                names.push_back(line.substr(start + 9, line.find('"', start + 9) - start - 9));
        }
        return names;
    }

    Shared<DBGameData> m_Save = CreatePlayer();
    std::vector<std::string> m_Handed;
};

TEST(RunMissionData, SplitsTheTrackedPerksIntoThreeParameters) {
    RunFacts run = StoryRun();
    RoomModel room;
    room.m_WorldID = 3;
    // Neither a difficulty nor an empty perk parameter is added for a story run without tracked
    // perks.
    EXPECT_EQ(TKGameLog::GetMissionData(room, run).AsText().size(), 1u) << "only the world";
    run.mode = GameMode::Event;
    run.eventDifficult = EventDifficult::Hard;
    // The 75 ids go in backwards and must come out sorted; two digits make the text order match
    // the number order. They are split 30, 30 and 15, hence 29 and 14 commas. The empty id added
    // last has to be dropped: sorted with the others it would come first, and perk1 would begin
    // with a comma.
    for (int i = 74; i >= 0; --i) run.perkTrackIds.push_back(fmt::format("p{:02}", i));
    run.perkTrackIds.emplace_back("");
    const EventParams data = TKGameLog::GetMissionData(room, run).AsText();
    EXPECT_EQ(data.at("room_diff"), "2");
    EXPECT_THAT(data.at("perk1"), testing::StartsWith("p00,p01,"));
    EXPECT_EQ(std::ranges::count(data.at("perk2"), ','), 29);
    EXPECT_THAT(data.at("perk3"), testing::EndsWith(",p74"));
    EXPECT_EQ(std::ranges::count(data.at("perk3"), ','), 14);
}

TEST_F(RunLogTest, LowFrameRatesAreReportedOnlyWhileTesting) {
    struct Case {
        int low, warning;
        std::optional<std::string> type;
    };
    // Just below both limits, at 4 and 29, nothing is reported. Five low frames or 30 warning
    // frames are enough for a report, and low takes precedence when both limits are passed, as
    // with 7 and 45.
    for (const Case& c : {Case{4, 29, {}}, Case{5, 0, "low"}, Case{0, 30, "warning"}, Case{7, 45, "low"}}) {
        const auto params = RunReports::LowFps(StoryRun(), c.low, c.warning);
        ASSERT_EQ(params.has_value(), c.type.has_value()) << c.low << " low, " << c.warning << " warning";
        if (params) EXPECT_EQ(std::optional(params->AsText().at("fps_type")), c.type);
    }
    // The names are joined without levels, active perks before passive ones.
    if (const auto low = RunReports::LowFps(StoryRun(), 9, 0))
        EXPECT_EQ(low->AsText().at("perks"), "Fireball,Orbit,Laser,Armor");
    else
        ADD_FAILURE() << "nine low frames are reported";
    MyMiniProfiler& profiler = MyMiniProfiler::getInstance();
    profiler.StartCollectData();
    profiler.m_CountLowFPS = 9;
    // With test mode off the call must return before it touches the profiler, so that the same
    // collection can still be reported by the second call.
    RunAnalytics::LogFPS(StoryRun());
    EXPECT_THAT(m_Handed, IsEmpty()) << "test mode is off";
    EXPECT_TRUE(profiler.COLLECTING) << "and the collection goes on";
    Constants::Get().TEST_MODE = true;
    RunAnalytics::LogFPS(StoryRun());
    // Switched back before the checks, because a failing ASSERT_EQ would leave the test before it
    // got here.
    Constants::Get().TEST_MODE = false;
    EXPECT_FALSE(profiler.COLLECTING);
    ASSERT_EQ(m_Handed.size(), 1u);
}

TEST_F(RunLogTest, AnEndlessRunWithoutAPartyReportsNothing) {
    RunFacts run = StoryRun();
    // The party of StoryRun is empty, which is the case under test; both the start and the end
    // must notice it.
    run.mode = GameMode::Endless;
    RunAnalytics::TrackMatchStart(run);
    RunAnalytics::TrackMatchEnd(run, 0);
    EXPECT_THAT(m_Handed, IsEmpty());
}

// The log calls of a first run, from its start to its win, in the order of a real one (first_run_log.sh plays it): the
// result screen logs the room's completion as it opens, before the scene ends the match.
TEST_F(RunLogTest, AFirstRunSendsItsEventsInOrderAndOnlyThoseTheFilterLets) {
    RunFacts run = StoryRun();
    run.world = 1;
    run.timer = 0;
    run.activePerks.clear();
    run.passivePerks.clear();
    RoomModel room;
    room.m_WorldID = 1;

    TKGameLog::LogRunStart(1);
    RunAnalytics::TrackMatchStart(run);
    // Adds no event, which is why it shows up in neither list below.
    RunAnalytics::TrackLastChapterRun(run);
    RunAnalytics::TrackPerkShow(run, TKGameLogCode::show_perk, {"Fireball", "Orbit", "Laser"}, 0);
    TKGameLog::LogEvent(TKGameLogCode::select_perk, {{"perk", "Fireball"}});
    run.timer = 60;
    TKGameLog::LogEvent(TKGameLogCode::run_process, RunSnapshot::RunProcess(run));
    // The full map time and the last round, so that the match ends as a completed one; the 0
    // passed to TrackMatchEnd is the result for a win.
    run.timer = 480;
    run.currentRound = 4;
    TKGameLog::LogRunComplete(room, true);
    RunAnalytics::TrackMatchEnd(run, 0);

    EXPECT_THAT(m_Handed, ElementsAre("run_start", "match_start", "show_perk", "select_perk", "run_process",
                                      "run_complete", "match_end"));
    // show_perk and run_process were handed over but are not let through by the filter; the other
    // five keep their order.
    EXPECT_THAT(Sent(), ElementsAre("run_start", "match_start", "select_perk", "run_complete", "match_end"));
}

}  // namespace
