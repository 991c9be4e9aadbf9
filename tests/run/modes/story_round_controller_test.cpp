/*
 * Checks how a story mission steps through its rounds, without loading the story scene. The
 * fixture swaps its base's scene for one that records completions, and tests build missions from
 * made-up rounds, start or resume them and finish rounds by hand. The outcome shows in three
 * places: the active flags of the rounds, the run's shared state and the recorded delays. The
 * mission must be built before a level is started, since its rounds come from the record.
 */
#include <gtest/gtest.h>

#include "enemies/waves/enemy_round_controller.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/modes/story_mission.h"
#include "run/run_scene_fixture.h"

namespace {

// A run scene that notes how the rounds end the room instead of ending it.
class RoomCompleteScene : public InGameBase {
public:
    bool DoRoomComplete(float timeComplete) override {
        m_CompleteDelays.push_back(timeComplete);
        return true;
    }
    // Holds one entry per completion, so comparing it with a one-element list checks both the
    // delay and that the room was completed once.
    std::vector<float> m_CompleteDelays;
};

using Round = StoryRound;

class StoryRoundControllerTest : public RunSceneTest {
protected:
    StoryRoundControllerTest() {
        // The base's scene goes first. Both m_Scene and m_Run then name the replacement, so
        // inherited helpers and the tests act on one scene.
        m_Scene->GetNode().Destroy();
        m_Scene = m_Run = Node::Create("Run").Add<RoomCompleteScene>();
        Manager().m_CurrentGameBase = m_Run;
        Run().m_GameMode = GameMode::StoryMode;
    }

    // A mission of those rounds, the run's own.
    MissionStoryModeController& MakeMission(const std::vector<Round>& rounds) {
        MissionStoryModeController& mission = MakeStoryMission(rounds);
        m_Run->m_MissionController = mission;
        return mission;
    }

    Ref<RoomCompleteScene> m_Run;
};

TEST_F(StoryRoundControllerTest, BuildsOneNamedRoundPerZoneAndAddsTheirLengthsInWholeSeconds) {
    // Cutting off fractions would give 60 + 59 + 20 = 139 and rounding halves up 141, so a total
    // of 140 tells the rounding rules apart.
    MissionStoryModeController& mission = MakeMission({{60.4f}, {59.6f}, {20.5f}});
    ASSERT_EQ(mission.RoundCount(), 3);
    EXPECT_EQ(mission.m_ListRoundEnemy[0]->GetNode().Name(), "Round_1");
    EXPECT_EQ(mission.m_ListRoundEnemy[2]->m_ZoneNumber, 3);
    EXPECT_FALSE(mission.m_MapController) << "a record without a map type builds no map";
    // 60 + 60 + 20: a half goes to the even neighbour.
    EXPECT_EQ(m_Run->GetTotalMapTime(), 140);
    EXPECT_EQ(mission.FindLastRound(), mission.m_ListRoundEnemy[2].Get()) << "all at one place: the later wins";
}

TEST_F(StoryRoundControllerTest, UnreadableLevelDataBuildsNothingAndKeepsTheRecord) {
    MissionStoryModeController& mission = Node::Create("Mission").Add<MissionStoryModeController>();
    RoomModel record;
    record.m_WorldID = 4;
    record.m_EnemyData = "{not json";
    mission.m_RoomModel = ShareCopy(record);
    // A failed read must not replace the record halfway: the world number and the raw text are
    // compared afterwards.
    EXPECT_FALSE(mission.ExtractMapData());
    EXPECT_EQ(mission.m_RoomModel->m_WorldID, 4);
    EXPECT_EQ(mission.RoundCount(), 0);
    EXPECT_EQ(mission.UpdateData(), "WARNING ! List Zone Empty !");
    EXPECT_EQ(mission.m_RoomModel->m_EnemyData, "{not json");
}

TEST_F(StoryRoundControllerTest, TheLastRoundCompletesTheRoomAfterThreeSecondsOrAtOnce) {
    struct Case {
        std::vector<Round> rounds;
        PlayType play;
        float delay;
    };
    // The delay of 3 needs both standard play and a last round that keeps its boss wave; changing
    // either one gives 0.
    for (const Case& c :
         {Case{{{10}, {10}, {10}}, PlayType::Standard, 3}, Case{{{10}, {10}, {10, true}}, PlayType::Standard, 0},
          Case{{{10}, {10}, {10}}, PlayType::Defense, 0}}) {
        Run().m_GameplayType = c.play;
        // The scene is shared by the cases, so the delay of the case before has to go.
        m_Run->m_CompleteDelays.clear();
        MissionStoryModeController& mission = MakeMission(c.rounds);
        mission.StartLevel(-2);
        EXPECT_EQ(mission.currentRound, 0) << "a negative start begins the first round";
        EXPECT_TRUE(mission.m_ListRoundEnemy[0]->IS_ACTIVE);
        // Rounds count from 0: two finishes lead from round 0 to round 2, and the third finds no
        // next round.
        mission.OnRoundFinish();
        mission.OnRoundFinish();
        EXPECT_TRUE(mission.m_ListRoundEnemy[2]->IS_ACTIVE);
        EXPECT_EQ(Run().m_CurRound, 2);
        EXPECT_TRUE(m_Run->m_CompleteDelays.empty());
        mission.OnRoundFinish();
        EXPECT_EQ(m_Run->m_CompleteDelays, std::vector<float>{c.delay});
        mission.StopMission();
        mission.GetNode().Destroy();
    }
}

TEST_F(StoryRoundControllerTest, ATrialStopsAfterItsFirstRound) {
    Run().m_GameMode = GameMode::TrialMode;
    m_Run->m_IsStartMission = true;
    MissionStoryModeController& mission = MakeMission({{10}, {10}});
    mission.StartLevel(0);
    mission.OnRoundFinish();
    EXPECT_EQ(mission.currentRound, 0);
    EXPECT_FALSE(m_Run->m_IsStartMission) << "the trial's end step has run";
    EXPECT_FALSE(mission.m_ListRoundEnemy[1]->IS_ACTIVE);
}

TEST_F(StoryRoundControllerTest, AResumeGoesOnInsideItsRoundOrFiveSecondsBeforeItsEnd) {
    MissionStoryModeController& mission = MakeMission({{60.4f}, {59.6f}, {8}});
    m_Run->SetTimer(130);
    // The clock at 130 would lie 10 s into an 8 s round, so it is set back to 120 + (8 - 5) = 123.
    mission.ContinueLevel(130, 2);
    // 120 s lie before the third round, which is only 8 s long: it resumes at 3 s.
    EXPECT_EQ(m_Run->GetTimer(), 123);
    EXPECT_TRUE(mission.m_ListRoundEnemy[2]->IS_ACTIVE);
    EXPECT_FALSE(mission.m_ListRoundEnemy[1]->IS_ACTIVE);
    EXPECT_EQ(Run().m_CurRound, 2);

    MissionStoryModeController& ended = MakeMission({{10}});
    ended.ContinueLevel(400, 1);
    EXPECT_EQ(m_Run->m_CompleteDelays, std::vector<float>{3}) << "a saved round past the end completes the room";
}

TEST_F(StoryRoundControllerTest, EachRoundTakesItsEntryOfTheWorldsScales) {
    // The lists are indexed by round from 0: round 5 is past the three boss entries but is the
    // sixth mob entry, 1.5.
    Run().hp_round_boss = {1.5f, 2, 3};
    Run().hp_round_mob = {1, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    MissionStoryModeController& mission = MakeMission({{10}});
    mission.SetRoundStatScale(5);
    EXPECT_EQ(Run().m_HPRoundScale_Boss, 1) << "a round beyond the list keeps 1";
    EXPECT_FLOAT_EQ(Run().m_HPRoundScale_Mob, 1.5f);
    mission.SetRoundStatScale(1);
    EXPECT_EQ(Run().m_HPRoundScale_Boss, 2);
}

}  // namespace
