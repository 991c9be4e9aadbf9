/*
 * Checks what the end of a run writes to the save for story worlds, daily modes, defense events,
 * endless runs and challenges. Each test hands a result to one of the Finish functions and then
 * reads the counters, best scores and offer triggers from Progress() or UserData. Results pile up
 * within a test, so the order of the runs matters wherever a streak or a best score is expected.
 * Some tests also look at what leaves the save: queued backend tasks and analytics events.
 */
#include "rules/runs/run_results.h"

#include "data/catalogue/worlds/room_model.h"
#include "data/challenge/challenge_mode.h"
#include "data/enums/game_mode.h"
#include "data/enums/time_mode.h"
#include "data/save/user_data.h"
#include "engine/reflect/json.h"
#include "rules/field/state/run_launch.h"
#include "rules/runs/daily_event_utils.h"
#include "support/analytics_spy.h"
#include "support/rules_test.h"

namespace {

using namespace OfflineLogic;

class RunResultsTest : public RulesTest {
protected:
    static Shared<OfferData> Gold(int gold) {
        return ShareCopy(Offer([&](OfferData& offer) { offer.gold = gold; }));
    }
    static RoomModel Mission(int world, TimeMode mode = TimeMode::Minutes8) {
        return {.m_WorldID = world, .m_TimeMode = mode};
    }
    std::string Triggers() { return ToJson(Progress().limited_offer_data->trigger_limited_offer); }
};

TEST_F(RunResultsTest, AStoryMissionRecordsItsTimeUpToItsLength) {
    struct Case {
        TimeMode mode;
        bool won;
        float time;
        int recorded;
    };
    int world = 0;
    // An 8 minute world is 480 seconds long. A win records the full length even at 300, a loss
    // records its own time but no more than the length, and TimeMode::Other has no such cap, so
    // 700.9 is cut to 700.
    for (const Case& c : {Case{TimeMode::Minutes8, true, 300, 480}, Case{TimeMode::Minutes8, false, 500, 480},
                          Case{TimeMode::Minutes8, false, 300, 300}, Case{TimeMode::Other, false, 700.9f, 700}}) {
        // A world of its own each time, so that the best time is this run's.
        ++world;
        // The comma puts both steps under the if. The cases run in worlds 1, 2, 2 and 2, with a
        // restart before the third and the fourth, since the 480 from the second case would
        // otherwise hide the 300 expected next.
        if (world == 3) world = 2, Restart();
        const auto answer = FinishWorld(c.won, Mission(world, c.mode), c.time, Gold(5));
        EXPECT_EQ(std::tuple(answer.success, answer.error_code), std::tuple(1, 0));
        EXPECT_EQ(answer.data->gold, 5);
        EXPECT_EQ(UserData::GetWorldLevelComplete(world), c.recorded) << EnumName(c.mode) << " " << c.time;
    }
}

TEST_F(RunResultsTest, AWinAfterLossesTurnsTheStreaks) {
    const int64_t gold = Game()->gold;
    for (int i = 0; i < 3; ++i) FinishWorld(false, Mission(2), 10, Gold(1));
    EXPECT_EQ(std::tuple(Progress().count_seri_lose, Progress().GetLoseCountByChap(2)), std::tuple(3, 3));
    FinishWorld(true, Mission(2), 10, Gold(1));
    EXPECT_EQ(std::tuple(Progress().count_seri_lose, Progress().count_seri_win, Progress().GetLoseCountByChap(2)),
              std::tuple(0, 1, 0));
    // Lost runs pay their reward too: three losses and one win at 1 gold make 4.
    EXPECT_EQ(Game()->gold, gold + 4);
    const auto& count = *Progress().GetGamePlayCount(GameMode::StoryMode, 2);
    EXPECT_EQ(std::tuple(count.m_WinCount, count.m_LoseCount), std::tuple(1, 3));
    EXPECT_EQ(std::tuple(Progress().win_count, Progress().game_over_count), std::tuple(1, 3));
    // Lose and Win hold the world, 2, and not a count, while LoseSeri and WinSeri hold the length
    // of the streak. EarnGold is the last run's 1 and not the sum of 4. The win leaves the losing
    // entries in place.
    EXPECT_EQ(Triggers(), R"({"Lose":"2","LoseSeri":"3","EarnGold":"1","Win":"2","WinSeri":"1"})");
}

TEST_F(RunResultsTest, OnlyTheBestWorldFinishesAChapter) {
    auto& triggers = Progress().limited_offer_data->trigger_limited_offer;
    FinishWorld(true, Mission(1), 100, Gold(1));
    EXPECT_EQ(triggers.GetOr("FinishChap"), "1");
    EXPECT_EQ(UserData::GetBestWorld(), 2);
    // Emptied so that the last check sees what the second win adds. Best world is already 2, so
    // winning world 1 again finishes no chapter.
    triggers.clear();
    FinishWorld(true, Mission(1), 100, Gold(1));
    EXPECT_FALSE(triggers.contains("FinishChap"));
}

TEST_F(RunResultsTest, AWorldWithoutAStoryRowRecordsNoTime) {
    const auto answer = FinishWorld(true, Mission(9), 300, Gold(2));
    // The missing row is no error for the caller: the run succeeds, but neither its time nor a
    // story play is counted.
    EXPECT_EQ(answer.success, 1);
    EXPECT_EQ(UserData::GetWorldLevelComplete(9), 0);
    EXPECT_EQ(UserData::GetPlayStoryModeCount(), 0);
}

TEST_F(RunResultsTest, TheDailyChallengeKeepsTheLastRunsRounds) {
    auto answer = FinishDailyChallenge(false, Mission(1), 2, Gold(3));
    EXPECT_EQ(std::tuple(answer.success, bool(answer.data)), std::tuple(1, false));
    EXPECT_EQ(Progress().daily_challenge_data->roundCleared, 2);
    // A win stores 3 rounds although 1 is passed in. The loss after it stores 1, so the field
    // follows the latest run and is not a best score.
    FinishDailyChallenge(true, Mission(1), 1, Gold(3));
    EXPECT_EQ(std::tuple(Progress().daily_challenge_data->roundCleared, Progress().daily_challenge_cleared),
              std::tuple(3, 1));
    FinishDailyChallenge(false, Mission(1), 1, Gold(3));
    EXPECT_EQ(Progress().daily_challenge_data->roundCleared, 1);
}

TEST_F(RunResultsTest, ADefenseEventCountsWinsAndStarsByDifficulty) {
    RunLaunch run{.m_GameplayType = PlayType::Defense};
    run.m_EventDifficult = EventDifficult::Hard;
    FinishEvent(true, Mission(2), Gold(1), false, run);
    run.m_EventDifficult = EventDifficult::Easy;
    FinishEvent(true, Mission(2), Gold(1), true, run);
    // A lost run adds no win and no stars even with the stars flag set, but it does count as a
    // play at the player's level, which makes 3.
    FinishEvent(false, Mission(2), Gold(1), true, run);
    const SeasonEventData& season = *Progress().season_event_data;
    EXPECT_EQ(std::tuple(season.hard_defense_play_count, season.hard_3_stars, season.easy_defense_win_count,
                         season.easy_3_stars, season.normal_defense_win_count),
              std::tuple(1, 0, 1, 1, 0));
    EXPECT_EQ(Progress().GetPlayCountByLevel(Game()->level), 3);
}

TEST_F(RunResultsTest, TheEndlessBestIsOnlyBeaten) {
    struct Case {
        int floor;
        float time;
        int bestFloor;
        float bestTime;
    };
    // The cases share one save, so each is measured against the best so far. Floor decides first
    // and time breaks a tie: 500 seconds on floor 3 lose to floor 4, 120 beat 100 on the same
    // floor, and floor 5 wins with just 10.
    for (const Case& c :
         {Case{4, 100, 4, 100}, Case{3, 500, 4, 100}, Case{4, 90, 4, 100}, Case{4, 120, 4, 120}, Case{5, 10, 5, 10}}) {
        const auto answer = FinishEndless(c.floor, c.time, Gold(1));
        EXPECT_EQ(answer.success, 1);
        const auto& best = Progress().endless_data->local_high_score;
        EXPECT_EQ(std::tuple(best.floor, best.time_play), std::tuple(c.bestFloor, c.bestTime))
            << c.floor << " " << c.time;
    }
    // The worse runs are sent all the same.
    EXPECT_EQ(Sql("select group_concat(data, ' ') from (select data from DBUpdateTask "
                  "where name_code = 'task_create_endless_match' order by id)"),
              R"({"floor":4,"time_play":100} {"floor":3,"time_play":500} {"floor":4,"time_play":90} )"
              R"({"floor":4,"time_play":120} {"floor":5,"time_play":10})");
}

TEST_F(RunResultsTest, ADailyModeReportsHowTheRunStarted) {
    AnalyticsSpy analytics;
    // Reported below as start_count "1"; the event carries its numbers as strings.
    Progress().gold_mine_play_time = 1;
    const RunLaunch run{.m_CurWorld = 3, .m_DailyRunType = DailyEventRunType::Free};
    const auto answer = FinishGoldRush(true, Gold(7), run);
    EXPECT_EQ(answer.data->gold, 7);
    EXPECT_EQ(Progress().GetGamePlayCount(GameMode::GoldRush, 3)->m_WinCount, 1);
    ASSERT_EQ(analytics.Events("daily_event_end").size(), 1u);
    EXPECT_EQ(ToJson(analytics.Events("daily_event_end")[0]),
              R"({"event_type":"GoldRush","start_by":"Free","start_count":"1","max_count":"5",)"
              R"("total_start_count":"1","complete_type":"win"})");
    FinishBossRaid(false, Gold(1), run);
    EXPECT_EQ(Progress().GetGamePlayCount(GameMode::BossRaid, 3)->m_LoseCount, 1);

    DailyEventUtils::LogTrackStartEvent(GameMode::BossRaid, "Ad", 2, 3, 2);
    EXPECT_EQ(
        ToJson(analytics.Events("daily_event_start")),
        R"([{"event_type":"BossRaid","start_by":"Ad","start_count":"2","max_count":"3","total_start_count":"2"}])");
}

TEST_F(RunResultsTest, AChallengeStoresItsResultAndGrantsNothing) {
    const int64_t gold = Game()->gold;
    const auto answer = FinishChallenge(true, {.m_ChapNumber = 2, .m_MissionNumber = 4});
    // Success comes without data, so a caller must not read a reward from the answer.
    EXPECT_EQ(std::tuple(answer.success, bool(answer.data)), std::tuple(1, false));
    EXPECT_EQ(Progress().GetChallengeMission(2, 4)->m_IsComplete, 1);
    EXPECT_EQ(UserData::GetPlayChallengeModeCount(), 1);
    EXPECT_EQ(Game()->gold, gold);
}

}  // namespace
