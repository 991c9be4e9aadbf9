/*
 * Loads the real story scene on the second world and lets its map place traps by itself, then
 * checks that they are active, near the hero and removed by the run's clearing. Saved progress and
 * the run's mode have to be set before the scene loads, since the scene is built from them. A
 * shortened interval and an immortal hero keep the wait brief and uninterrupted.
 */
#include <gtest/gtest.h>

#include "combat/hero/hero_controller.h"
#include "data/save/user_data.h"
#include "enemies/traps/trap_controller.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"
#include "support/rules_test.h"
#include "support/screenshot.h"

namespace {

class TrapRunTest : public RulesTest {
protected:
    ~TrapRunTest() override {
        // These flags are static and would otherwise carry a paused or running state into the next
        // test.
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
    }
};

// The second world's levels grow traps on the map near the hero as the run goes on, and the end of the run takes them.
TEST_F(TrapRunTest, ASecondWorldRunGrowsTrapsNearTheHero) {
    UserData::SaveIsFinishTut(true);
    GameDataManager& run = GameDataManager::getInstance();
    run.m_GameMode = GameMode::StoryMode;
    run.m_GameplayType = PlayType::Standard;
    // Old mission data is cleared before loading, so the trap chances found afterwards come from
    // this run.
    run.ClearMissionData();
    UserData::SetBestWorld(2);
    UserData::SaveCurWorldID(2);
    Scenes::Load(SceneConfig::SCENE_STORY_MODE);
    RunFrames(2);
    SceneStoryMode* scene = SceneStoryMode::GetInstance();
    ASSERT_TRUE(scene && scene->m_Hero && scene->m_MissionController);
    MapControllerGenerate* map = scene->m_MissionController->m_MapController.Get();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->m_CreateTrap);
    EXPECT_FALSE(run.m_ListTrapTypeChance.empty());
    // The hero stands among live enemies for up to 20 s, and his death would end the run before
    // four traps had grown.
    scene->m_Hero->IS_IMMORTAL = true;
    map->m_TrapSpawnInterval = 1;  // rather than wait for the level's own

    ASSERT_TRUE(RunUntil([&] { return scene->m_ListTraps.size() >= 4; }, 20));
    for (const Ref<TrapController>& trap : scene->m_ListTraps) {
        ASSERT_TRUE(trap);
        EXPECT_TRUE(trap->IS_ACTIVE);
        EXPECT_LT(Length(trap->Position() - scene->m_Hero->Position()), 20) << "a few tiles away at most";
    }
    // Beside the first, to look at it.
    scene->m_Hero->SetPosition(scene->m_ListTraps.front()->Position() + Vec2{-1.6f, -0.4f});
    RunSeconds(1.5f);
    Screenshot("world2_traps");

    // Called last, because the checks and the screenshot above need the traps alive.
    scene->ForceDisableAllTrap();
    EXPECT_TRUE(scene->m_ListTraps.empty());
}

}  // namespace
