/*
 * Covers how an endless run chooses the map and zone of each floor and moves from one floor to the
 * next. EndlessMapPool lists the candidates and draws among them; MissionEndlessController loads
 * the drawn map, sets failures aside in m_FailedMaps and draws again, or rebuilds a saved choice
 * through PickSpecific. The choice is kept in the run's shared data, which is what a resume reads.
 * A finished round starts a timed wait and a fade, whose steps are observed through a scene that
 * writes down the hooks called on it.
 */
#include <gtest/gtest.h>

#include "data/catalogue/worlds/room_model.h"
#include "data/levels/enemy_zone_model.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "run/modes/endless/endless_map_pool.h"
#include "run/modes/endless/mission_endless_controller.h"
#include "run/run_scene_fixture.h"

namespace {

using Info = EndlessMapInfo;

// A run scene that notes the controller's hooks instead of clearing the field.
class RoundHookScene : public InGameBase {
public:
    // Each note carries the floor number at the moment of the call, which shows on which side of
    // the floor change a hook ran.
    void OntoNextRound() override { m_Hooks.push_back("onto " + std::to_string(Run().m_CurRound)); }
    void OnNextRound() override { m_Hooks.push_back("next " + std::to_string(Run().m_CurRound)); }
    void RegainControl() override { m_Hooks.push_back("regain"); }
    // Sets the ended flag and returns true on the first call alone; later calls find it set and
    // return false.
    bool DoRoomComplete(float /*timeComplete*/) override { return !std::exchange(IS_ENDED_GAME, true); }
    static GameDataManager& Run() { return GameDataManager::getInstance(); }
    std::vector<std::string> m_Hooks;
};

class EndlessRoundControllerTest : public RunSceneTest {
protected:
    EndlessRoundControllerTest() {
        // The base fixture's scene makes way for the one that takes notes. m_Scene, m_Run and the
        // manager's current scene must all name the new one, or code would reach for the destroyed
        // scene.
        m_Scene->GetNode().Destroy();
        m_Scene = m_Run = Node::Create("Run").Add<RoundHookScene>();
        Manager().m_CurrentGameBase = m_Run;
        Run().m_GameMode = GameMode::Endless;
        m_Controller = Node::Create("Endless").Add<MissionEndlessController>();
        m_Controller->m_RoomModel = MakeShared<RoomModel>();
        m_Run->m_MissionController = m_Controller;
    }
    // These flags are static and outlive the scene, so a test that stops in the middle of a fade
    // would otherwise hand them on to the next test.
    ~EndlessRoundControllerTest() override {
        InGameManager::IS_ENDLESS_PREPARE_TRANSITIONING = InGameManager::IS_ENDLESS_TRANSITIONING = false;
    }

    Ref<RoundHookScene> m_Run;
    Ref<MissionEndlessController> m_Controller;
};

TEST(EndlessMapPoolTest, HoldsStoryWorldsBelowTheLastAndTheFixedMapsOfEachKind) {
    const std::vector<Info> general = EndlessMapPool::General(3);
    // With 3 as the last world, story worlds 1 and 2 join nine fixed maps, which makes 11. With 1,
    // the nine fixed maps are left.
    ASSERT_EQ(general.size(), 11u);
    EXPECT_EQ(general[0], (Info{MissionType::StoryMode, 1}));
    EXPECT_EQ(general[1], (Info{MissionType::StoryMode, 2}));
    EXPECT_EQ(general[2], (Info{MissionType::GoldRush, 1}));
    EXPECT_EQ(general[10], (Info{MissionType::DailyChallenge, 7}));
    EXPECT_EQ(EndlessMapPool::General(1).size(), 9u) << "one story world leaves none of them";
    EXPECT_EQ(EndlessMapPool::Endless(), (std::vector<Info>{{MissionType::Endless, 1},
                                                            {MissionType::Endless, 2},
                                                            {MissionType::Endless, 3},
                                                            {MissionType::Endless, 4}}));
}

TEST(EndlessMapPoolTest, DrawsThePoolByTheRateAndLeavesOutFailedEntries) {
    const std::vector<Info> general = EndlessMapPool::General(3);
    const std::vector<Info> endless = EndlessMapPool::Endless();
    struct Case {
        int rate;
        std::vector<Info> excluded;
        std::optional<MissionType> only;  // the kind of every draw; none when nothing is left
        bool none = false;
    };
    std::vector<Info> allGeneral = general;
    std::vector<Info> everything = general;
    everything.insert(everything.end(), endless.begin(), endless.end());
    // Rate 0 draws from the general maps and rate 100 from the endless ones. When the pool that
    // the rate favours is wholly excluded, the other one serves: rate 0 without any general map
    // still yields an endless one. With both excluded there is nothing to draw.
    const Case cases[] = {
        {0, {}, std::nullopt},
        {100, {}, MissionType::Endless},
        {0, endless, std::nullopt},
        {0, allGeneral, MissionType::Endless},
        {30, everything, std::nullopt, true},
    };
    // A fixed seed gives the same draws on every run; the stream carries on from case to case.
    RandomStream random(7);
    for (const Case& c : cases) {
        for (int draw = 0; draw < 40; ++draw) {
            const Info* picked = EndlessMapPool::Pick(general, endless, c.rate, c.excluded, random);
            if (c.none) {
                // An exhausted pool is reported as a null pointer, so callers have to check before
                // reading the pick.
                EXPECT_EQ(picked, nullptr);
                continue;
            }
            ASSERT_NE(picked, nullptr);
            EXPECT_EQ(std::ranges::find(c.excluded, *picked), c.excluded.end()) << "rate " << c.rate;
            // Compares two yes-or-no answers, so a case with an empty kind demands a map that is
            // not endless.
            EXPECT_EQ(picked->mapMode == MissionType::Endless, c.only == MissionType::Endless) << "rate " << c.rate;
        }
    }
}

// A gold rush and a daily challenge map without templates, as a map missing from a device would be: each is left out
// once it fails, and the draw goes on to a map that loads.
TEST_F(EndlessRoundControllerTest, AMapThatFailsToLoadIsDrawnAgainWithoutIt) {
    m_Controller->m_MapPool = {
        {MissionType::GoldRush, 9}, {MissionType::DailyChallenge, 9}, {MissionType::StoryMode, 2}};
    // With no endless maps to turn to, the draw has to come from the three entries above.
    m_Controller->m_MapPoolEndless = {};
    ASSERT_TRUE(m_Controller->PickRandom());
    EXPECT_EQ(Run().m_EndlessMapMissionType, MissionType::StoryMode);
    EXPECT_EQ(Run().m_CurWorld, 2);
    EXPECT_EQ(m_Controller->m_ChosenMapPartType, MapPartType::Suburban);
    ASSERT_TRUE(m_Controller->m_CurrentRound);
    EXPECT_GT(m_Controller->m_RoundTime, 0);
    // How many maps have failed depends on the order of the draws: none if the story map came
    // first, up to two otherwise. The story map itself must not be among them.
    for (const Info& failed : m_Controller->m_FailedMaps) EXPECT_NE(failed.mapMode, MissionType::StoryMode);

    // With the story map gone too, every entry is tried once and no round can start.
    m_Controller->m_FailedMaps = {{MissionType::StoryMode, 2}};
    EXPECT_FALSE(m_Controller->PickRandom());
    // The story map set beforehand plus the two that fail to load: the list now covers the whole
    // pool.
    EXPECT_EQ(m_Controller->m_FailedMaps.size(), 3u);
}

// An endless map whose one zone could not be read has no boss wave, so its floor could never end: it is left out as a
// map that does not load, and the floor plays a map that can.
TEST_F(EndlessRoundControllerTest, AMapWhoseZoneCouldNotBeReadIsDrawnAgainWithoutIt) {
    // Registers a map that does load, with a valid act number and map type, but whose single zone
    // entry is a plain string instead of zone data.
    Templates::Register("LevelDesign/Level/Event/Endless/Endless9", [](Node& root) {
        auto record = MakeShared<RoomModel>();
        record->ParseData(R"({"act_number": 9, "map_type": "Bridge", "ListZoneData": ["not a zone"]})");
        root.Add<MissionStoryModeController>().m_RoomModel = record;
    });
    m_Controller->m_MapPool = {{MissionType::Endless, 3}};
    m_Controller->m_MapPoolEndless = {{MissionType::Endless, 9}};
    // One floor might happen to draw the good map straight away; twelve floors give the broken one
    // many chances to come up.
    for (int floor = 0; floor < 12; ++floor) {
        ASSERT_TRUE(m_Controller->PickRandom());
        EXPECT_EQ(Run().m_CurWorld, 3) << "floor " << floor;
        ASSERT_TRUE(m_Controller->m_CurrentRoundData);
        EXPECT_TRUE(m_Controller->m_CurrentRoundData->m_BossWaveData) << "floor " << floor;
    }

    // A resumed run on it cannot go on.
    Run().m_EndlessMapMissionType = MissionType::Endless;
    // PickSpecific is bound to the saved map and has no other to fall back on, so it returns false
    // where PickRandom would draw again.
    Run().m_CurWorld = 9;
    Run().m_ChosenRoundNumEndless = 0;
    EXPECT_FALSE(m_Controller->PickSpecific());
}

TEST_F(EndlessRoundControllerTest, TheFirstSixFloorsPlayTheFirstZoneAndLaterFloorsAnyZone) {
    m_Controller->m_MapPool = {{MissionType::StoryMode, 1}};
    m_Controller->m_MapPoolEndless = {};
    std::set<int> early, late;
    for (int draw = 0; draw < 30; ++draw) {
        // The remainder keeps the floor within 0 to 5, the first six; the later draws below use
        // floors 6 to 35.
        m_Controller->currentRound = draw % 6;
        ASSERT_TRUE(m_Controller->PickRandom());
        early.insert(m_Controller->chosenRoundNum);
        m_Controller->currentRound = 6 + draw;
        ASSERT_TRUE(m_Controller->PickRandom());
        late.insert(m_Controller->chosenRoundNum);
        // The zone is also written to the run's data, where PickSpecific finds it on a resume.
        EXPECT_EQ(Run().m_ChosenRoundNumEndless, m_Controller->chosenRoundNum);
    }
    EXPECT_EQ(early, std::set<int>{0});
    // Thirty late draws make it very unlikely that an even draw would miss one of the three zones.
    EXPECT_EQ(late, (std::set<int>{0, 1, 2})) << "the first world has three zones";
}

TEST_F(EndlessRoundControllerTest, AResumeRebuildsTheSavedMapAndZone) {
    Run().m_EndlessMapMissionType = MissionType::Endless;
    Run().m_CurWorld = 3;
    Run().m_ChosenRoundNumEndless = 1;
    // Map kind, world and zone number are all that is set for the resume; the map part and the
    // zone are worked out from them.
    ASSERT_TRUE(m_Controller->PickSpecific());
    EXPECT_EQ(m_Controller->m_ChosenMapPartType, MapPartType::Bridge);
    EXPECT_EQ(m_Controller->chosenRoundNum, 1);

    Run().m_ChosenRoundNumEndless = 9;
    ASSERT_TRUE(m_Controller->PickSpecific());
    // A missing zone is forgiven because the map itself still loads; the missing gold rush map
    // below is not.
    EXPECT_EQ(m_Controller->chosenRoundNum, 0) << "a zone that the record no longer has plays its first";

    Run().m_EndlessMapMissionType = MissionType::GoldRush;
    Run().m_CurWorld = 9;
    EXPECT_FALSE(m_Controller->PickSpecific());
}

TEST(EndlessResumeTest, ARoundSavedAtOrPastItsBossWaveResumesFiveSecondsBeforeIt) {
    struct Case {
        float boss;
        int time;
        float resumed;
    };
    // A boss at 45.7 and a save at 50 resume at 40, five seconds earlier in whole seconds. A save
    // at 30 lies before the wave and stays as it is. A save at exactly 45 counts as reached. For a
    // boss at 3, five seconds earlier would be negative, so the result is held at 0.
    for (const Case& c : {Case{45.7f, 50, 40}, Case{45.7f, 30, 30}, Case{45.0f, 45, 40}, Case{3, 10, 0}}) {
        EXPECT_EQ(MissionEndlessController::ResumeTime(c.boss, c.time), c.resumed) << c.boss << " " << c.time;
    }
}

TEST_F(EndlessRoundControllerTest, ABossWaveLeadsAfterThreeSecondsIntoAFadeThatRaisesTheFloorInTheDark) {
    m_Controller->m_MapPool = {{MissionType::StoryMode, 1}};
    m_Controller->m_MapPoolEndless = {};
    ASSERT_TRUE(m_Controller->PickRandom());
    m_Controller->StartLevel(0);
    m_Run->SetTimer(100.4f);

    m_Controller->OnRoundFinish();
    EXPECT_TRUE(InGameManager::IS_ENDLESS_PREPARE_TRANSITIONING);
    // 2.9 s and then 0.2 s more put the checks on either side of the three-second wait.
    RunSeconds(2.9f);
    EXPECT_FALSE(InGameManager::IS_ENDLESS_TRANSITIONING);
    RunSeconds(0.2f);
    EXPECT_TRUE(InGameManager::IS_ENDLESS_TRANSITIONING);
    // The fade has begun, but the scene hears nothing until the screen is dark.
    EXPECT_TRUE(m_Run->m_Hooks.empty());
    RunSeconds(2.0f);
    // The floor rises between the two hooks: OntoNextRound still sees floor 0, OnNextRound already
    // sees floor 1.
    EXPECT_EQ(m_Run->m_Hooks, (std::vector<std::string>{"onto 0", "next 1"}));
    EXPECT_EQ(m_Controller->currentRound, 1);
    RunSeconds(1.7f);
    // Control comes back last, about 6.8 s after the round was finished, and by then both flags
    // are down.
    EXPECT_EQ(m_Run->m_Hooks.back(), "regain");
    EXPECT_FALSE(InGameManager::IS_ENDLESS_PREPARE_TRANSITIONING || InGameManager::IS_ENDLESS_TRANSITIONING);
    // The new floor's start is stored in whole seconds: 100.4 becomes 100.
    EXPECT_EQ(Run().m_TimeStartRoundEndless, 100);
}

TEST_F(EndlessRoundControllerTest, ASkipDuringTheWaitWaitsAgainAndARunEndedMidFadeKeepsItsFloor) {
    m_Controller->m_MapPool = {{MissionType::StoryMode, 1}};
    m_Controller->m_MapPoolEndless = {};
    ASSERT_TRUE(m_Controller->PickRandom());
    m_Controller->StartLevel(0);

    m_Controller->OnRoundFinish();
    RunSeconds(2);
    m_Controller->SkipToNextRound();
    // 4.5 s after the finish but 2.5 s after the skip, so the first wait, had it gone on, would
    // already have started the fade.
    RunSeconds(2.5f);
    EXPECT_FALSE(InGameManager::IS_ENDLESS_TRANSITIONING) << "the skip began a new 3 s wait";
    // Long enough for the whole change of floor. A first wait still running beside the second
    // would have raised the floor to 2.
    RunSeconds(6);
    EXPECT_EQ(m_Controller->currentRound, 1) << "one floor for one finished round";

    m_Controller->OnRoundFinish();
    // Past the wait and about one second into the fade, before the floor is raised.
    RunSeconds(4);
    ASSERT_TRUE(InGameManager::IS_ENDLESS_TRANSITIONING);
    // Marks the run as ended, and StopMission then halts the controller; the 5 s that follow would
    // have been enough for the fade to finish.
    m_Run->DoRoomComplete(0);
    m_Controller->StopMission();
    RunSeconds(5);
    EXPECT_EQ(m_Controller->currentRound, 1);
    // The three notes are those of the first change of floor: onto, next and regain.
    EXPECT_TRUE(m_Run->m_Hooks.size() == 3u) << "the killed fade called nothing more";
}

}  // namespace
