/*
 * Drives ModeLaunchers::Launch for each way into a run and checks what a start leaves behind in
 * the run state, the save and the play counters. Every test starts from the fixture's story mode
 * and world 0, sets its own stamina, launches, and then reads back world, mode, stamina and
 * counts. Refused starts are checked as closely as accepted ones, since they must leave the
 * stamina and the counts alone. Several tests launch more than once, so what one launch leaves
 * over is the starting point of the next.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/catalogue/worlds/db_world_config.h"
#include "data/challenge/challenge_mode.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "data/save/user_data.h"
#include "home/launchers/mode_launchers.h"
#include "platform/device.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// A new player in world 1 with the shipped tables; each test sets the stamina it needs.
class ModeLaunchersTest : public WithUi<ShippedDataTest> {
protected:
    ModeLaunchersTest() {
        CreatePlayer();
        Run().m_GameMode = GameMode::StoryMode;
        // No launch in these tests picks world 0, so finding it afterwards means that no run was
        // set up.
        Run().m_CurWorld = 0;
    }

    static DBGameData& Save() { return *DBHelper::GetGameData(); }
    static DBUserProperty& Progress() { return *Save().data; }
    static GameDataManager& Run() { return GameDataManager::getInstance(); }
    static int PlaysOf(GameMode mode, int world) { return Progress().GetGamePlayCount(mode, world)->m_PlayCount; }
    // Changes only the amount. Whether stamina is counted or unlimited is its type, which the
    // unlimited test sets for itself.
    static void SetStamina(int value) { Save().stamina->value = value; }
};

TEST_F(ModeLaunchersTest, ADailyChallengeRefusedForStaminaKeepsTheDaysPlayAndAnOpenedOneUsesIt) {
    DailyChallengeData& day = *Progress().GetDailyChallengeData();
    day.ResetData();
    // One less than the start costs: further down, 5 is enough and goes to 0.
    SetStamina(4);
    ModeLaunchers::Launch(ModeLauncher::DailyChallenge);
    EXPECT_EQ(Progress().daily_challenge_play_time, 0) << "a refused start uses up none of the day's plays";
    EXPECT_EQ(Save().stamina->value, 4);
    EXPECT_EQ(Run().m_CurWorld, 0);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("PopupStamina"));

    SetStamina(5);
    ModeLaunchers::Launch(ModeLauncher::DailyChallenge);
    EXPECT_EQ(Progress().daily_challenge_play_time, 1);
    EXPECT_EQ(Save().stamina->value, 0);
    EXPECT_EQ(Run().m_GameMode, GameMode::DailyChallenge);
    // The day is a reference into the save, so these lines compare the run with the roll as it
    // stands after the launch.
    EXPECT_EQ(Run().m_CurWorld, day.challenge_map);
    EXPECT_EQ(Run().m_DailyChallengeAdvantage, day.advantage);
    EXPECT_EQ(Run().m_DailyChallengeDisadvantage, day.disadvantage);
    EXPECT_EQ(Progress().play_daily_challenge_count, 1);
    EXPECT_EQ(PlaysOf(GameMode::DailyChallenge, day.challenge_map), 1);
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_click_play_count", 0), 1);
}

TEST_F(ModeLaunchersTest, ABrokenDayIsRolledAgainBeforeAnyStaminaIsSpent) {
    SetStamina(20);
    DailyChallengeData& day = *Progress().GetDailyChallengeData();
    // A day without an advantage does not pass Validate. With 20 stamina at hand, the broken roll
    // is all that keeps the run from starting.
    day.advantage = DailyChallengeAdvantage::None;
    ModeLaunchers::Launch(ModeLauncher::DailyChallenge);
    EXPECT_EQ(Save().stamina->value, 20);
    EXPECT_EQ(Progress().daily_challenge_play_time, 0);
    EXPECT_EQ(Run().m_CurWorld, 0) << "no run starts on the new roll";
    EXPECT_TRUE(Progress().GetDailyChallengeData()->Validate());
}

TEST_F(ModeLaunchersTest, AStoryStartSpendsOnceAndCountsTheWorldAndAShortOneChangesNothing) {
    SetStamina(5);
    ModeLaunchers::Launch(ModeLauncher::Story);
    EXPECT_EQ(Save().stamina->value, 0);
    EXPECT_EQ(Run().m_GameMode, GameMode::StoryMode);
    EXPECT_EQ(Run().m_CurWorld, 1);
    EXPECT_EQ(Progress().play_story_mode_count, 1);
    EXPECT_EQ(PlaysOf(GameMode::StoryMode, 1), 1);

    // The first start left world 1 here and no stamina. Without this reset, a refused start would
    // look the same as one that set world 1 again.
    Run().m_CurWorld = 0;
    ModeLaunchers::Launch(ModeLauncher::Story);
    EXPECT_EQ(Run().m_CurWorld, 0);
    EXPECT_EQ(Progress().play_story_mode_count, 1);
}

TEST_F(ModeLaunchersTest, FreeModesSpendNothingAndModesWithoutASceneYetSpendAndCountNothing) {
    SetStamina(20);
    std::set<int> worlds;
    // The world varies from start to start, so many starts are needed to see them all. If the
    // three are equally likely, the chance that 30 starts miss one is about 3 × (2/3)^30, or 1 in
    // 64,000.
    for (int start = 0; start < 30; ++start) {
        ModeLaunchers::Launch(ModeLauncher::GoldRush);
        worlds.insert(Run().m_CurWorld);
    }
    EXPECT_EQ(worlds, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(Progress().play_gold_rush_mode_count, 30);
    EXPECT_EQ(Save().stamina->value, 20);

    ModeLaunchers::Launch(ModeLauncher::BossRaid);
    EXPECT_EQ(Run().m_GameMode, GameMode::BossRaid);
    EXPECT_EQ(Run().m_CurWorld, 1);
    EXPECT_EQ(Save().stamina->value, 20) << "a boss raid is paid from the day's plays, not stamina";
    EXPECT_EQ(Progress().play_boss_raid_mode_count, 1);

    ModeLaunchers::Launch(ModeLauncher::Endless);
    EXPECT_EQ(Run().m_GameMode, GameMode::Endless);
    EXPECT_EQ(Save().stamina->value, 10) << "an endless run costs its configured stamina";
    EXPECT_EQ(Progress().play_endless_count, 1);
    EXPECT_EQ(Progress().GetGamePlayCountEndless()->m_PlayCount, 1);
}

TEST_F(ModeLaunchersTest, AChallengeNeedsTheNetworkAndAnUnknownOneDoesNothing) {
    // Index, world and number all differ, so a launcher that mixed them up would fail the checks
    // below.
    AddRows<DBChallengeMode>(R"({"index": 7, "world": 2, "number": 3})");
    Services::Get<Device>().m_IsOnline = false;
    ModeLaunchers::Launch(ModeLauncher::Challenge, 7);
    EXPECT_EQ(Run().m_CurWorld, 0);
    RunSeconds(0.2f);
    EXPECT_TRUE(IsShown("Toast"));
    Services::Get<Device>().m_IsOnline = true;
    // Online again, so it is the index without a row that stops this start, not the network.
    ModeLaunchers::Launch(ModeLauncher::Challenge, 99);
    EXPECT_EQ(Run().m_CurWorld, 0);
    ModeLaunchers::Launch(ModeLauncher::Challenge, 7);
    EXPECT_EQ(Run().m_GameMode, GameMode::Challenge);
    EXPECT_EQ(Run().m_CurWorld, 2);
    EXPECT_EQ(Run().m_CurrentChallengeModel->m_MissionNumber, 3);
    EXPECT_EQ(PlaysOf(GameMode::Challenge, 2), 1);
}

TEST_F(ModeLaunchersTest, AnEventEndlessStartPlaysTheWorldOfItsDifficultyEvenWithNoStaminaLeftWhileItIsUnlimited) {
    AddRows<DBWorldConfig>(R"([{"index": 444, "type": "event_endless"}, {"index": 445, "type": "event_endless"},
                               {"index": 446, "type": "event_endless"}])");
    Save().stamina->type = DBStamina::kUnlimited;
    SetStamina(0);
    // 0 and 1 lead to 444 and 445, 446 is itself the index of an event world and is used as it
    // stands, and 7 is neither and falls back to 444.
    for (const auto& [given, world] : {std::pair(0, 444), std::pair(1, 445), std::pair(446, 446), std::pair(7, 444)}) {
        Run().m_CurWorld = 0;
        ModeLaunchers::Launch(ModeLauncher::EventEndless, given);
        EXPECT_EQ(Run().m_GameMode, GameMode::EndlessEvent) << given;
        EXPECT_EQ(Run().m_CurWorld, world) << given;
    }
    EXPECT_EQ(GamePlayerPrefs::GetInt("pref_click_play_count", 0), 0) << "event starts are not counted";
}

}  // namespace
