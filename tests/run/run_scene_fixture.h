#pragma once

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/save/game_play_count_model.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_observer_center.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/physics/collider.h"
#include "foundation/events/notification_key.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "support/rules_test.h"

// A run scene with nothing drawn: a camera at the origin, and heroes and enemies made to order.
class RunSceneTest : public RulesTest {
protected:
    RunSceneTest() {
        InGameManager::IS_PAUSE = false;
        GameDataManager::getInstance().m_GameMode = GameMode::StoryMode;
        GameDataManager::getInstance().m_GameplayType = PlayType::Standard;
        m_Scene = Node::Create("Run").Add<InGameBase>();
        m_Camera = Node::Create("Camera").Add<GameCameraController>();
        InGameManager::getInstance().m_Cam = m_Camera;
    }

    // The run's flags outlive every world; later tests start from a run that is not paused.
    ~RunSceneTest() override {
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_DEFENSE_FALLEN = false;
        InGameManager::IS_DEFENSE_IDLE_HP_LOSS = InGameManager::IS_SHOWING_POPUP_PERK = false;
    }

    static GameDataManager& Run() { return GameDataManager::getInstance(); }
    static InGameManager& Manager() { return InGameManager::getInstance(); }

    // A living hero with its own target point, placed in the party; the first one made is the one in play.
    HeroController& MakeHero(Vec2 position = {0, 0}) {
        Node& node = Node::Create("Hero", nullptr);
        node.SetPosition(position);
        HeroController& hero = node.Add<HeroController>();
        HeroModel data;
        data.m_HP = 100;
        hero.m_HeroData = ShareCopy(data);
        hero.m_HeroDataCurrent = ShareCopy(data);
        hero.m_ZombieTargetAttack = node.AddChild("Target").Add<ZombieTargetAttack>();
        hero.IS_ALIVE = true;
        Manager().m_ListHeroParty.emplace_back(hero);
        if (!Manager().m_Hero) {
            Manager().m_Hero = hero;
            m_Scene->m_Hero = hero;
        }
        return hero;
    }

    // A living enemy of that rank, announced to the run as a spawner would.
    EnemyController& MakeEnemy(EnemyRank rank, Vec2 position = {0, 0}, float hp = 100) {
        Node& node = Node::Create("Enemy");
        node.SetPosition(position);
        EnemyController& enemy = node.Add<EnemyController>();
        enemy.m_ZombieData->m_EnemyRank = rank;
        enemy.m_ZombieData->m_HP = hp;
        enemy.m_HP = hp;
        enemy.IS_ALIVE = true;
        enemy.m_CurrentState = ZombieState::Idle;
        EnemyObserverCenter::DefaultCenter().PostNotification(NotificationKey::OnEnemyAppear, enemy);
        return enemy;
    }

    // A round controller whose map grows by `type`, walled at x -8 and 8 and at y -20 and 20 where it is limited.
    MapControllerGenerate& MakeMap(MapExpandType type, bool limitX, bool limitY) {
        Node& node = Node::Create("Mission");
        MissionStoryModeController& mission = node.Add<MissionStoryModeController>();
        MapControllerGenerate& map = node.AddChild("Map").Add<MapControllerGenerate>();
        map.m_MapExpandType = type;
        map.m_LimitX = limitX;
        map.m_LimitY = limitY;
        map.m_WallLeft = map.GetNode().AddChild("Left", {-8, 0}).Add<BoxCollider>();
        map.m_WallRight = map.GetNode().AddChild("Right", {8, 0}).Add<BoxCollider>();
        map.m_WallBottom = map.GetNode().AddChild("Bottom", {0, -20}).Add<BoxCollider>();
        map.m_WallTop = map.GetNode().AddChild("Top", {0, 20}).Add<BoxCollider>();
        mission.m_MapController = map;
        m_Scene->m_MissionController = mission;
        m_Scene->OnLoadMapFinish();
        return map;
    }

    static const GamePlayCountModel& Story(int world) {
        return *Progress().GetGamePlayCount(GameMode::StoryMode, world);
    }

    void StartStoryRun(int world) {
        Run().m_GameMode = GameMode::StoryMode;
        Run().m_CurWorld = world;
        Run().m_CurMission = ShareCopy(RoomModel{.m_WorldID = world});
        m_Scene->m_CurMission = Run().m_CurMission->Clone();
        InGameManager::IS_ON_GAME = true;
        m_Scene->MISSION_STARTED = true;
        m_Scene->m_IsStartMission = true;
    }

    Ref<InGameBase> m_Scene;
    Ref<GameCameraController> m_Camera;
};
