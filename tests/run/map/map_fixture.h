#pragma once

#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_observer_center.h"
#include "enemies/waves/boss/boss_fence.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "foundation/events/notification_key.h"
#include "foundation/world/layers.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/camera/my_camera_2d_follow.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/map/map_controller_tile_size.h"
#include "run/map/map_part.h"
#include "run/scene/in_game_base.h"
#include "support/data_test.h"

// A run under way on one of the shipped map designs, seen through the run's camera rig, which follows a walker.
class MapTest : public ShippedDataTest {
protected:
    MapTest() {
        InGameManager::IS_PAUSE = false;
        CreatePlayer();
        m_Scene = Node::Create("Run").Add<InGameBase>();
        m_Scene->m_IsStartMission = true;
        InGameManager::getInstance().m_CurrentGameBase = m_Scene;
        // A plain breakable crate stands in for the loot box.
        Templates::Register("Prefabs/Gameplay/DropItem/Box", [](Node& root) { root.Add<EnemyController>(); });
    }
    ~MapTest() override { InGameManager::IS_PAUSE = false; }

    // In place of the one loaded before.
    MapControllerGenerate& LoadMap(const char* design) {
        if (m_Map) m_Map->GetNode().DestroyNow();
        m_Map = Prefab<MapControllerGenerate>::Load(fmt::format("LevelDesign/MapDesign/{}", design)).Instantiate();
        return *m_Map;
    }

    // A solid walker that the camera follows, as the hero would be.
    Node& Walker(Vec2 at = {0, 0}) {
        if (m_Body) m_Body->GetNode().DestroyNow();
        if (m_Camera) m_Camera->GetNode().DestroyNow();
        Node& walker = Node::Create("Walker");
        walker.SetPosition(at);
        walker.SetLayer(Layers::Hero);
        m_Body = walker.Add<Body>(BodyType::Dynamic);
        walker.Add<CircleCollider>(0.3f);
        m_Camera = Prefab<GameCameraController>::Load("Prefabs/GamePlay/GameCamera").Instantiate();
        m_Camera->StartFollow(walker);
        m_Camera->m_CameraFollow->ForceUpdateOffset();
        InGameManager::getInstance().m_Cam = m_Camera;
        return walker;
    }

    // Walks at `speed` units a second for a while.
    void Walk(Vec2 velocity, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            m_Body->SetVelocity(velocity);
            RunFrames(1);
        }
    }

    Ref<InGameBase> m_Scene;
    Ref<MapControllerGenerate> m_Map;
    Ref<GameCameraController> m_Camera;
    Ref<Body> m_Body;
};
