/*
 * Plays the story scene on real mission data and checks what a player would notice: drops, clock,
 * camera, popups and the counters kept after a run. Most tests open a world, let time pass or call
 * one of the scene's hooks, and then read the scene's lists. Mode, drop tables and saved drops
 * live in the shared GameDataManager, so they are set there before the load or call that reads
 * them. A new run is held by the objective banner at first, so tests that need a moving clock,
 * camera or homing wait until it has gone.
 */
#include <gtest/gtest.h>

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/db_perk.h"
#include "data/catalogue/perks/run_levels.h"
#include "data/catalogue/talents/talents.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/challenge/challenge_mode.h"
#include "data/levels/enemy_zone_model.h"
#include "data/save/user_data.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_placement.h"
#include "enemies/waves/enemy_round_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "progression/quests/quest_counter.h"
#include "rules/field/camera/collider_detector.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"
#include "run/map/map_part.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/modes/story/scene_campaign.h"
#include "run/modes/story/scene_level_design.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/movers/homing_request_model.h"
#include "run/popups/perks/popup_new_perks.h"
#include "run/popups/popup_mission_objective.h"
#include "run/state/game_data_manager.h"
#include "support/rules_test.h"

namespace {

// The story scene as the game opens it, on the first world's shipped mission.
class StorySceneTest : public RulesTest {
protected:
    // Puts the shared state at a plain story run with the tutorial done. Clearing the mission data
    // matters because a saved run would make OpenWorld resume instead of starting anew.
    StorySceneTest() {
        UserData::SaveIsFinishTut(true);
        GameDataManager& run = Run();
        run.m_GameMode = GameMode::StoryMode;
        run.m_GameplayType = PlayType::Standard;
        run.ClearMissionData();
    }

    ~StorySceneTest() override {
        // These flags are static and outlive the scene, so a test that ends during a pause or a
        // popup would otherwise hand them on to the next one.
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
    }

    static GameDataManager& Run() { return GameDataManager::getInstance(); }

    SceneStoryMode& OpenWorld(int world) {
        // The world is saved before the load because the opening scene picks its mission by it;
        // the two frames let the load and the scene's start happen.
        UserData::SaveCurWorldID(world);
        Scenes::Load(SceneConfig::SCENE_STORY_MODE);
        RunFrames(2);
        SceneStoryMode* scene = SceneStoryMode::GetInstance();
        EXPECT_NE(scene, nullptr);
        return *scene;
    }

    // Keeps the order in which the drops were made, which lets a test tell them apart by index.
    // Empty references in the scene's list are passed over.
    static std::vector<Ref<ItemDropController>> Drops(const SceneStoryMode& scene, RewardType type) {
        std::vector<Ref<ItemDropController>> found;
        for (const Ref<ItemDropController>& drop : scene.m_ListItemDrops) {
            if (drop && drop->m_RewardData.type == type) found.push_back(drop);
        }
        return found;
    }
};

TEST_F(StorySceneTest, ARunPlacesTheHeroBuildsItsRoundsAndEnemiesCome) {
    SceneStoryMode& scene = OpenWorld(1);
    ASSERT_TRUE(scene.m_MissionController);
    MissionStoryModeController& mission = *scene.m_MissionController;
    EXPECT_EQ(mission.RoundCount(), static_cast<int>(scene.m_CurMission->m_ListZoneData.size()));
    EXPECT_GE(mission.RoundCount(), 1);
    EXPECT_TRUE(mission.m_MapController) << "the first world is played on a generated map";
    ASSERT_TRUE(scene.m_Hero);
    EXPECT_TRUE(scene.m_Hero->IS_ALIVE);
    EXPECT_EQ(Run().m_CurWorld, 1);
    EXPECT_GE(Drops(scene, RewardType::exp).size(), 15u) << "the start gems";

    scene.m_Hero->IS_IMMORTAL = true;  // a hero without its weapon would soon fall
    // The run is looked at twice, after 3 s with the banner still up and after 8 s with it gone;
    // by then more than 2 s are on the clock.
    RunSeconds(3);
    EXPECT_FALSE(scene.MISSION_STARTED) << "the objective banner holds the run";
    RunSeconds(5);
    EXPECT_TRUE(scene.MISSION_STARTED);
    EXPECT_TRUE(mission.m_ListRoundEnemy[0]->IS_ACTIVE);
    EXPECT_GT(scene.GetTimer(), 2);
    EXPECT_FALSE(scene.m_ListEnemies.empty()) << "the first wave walks in";
}

TEST_F(StorySceneTest, AMissingMissionSendsThePlayerBackToTheSplash) {
    Run().m_GameMode = GameMode::Event;
    // No mission exists under this event name, so the scene has nothing to play. The change of
    // scene takes some frames, hence the wait on a condition instead of a fixed count.
    Run().m_EventName = "NoSuchEvent";
    Run().m_CurWorld = 2;
    Scenes::Load(SceneConfig::SCENE_STORY_MODE);
    EXPECT_TRUE(RunUntil([] { return SceneConfig::GetCurScene() == SceneConfig::SCENE_SPLASH; }));
}

TEST_F(StorySceneTest, GemsComeFromTheFirstEntryThatTakesTheRoll) {
    // The rates are rising limits, not shares: a roll goes to the first entry whose rate is at
    // least the roll and which has rewards. For 60.5 the limit 60 is too low, 70 fits but is
    // empty, and 90 gives blue. A roll of 100.5 is above them all and gives None.
    const std::vector<GachaRate<EXPItem>> table{{.rate = 60, .rewards = {EXPItem::Green}},
                                                {.rate = 70, .rewards = {}},
                                                {.rate = 90, .rewards = {EXPItem::Blue}},
                                                {.rate = 100, .rewards = {EXPItem::Yellow}}};
    for (const auto& [roll, gem] : {std::pair{1.f, EXPItem::Green},
                                    {60.f, EXPItem::Green},
                                    {60.5f, EXPItem::Blue},  // the empty entry is passed over
                                    {100.f, EXPItem::Yellow},
                                    {100.5f, EXPItem::None}}) {
        EXPECT_EQ(SceneStoryMode::PickEXPDrop(table, roll), gem) << roll;
    }
}

TEST_F(StorySceneTest, WhatADeadEnemyDropsGoesByItsRank) {
    SceneStoryMode& scene = OpenWorld(1);
    // The start gems already lie in this list and would spoil the counts below.
    scene.m_ListItemDrops.clear();
    // Reports a bare enemy of the given rank as dead straight to the scene, so no fight or damage
    // is involved. Passing false for fromGroup marks it as a summoned one.
    const auto kill = [&](EnemyRank rank, bool fromGroup = true) {
        EnemyController& enemy = Node::Create("Enemy").Add<EnemyController>();
        enemy.m_ZombieData->m_EnemyRank = rank;
        enemy.m_NotFromGroup = !fromGroup;
        scene.OnEnemyDie(enemy);
        enemy.GetNode().Destroy();
    };
    kill(EnemyRank::Mob, false);
    EXPECT_TRUE(scene.m_ListItemDrops.empty()) << "a summoned enemy drops nothing";
    EXPECT_EQ(scene.m_KilledEnemies, 1) << "but it counts";

    kill(EnemyRank::Elite);
    kill(EnemyRank::Elite);
    kill(EnemyRank::Elite);
    kill(EnemyRank::Boss);
    // Elite and boss chests are numbered separately: the three elites give chests 1, 2 and 3, and
    // the boss starts again at 1 with m_ChestFromBoss set. The list is in order of death, so index
    // 2 is the third elite and index 3 the boss.
    const std::vector<Ref<ItemDropController>> chests = Drops(scene, RewardType::perk_chest);
    ASSERT_EQ(chests.size(), 4u);
    EXPECT_EQ(chests[2]->m_ChestNumber, 3);
    EXPECT_EQ(chests[2]->m_ChestFromBoss, 0);
    EXPECT_EQ(chests[3]->m_ChestNumber, 1);
    EXPECT_EQ(chests[3]->m_ChestFromBoss, 1);
    EXPECT_EQ(Drops(scene, RewardType::magnet).size(), 1u) << "a boss before the last round leaves a magnet";
    EXPECT_EQ(Drops(scene, RewardType::health_kit).size(), 1u) << "and meat";

    // Moving the round index to the last round is enough to make the next boss the final one; the
    // rounds themselves are not played.
    scene.m_MissionController->currentRound = scene.m_MissionController->RoundCount() - 1;
    kill(EnemyRank::Boss);
    EXPECT_EQ(Drops(scene, RewardType::perk_chest).size(), 4u) << "the last boss leaves no chest";
    // One summoned mob, three elites and two bosses make six: the count takes in enemies that drop
    // nothing.
    EXPECT_EQ(scene.m_KilledEnemies, 6);
}

TEST_F(StorySceneTest, AResumedRunPutsItsDropsBackAndATokenIsWorthOneAgain) {
    SceneStoryMode& scene = OpenWorld(1);
    scene.m_ListItemDrops.clear();
    // The cache holds kinds and places but no amounts, so a restored drop gets its value from its
    // kind: 1 for a token, the run's current value for gems and gold. The ruby comes last, so
    // leaving it out does not shift the indexes checked below.
    Run().m_DropCache = {{.m_ItemDropType = ItemDropType::SeasonEventToken, .savedPos = {1, 1}},
                         {.m_ItemDropType = ItemDropType::Exp, .m_EXPType = EXPItem::Blue, .savedPos = {2, 2}},
                         {.m_ItemDropType = ItemDropType::Gold, .m_GoldType = GoldDropType::Gold2, .savedPos = {3, 3}},
                         {.m_ItemDropType = ItemDropType::Ruby, .savedPos = {4, 4}}};
    scene.RestoreSavedDrops();
    ASSERT_EQ(scene.m_ListItemDrops.size(), 3u) << "rubies are not put back";
    EXPECT_EQ(scene.m_ListItemDrops[0]->m_RewardData.type, RewardType::season_event_token);
    EXPECT_EQ(scene.m_ListItemDrops[0]->m_RewardData.value, 1);
    EXPECT_EQ(scene.m_ListItemDrops[1]->m_RewardData.value, Run().GetEXPValue(EXPItem::Blue));
    EXPECT_EQ(scene.m_ListItemDrops[2]->m_RewardData.value, Run().GetGoldValue(GoldDropType::Gold2));
}

TEST_F(StorySceneTest, AFailAfterTheRunHasEndedIsNotRecordedAgain) {
    SceneStoryMode& scene = OpenWorld(1);
    RunSeconds(1);
    // Both counters are functions so that every use reads the stored number afresh.
    const auto kills = [] { return QuestCounter::Get(QuestFamilies::Achievement, "KillEnemy"); };
    const auto plays = [] { return DBHelper::GetAdUpgradeData("UpgradeHero")->playCount; };
    const int before = kills();
    ASSERT_EQ(plays(), 0);
    // Adds kills for the win to record. Real kills during the second of play may come on top, so
    // the check below asks for at least 7 more.
    Run().m_KilledEnemiesTotal += 7;
    ASSERT_TRUE(scene.DoRoomComplete(0));
    // The result is recorded a little after the room is completed, so the counters are read after
    // a short wait.
    RunSeconds(0.5f);
    const int won = kills();
    EXPECT_GE(won, before + 7) << "the win counts the kills";
    EXPECT_EQ(plays(), 1) << "a story run counts towards withdrawing the free upgrade offers";
    // Were this fail recorded too, the same kills would be counted twice and the play count would
    // be 2.
    scene.DoMissionFail();
    EXPECT_EQ(kills(), won) << "a death after the win counts nothing more";
    EXPECT_EQ(plays(), 1);
}

// The run's end counts the story and challenge runs of the day, the week and for good; the result that the rules grant
// adds none.
TEST_F(StorySceneTest, ARunCountsOnceTowardsTheQuestsWonOrLost) {
    const struct {
        GameMode mode;
        const char* variable;
    } modes[] = {{GameMode::StoryMode, "PlayMainChapter"}, {GameMode::Challenge, "PlayChallengeMode"}};
    for (const auto& mode : modes) {
        // Reads the three counters together, so that one comparison shows which of them moved.
        const auto runs = [&] {
            return std::tuple(QuestCounter::Get(QuestFamilies::Daily, mode.variable),
                              QuestCounter::Get(QuestFamilies::Weekly, mode.variable),
                              QuestCounter::Get(QuestFamilies::Achievement, mode.variable));
        };
        // The counters carry over from one pass to the next, so the checks compare with the
        // numbers read in the same pass and not with fixed ones.
        for (const bool won : {true, false}) {
            Run().m_GameMode = mode.mode;
            Run().m_CurrentChallengeModel = ShareCopy(ChallengeMissionModel{.m_ChapNumber = 1, .m_MissionNumber = 1});
            SceneStoryMode& scene = OpenWorld(1);
            RunSeconds(1);
            // Read only once the run is under way, so that anything counted at its opening cannot
            // be mistaken for the count at its end.
            const auto [daily, weekly, lifetime] = runs();
            const int plays = UserData::GetPlayChallengeModeCount();
            // Gold picked up on the way, so that the story run has a result for the rules to grant.
            Run().m_GameReward = ShareCopy(Offer([](OfferData& offer) { offer.gold = 5; }));
            const int64_t gold = Game()->gold;
            if (won) {
                ASSERT_TRUE(scene.DoRoomComplete(0));
            } else {
                scene.DoMissionFail();
            }
            RunSeconds(0.5f);
            const bool story = mode.mode == GameMode::StoryMode;
            // The rules have had the run's result.
            ASSERT_TRUE(story ? Game()->gold >= gold + 5 : UserData::GetPlayChallengeModeCount() == plays + 1);
            // A story run moves all three counters by one; a challenge run moves the daily and
            // lifetime ones and leaves the weekly one as it was.
            EXPECT_EQ(runs(), std::tuple(daily + 1, weekly + (story ? 1 : 0), lifetime + 1))
                << mode.variable << (won ? " won" : " lost");
        }
    }
}

TEST_F(StorySceneTest, ACampaignHeroIsTheRunsOwnAndWaitsForTheStartTriggerOnce) {
    // The campaign scene makes its hero from the run's current hero, so that one has to be loaded
    // before the scene is built.
    Run().LoadHeroData();
    Templates::Register("Test/Campaign", [](Node& root) {
        SceneCampaign& scene = root.Add<SceneCampaign>();
        scene.m_HeroParent = root.AddChild("Heroes");
        scene.m_HeroStartPos = root.AddChild("Start", {2, 3});
        // Stands for a hero already put into the scene. The scene has to replace it, which the
        // name check below shows.
        scene.m_Hero = root.AddChild("Placed").Add<HeroController>();
        scene.m_TriggerDetectHero = root.AddChild("Trigger").Add<ColliderDetector>();
        scene.m_UIHeroControl = root.AddChild("Controls");
        scene.m_UIGameOver = root.AddChild("GameOver");
    });
    SceneCampaign& scene = Prefab<SceneCampaign>::Load("Test/Campaign").Instantiate();
    RunFrames(1);
    ASSERT_TRUE(scene.m_Hero);
    EXPECT_NE(scene.m_Hero->GetNode().Name(), "Placed");
    EXPECT_EQ(scene.m_Hero->m_HeroData->m_NameCode, Run().m_CurHero->m_NameCode);
    EXPECT_EQ(scene.m_Hero->Position(), Vec2(2, 3));
    EXPECT_FALSE(scene.m_UIHeroControl->IsActiveSelf());
    EXPECT_FALSE(scene.m_UIGameOver->IsActiveSelf());

    Node& other = Node::Create("Stranger");
    // This collider has the same size and trigger kind as the hit box below and differs by its
    // missing tag, so the tag must be what decides.
    scene.OnStartTriggerEnter(other.Add<BoxCollider>(Vec2{1, 1}, Collider::Trigger));
    EXPECT_FALSE(scene.m_IsStartMission) << "only the hero's hit box starts it";
    Node& hitBox = Node::Create("HitBox");
    hitBox.SetTag("HeroHitBox");
    scene.OnStartTriggerEnter(hitBox.Add<BoxCollider>(Vec2{1, 1}, Collider::Trigger));
    EXPECT_TRUE(scene.m_IsStartMission);
    EXPECT_TRUE(scene.m_UIHeroControl->IsActiveSelf());
    // The trigger's node is switched off by the first valid entry, which keeps the start from
    // happening twice.
    EXPECT_FALSE(scene.m_TriggerDetectHero->GetNode().IsActiveSelf());
}

TEST_F(StorySceneTest, ResumedPickupsMoveBackByTheHerosSavedTileUnlessTheMapIsSquare) {
    SceneStoryMode& scene = OpenWorld(1);
    MapControllerGenerate& map = *scene.m_MissionController->m_MapController;
    // With tiles of 100, the saved place (230, -160) lies in tile (2, -2). The hero resumes on the
    // middle tile, so pickups move by (-200, 200) and this one lands at (30, 40). A square map
    // does not repeat, and its pickups keep their saved place.
    map.m_ExpandDistance = 100;
    Run().m_SavedPos = {230, -160};  // tile (2, -2)
    Run().m_DropCache = {{.m_ItemDropType = ItemDropType::Magnet, .savedPos = {230, -160}}};
    for (const auto& [type, expected] : {std::pair{MapExpandType::Infinity, Vec2(30, 40)},
                                         {MapExpandType::OnlyVertical, Vec2(30, 40)},
                                         {MapExpandType::Square, Vec2(230, -160)}}) {
        // The same cache serves all three map types, so restoring must leave it filled, while the
        // list of drops is emptied for each.
        map.m_MapExpandType = type;
        scene.m_ListItemDrops.clear();
        scene.RestoreSavedDrops();
        ASSERT_EQ(scene.m_ListItemDrops.size(), 1u);
        EXPECT_EQ(scene.m_ListItemDrops[0]->Position(), expected) << EnumName(type);
    }
}

TEST_F(StorySceneTest, ADeathOffersARevivesOnlyToAPlayerWhoHasPlayedTwice) {
    for (const auto& [plays, offered] : {std::pair{1, false}, {2, true}}) {
        // The count is set before the world opens, and it alone differs between the two passes: 1
        // gives no offer, 2 gives one.
        Progress().play_story_mode_count = plays;
        SceneStoryMode& scene = OpenWorld(1);
        RunSeconds(1);
        scene.OnHeroDie();
        EXPECT_EQ(scene.IS_WAIT_REVIVE, offered) << plays;
        if (!offered) {
            // Half a second more than the wait before the loss. The offered case is left out
            // because there the scene waits for the player's answer.
            RunSeconds(2.5f);
            EXPECT_TRUE(scene.IS_ENDED_GAME) << "the run is lost two seconds after the death";
        }
    }
}

TEST_F(StorySceneTest, TheClockStandsStillWhileABossIsFought) {
    SceneStoryMode& scene = OpenWorld(1);
    scene.m_Hero->IS_IMMORTAL = true;  // the first orcs would otherwise end the run
    RunSeconds(6);                     // past the objective banner
    scene.m_IsFightingBoss = true;
    // Read after the flag is set, so the comparison below can be exact: not even one frame may
    // reach the clock during the fight.
    const float timer = scene.GetTimer();
    RunSeconds(1);
    EXPECT_EQ(scene.GetTimer(), timer);
    scene.m_IsFightingBoss = false;
    RunSeconds(1);
    // One second has passed, but half of it is enough to show that the clock goes on, whatever the
    // frame steps add up to.
    EXPECT_GT(scene.GetTimer(), timer + 0.5f);
}

// The heads-up display covers the top fifth of the view; the camera rises far enough for a hero on the top wall.
TEST_F(StorySceneTest, AHeroAgainstTheTopWallOfAWalledFieldStaysBelowTheHeadsUpDisplay) {
    UserData::SetBestWorld(2);
    SceneStoryMode& scene = OpenWorld(2);
    const MapControllerGenerate* map = scene.GetMapController();
    // The check has a meaning only on a walled map with a top wall, so the test stops here if the
    // world has another kind.
    ASSERT_TRUE(map && map->m_MapExpandType == MapExpandType::Square && map->m_WallTop);
    ASSERT_TRUE(scene.m_CameraController);
    scene.m_Hero->IS_IMMORTAL = true;
    RunSeconds(6);  // past the objective banner: the camera follows the hero once the mission runs
    const float top = map->m_WallTop->Bounds().min.y;
    for (int second = 0; second < 4; ++second) {
        // The hero is put back 0.4 below the wall every second, because anything that moves it
        // would also move the camera, which needs time to settle.
        scene.m_Hero->SetPosition({0, top - 0.4f});
        RunSeconds(1);
    }
    const GameCameraController& camera = *scene.m_CameraController;
    const float above = camera.GetTopRightPos().y - scene.m_Hero->Position().y;
    // A fifth of the view's height is what the display covers, so the hero's distance from the
    // view's top has to be greater than that.
    EXPECT_GT(above, camera.m_HeightToView / 5) << "the hero stands " << above << " below the view's top";
    EXPECT_LT(scene.m_Hero->Position().y, top);
}

// The camera may pass a side or the bottom wall a little: a hero against one shows whole, on the suburbs' square as
// on the bridge, which is hardly narrower than the view.
TEST_F(StorySceneTest, AHeroAgainstASideOrTheBottomWallShowsWhole) {
    struct Case {
        int world;
        // Points from the field toward the wall under test, with one part set and the other 0.
        Vec2 push;
    };
    for (const auto [world, push] : {Case{2, {1, 0}}, {2, {-1, 0}}, {2, {0, -1}}, {3, {1, 0}}, {3, {-1, 0}}}) {
        UserData::SetBestWorld(world);
        SceneStoryMode& scene = OpenWorld(world);
        const MapControllerGenerate* map = scene.GetMapController();
        ASSERT_TRUE(map && map->m_WallLeft && map->m_WallRight && scene.m_CameraController);
        scene.m_Hero->IS_IMMORTAL = true;
        RunSeconds(6);  // past the objective banner: the camera follows the hero once the mission runs
        // Picks the wall by the push and stands the hero 0.4 inside it. The downward push is
        // tested first; what is left is right or left.
        const Vec2 against = push.y < 0   ? Vec2{0, map->m_WallBottom->Bounds().max.y + 0.4f}
                             : push.x > 0 ? Vec2{map->m_WallRight->Bounds().min.x - 0.4f, 0}
                                          : Vec2{map->m_WallLeft->Bounds().max.x + 0.4f, 0};
        for (int second = 0; second < 4; ++second) {
            scene.m_Hero->SetPosition(against);
            RunSeconds(1);
        }
        const GameCameraController& camera = *scene.m_CameraController;
        const Vec2 hero = scene.m_Hero->Position();
        const Vec2 edge = push.x > 0 ? camera.GetTopRightPos() : camera.GetBottomLeftPos();
        // Multiplying by the push makes the distance positive on both sides: with the left edge at
        // -10 and the hero at -9, (-10 + 9) * -1 = 1. A negative value would mean that the hero is
        // out of view.
        const float room = push.x != 0 ? (edge.x - hero.x) * push.x : hero.y - edge.y;
        EXPECT_GT(room, 0.6f) << "world " << world << ", the hero " << room << " from the view's edge";
    }
}

TEST_F(StorySceneTest, ARunLeftMidWayResumesInTheStorySceneButNeverInALevelDesignOne) {
    SceneStoryMode& first = OpenWorld(1);
    first.m_Hero->IS_IMMORTAL = true;
    RunSeconds(2);
    // A full health of 200 with 100 left should come back as the ratio 0.5 after the resume.
    first.m_Hero->m_HeroData->m_HP = 200;
    first.m_Hero->m_HeroDataCurrent->m_HP = 100;
    // The second value is the clock to save; the resumed scene has to start from 42.
    Run().SaveMission(false, 42);
    ASSERT_TRUE(GameDataManager::IsSavedMission());

    Templates::Register("Test/LevelDesign",
                        [](Node& root) { root.Add<SceneLevelDesign>().m_MapParent = root.AddChild("Map"); });
    // The level design scene is opened while a saved run exists and must neither continue it nor
    // take its clock. The save must survive this too, since the story scene resumes from it
    // afterwards.
    SceneLevelDesign& design = Prefab<SceneLevelDesign>::Load("Test/LevelDesign").Instantiate();
    EXPECT_FALSE(design.playContinue);
    EXPECT_EQ(design.GetTimer(), 0);
    design.GetNode().Destroy();
    RunFrames(1);

    SceneStoryMode& resumed = OpenWorld(1);
    EXPECT_TRUE(resumed.playContinue);
    // A resumed run is not held by the banner, so the clock already moves in the two frames of
    // OpenWorld; hence the tolerance.
    EXPECT_NEAR(resumed.GetTimer(), 42, 0.1f);
    EXPECT_FLOAT_EQ(Run().m_HPRatio, 0.5f);
    // One resume is counted, so opening the level design scene in between did not count as one.
    EXPECT_EQ(Run().m_CountResume, 1);
    EXPECT_TRUE(resumed.MISSION_STARTED) << "a resumed run goes on at once";
    EXPECT_TRUE(resumed.m_MissionController->m_ListRoundEnemy[0]->IS_ACTIVE);
}

TEST_F(StorySceneTest, ABoxGivesWhatItsDrawSaysAndAChallengeTurnsItsGoldIntoMagnets) {
    SceneStoryMode& scene = OpenWorld(1);
    struct Case {
        BoxItem content;
        GameMode mode;
        RewardType drop;
    };
    for (const Case& c : {Case{BoxItem::Gold2, GameMode::StoryMode, RewardType::gold},
                          Case{BoxItem::Gold2, GameMode::Challenge, RewardType::magnet},
                          Case{BoxItem::Meat, GameMode::StoryMode, RewardType::health_kit},
                          Case{BoxItem::Bomb, GameMode::Challenge, RewardType::bomb}}) {
        Run().m_GameMode = c.mode;
        // A single entry with rate 100 takes the draw whatever the roll is, which makes the random
        // content certain.
        Run().m_ListBoxItemChance = {{.rate = 100, .rewards = {c.content}}};
        scene.m_ListItemDrops.clear();
        // Mode and chances are read when the box is emptied, so they can change between cases
        // without opening the world again. The bomb case shows that a challenge swaps gold but
        // leaves other contents alone.
        scene.DropBoxContent({1, 1});
        ASSERT_EQ(scene.m_ListItemDrops.size(), 1u) << EnumName(c.content);
        EXPECT_EQ(scene.m_ListItemDrops[0]->m_RewardData.type, c.drop) << EnumName(c.content) << EnumName(c.mode);
    }
    Run().m_ListBoxItemChance.clear();
    scene.m_ListItemDrops.clear();
    scene.DropBoxContent({1, 1});
    EXPECT_TRUE(scene.m_ListItemDrops.empty()) << "no box chances, no drop";
}

TEST_F(StorySceneTest, ARemovedFenceLeavesAGemExceptInTheLastRound) {
    SceneStoryMode& scene = OpenWorld(1);
    MissionStoryModeController& mission = *scene.m_MissionController;
    // The rate of 0.5 is too low for the roll, so blue is not given. PickEXPDrop would return None
    // here, and the fence turns that into green.
    scene.m_CurMission->m_ListZoneData[0]->m_EXPDropChance = {{.rate = 0.5f, .rewards = {EXPItem::Blue}}};
    scene.m_ListItemDrops.clear();
    mission.currentRound = 0;
    scene.DropFenceGem({4, 4});
    ASSERT_EQ(scene.m_ListItemDrops.size(), 1u);
    EXPECT_EQ(scene.m_ListItemDrops[0]->m_EXPType, EXPItem::Green) << "a roll that no entry takes still gives green";
    mission.currentRound = mission.RoundCount() - 1;
    scene.DropFenceGem({4, 4});
    // The list still holds the gem from the first round, so a size of 1 means that the last round
    // added nothing.
    EXPECT_EQ(scene.m_ListItemDrops.size(), 1u);
}

TEST_F(StorySceneTest, ABrokenBoxDropsItsContentAndARemovedPostItsGem) {
    SceneStoryMode& scene = OpenWorld(1);
    Run().m_ListBoxItemChance = {{.rate = 100, .rewards = {BoxItem::Gold}}};
    MapPart& field = *scene.m_MissionController->m_MapController->m_InitialMapPart;
    EnemyController* box = field.DoSpawnLootBoxes({2, 1}, 0);
    ASSERT_TRUE(box);
    // The new box gets a frame to set itself up before it is hit.
    RunFrames(1);
    scene.m_ListItemDrops.clear();
    DamModel hit;
    hit.m_Dam = 1;
    hit.m_InstanceID = 7;
    // A single hit of damage 1 breaks the box, and the drop is there when the call returns,
    // without another frame.
    ASSERT_TRUE(box->DoHitted(hit));
    ASSERT_EQ(scene.m_ListItemDrops.size(), 1u);
    EXPECT_EQ(scene.m_ListItemDrops[0]->m_RewardData.type, RewardType::gold);
    EXPECT_LT(Length(scene.m_ListItemDrops[0]->Position() - Vec2{2, 1}), 1.5f);

    scene.m_ListItemDrops.clear();
    // The post has to fall before the last round, since a fence removed in the last one leaves no
    // gem.
    scene.m_MissionController->currentRound = 0;
    const Ref<EnemyController> post =
        PlaceEnemy(Prefab<>::Load("Prefabs/GamePlay/Characters/Enemy/ThornFence"), {-3, 2}, {});
    ASSERT_TRUE(post);
    RunFrames(1);
    post->DoDie(1000, DamType::Bullet, true);
    ASSERT_EQ(scene.m_ListItemDrops.size(), 1u);
    EXPECT_EQ(scene.m_ListItemDrops[0]->m_RewardData.type, RewardType::exp);
}

TEST_F(StorySceneTest, InAGoldRushMarkedEnemiesDropGoldAndTheLastBossCollectsItAll) {
    SceneStoryMode& scene = OpenWorld(1);
    MissionStoryModeController& mission = *scene.m_MissionController;
    // The mode changes after the world has opened, so an ordinary story mission is on the field
    // and only the rules for deaths differ.
    Run().m_GameMode = GameMode::GoldRush;
    // A rate of 101 lies above any roll up to 100, so the mob without gold is sure to drop its
    // gem.
    scene.m_CurMission->m_ListZoneData[0]->m_EXPDropChance = {{.rate = 101, .rewards = {EXPItem::Green}}};
    scene.m_ListItemDrops.clear();
    const auto kill = [&](EnemyRank rank, bool dropsGold) {
        EnemyController& enemy = Node::Create("Enemy").Add<EnemyController>();
        enemy.m_ZombieData->m_EnemyRank = rank;
        enemy.m_ZombieData->m_DropGold = dropsGold;
        scene.OnEnemyDie(enemy);
        enemy.GetNode().Destroy();
    };
    kill(EnemyRank::Mob, true);
    kill(EnemyRank::Mob, false);
    EXPECT_EQ(Drops(scene, RewardType::gold).size(), 1u);
    EXPECT_EQ(Drops(scene, RewardType::exp).size(), 1u) << "a mob without gold still drops experience";

    mission.currentRound = mission.RoundCount() - 1;
    kill(EnemyRank::Boss, true);
    const std::vector<Ref<ItemDropController>> gold = Drops(scene, RewardType::gold);
    // The first marked mob left one coin and the last boss adds 15. The usual boss drops, chest
    // and meat, are absent.
    EXPECT_EQ(gold.size(), 16u);
    EXPECT_EQ(gold.back()->m_GoldType, GoldDropType::Gold3);
    EXPECT_TRUE(Drops(scene, RewardType::perk_chest).empty());
    EXPECT_TRUE(Drops(scene, RewardType::gold_magnet).empty());
    EXPECT_TRUE(Drops(scene, RewardType::health_kit).empty());
    // The check covers the mob's coin as well, so the boss's death also pulls in gold that was
    // already lying there.
    for (const Ref<ItemDropController>& drop : gold) EXPECT_TRUE(drop->m_IsMagnetEffect) << "every coin flies in";
}

// A whole homing request turns an enemy bullet toward the hero by at most four times its turn rate, locking on in
// the end; a sprite request turns only the holder of the bullet's figure.
TEST_F(StorySceneTest, HomingRequestsTurnABulletOrItsFigure) {
    SceneStoryMode& scene = OpenWorld(1);
    scene.m_Hero->IS_IMMORTAL = true;
    ASSERT_TRUE(RunUntil([&] { return scene.MISSION_STARTED; }, 10)) << "a held run holds its homing";
    const Vec2 hero = scene.m_Hero->Position();
    const Ref<E_BulletController> bullet =
        Prefab<E_BulletController>::Load("Prefabs/Gameplay/Characters/Enemy/EnemyBullet/e_bullet_Arrow")
            .Spawn(hero + Vec2{0, 5});
    // The bullet starts 5 above the hero and flies to the right, so it has to turn a quarter
    // clockwise, from 0 to -90 degrees.
    bullet->m_MoveDirect = {1, 0};
    scene.StartHoming();
    scene.AddRequest(MakeShared<HomingRequestModel>(*bullet, hero, HomingRequestModel::RotateType::Whole));
    RunFrames(2);
    // Clockwise angles are negative, so the sign is flipped to get the size of the turn.
    const float turned = -AngleOf(bullet->m_MoveDirect);
    EXPECT_GT(turned, 0);
    // The quarter turn still needed is far more than one request may give, so the whole limit of
    // four times the turn rate for one fixed step is used.
    EXPECT_NEAR(turned, 4 * bullet->m_Angle * Time::FixedDelta(), 0.01f);
    for (int i = 0; i < 120; ++i)
        scene.AddRequest(MakeShared<HomingRequestModel>(*bullet, hero, HomingRequestModel::RotateType::Whole));
    RunSeconds(2);
    // The last turn is cut to what remains, so the bullet ends on the hero's direction and does
    // not swing past it.
    EXPECT_NEAR(AngleOf(bullet->m_MoveDirect), -90, 0.01f);

    Node& holder = bullet->GetNode().AddChild("Figure");
    bullet->m_SpineHolder = holder;
    const float before = bullet->GetNode().Rotation();
    scene.AddRequest(MakeShared<HomingRequestModel>(*bullet, Vec2{3, 3}, HomingRequestModel::RotateType::Sprite));
    RunFrames(2);
    // The expected angle runs from the scene's node to the request's point (3, 3), not from the
    // bullet, whose own rotation must stay as it was.
    EXPECT_NEAR(holder.Rotation(), AngleOf(Vec2{3, 3} - scene.GetNode().Position()), 0.01f);
    EXPECT_FLOAT_EQ(bullet->GetNode().Rotation(), before);
    bullet->ForceDestroy();
}

}  // namespace

namespace {

// The perks that a world unlocks are announced before its objective.
TEST_F(StorySceneTest, NewPerksAreAnnouncedBeforeTheObjective) {
    // The row unlocks with act 1, the world opened below, which gives the scene a new perk to
    // announce.
    AddRows<DBPerk>(R"({"name_code": "HolyChalice", "category": "PassiveSkill", "act_unlock": 1,
        "passive_level_values": {"stats": [{"passive_stat": "bonus_regen", "passive_values": [0.01]}]}})");
    SceneStoryMode& scene = OpenWorld(1);
    scene.m_Hero->IS_IMMORTAL = true;
    RunSeconds(1);
    PopupNewPerks& notice = PopupNewPerks::getInstance();
    ASSERT_TRUE(notice.IsShowing());
    EXPECT_FALSE(PopupMissionObjective::getInstance().IsShowing()) << "the objective waits for the notice";
    // The notice stays until it is hidden, so the objective must still be waiting after these
    // seconds and may follow only after Hide.
    RunSeconds(3);
    notice.Hide();
    RunSeconds(0.5f);
    EXPECT_TRUE(PopupMissionObjective::getInstance().IsShowing());
    // Long enough for the objective banner to run out, after which the mission begins as usual.
    RunSeconds(8);
    EXPECT_TRUE(scene.MISSION_STARTED);
}

TEST_F(StorySceneTest, ASurplusEnoughForTheNextLevelIsAnnouncedOnceWhateverIsPickedUpMeanwhile) {
    SceneStoryMode& scene = OpenWorld(1);
    ASSERT_TRUE(RunUntil([&scene] { return scene.MISSION_STARTED; }, 10));
    Object listener;
    int announced = 0;
    // Counts the announcements themselves, since the level alone would not show one that was made
    // twice.
    Run().m_OnLevelUp.Add(&listener, [&announced](int) { ++announced; });
    const float third = DBHelper::GetEXPIngameOfLevel(Run().GetNormalizedIngameLevel(3));
    // Collects exactly what level 2 needs plus the cost of level 3, so the surplus is enough for
    // another level-up, which follows a moment later.
    Run().CollectInGameEXP(Run().m_EXPToLevelUp + third);
    ASSERT_TRUE(RunUntil([] { return Run().m_Level == 2; }, 5));
    EXPECT_EQ(announced, 1);

    // A gem reached in the moment before the surplus is announced as the next level-up.
    Run().CollectInGameEXP(1);
    // The extra gem already sets off the second level-up. The wait is long enough for the pending
    // one to come due, and it must then find nothing left to announce.
    RunSeconds(5);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Run().m_Level, 3);
    // Taking the cost of level 3 twice would push the experience below zero.
    EXPECT_GE(Run().m_InGameEXP, 0);
}

}  // namespace
