#pragma once

#include <fmt/format.h>

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/levels/level_description.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "enemies/waves/boss/boss_wave_controller.h"
#include "enemies/waves/enemy_group_controller.h"
#include "enemies/waves/enemy_round_controller.h"
#include "enemies/waves/enemy_subwave_controller.h"
#include "enemies/waves/enemy_wave_controller.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "foundation/world/layers.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/standing_hero.h"

// A run scene with the shipped catalogue and enemy templates, a sturdy hero at the origin, and rounds built from
// level descriptions as a mission builds them.
class WavesTest : public ShippedDataTest {
protected:
    WavesTest() {
        CreatePlayer();
        Random::Seed(11);
        InGameManager::IS_PAUSE = false;
        Run().m_GameMode = GameMode::StoryMode;
        Run().m_GameplayType = PlayType::Standard;
        m_Scene = Node::Create("Run").Add<InGameBase>();
        RunFrames(1);
        m_Scene->m_IsStartMission = true;
        InGameManager::getInstance().CAN_SPAWN_ENEMY = true;

        HeroModel stats;
        stats.m_HP = 1e9f;
        m_Hero = MakeStandingHero(stats);
        m_Scene->m_Hero = m_Hero;
    }

    ~WavesTest() override { InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = false; }

    static GameDataManager& Run() { return GameDataManager::getInstance(); }

    // The first round of a level whose rounds are described by `rounds`.
    static Shared<EnemyZoneModel> Zone(const std::string& rounds) {
        const RoomModel room = ExpandLevel("world 1\nmap Downtown\ntime Minutes8\nround\n" + rounds, "test.level");
        return room.m_ListZoneData.at(0);
    }

    // A map that grows by `type`, walled at x `left` and `right` and at y -20 and 20 on the axes it limits.
    MapControllerGenerate& MakeMap(MapExpandType type, bool limitX, bool limitY, float left = -8, float right = 8) {
        MapControllerGenerate& map = Node::Create("Map").Add<MapControllerGenerate>();
        map.m_MapExpandType = type;
        map.m_LimitX = limitX;
        map.m_LimitY = limitY;
        map.m_WallLeft = map.GetNode().AddChild("Left", {left, 0}).Add<BoxCollider>();
        map.m_WallRight = map.GetNode().AddChild("Right", {right, 0}).Add<BoxCollider>();
        map.m_WallBottom = map.GetNode().AddChild("Bottom", {0, -20}).Add<BoxCollider>();
        map.m_WallTop = map.GetNode().AddChild("Top", {0, 20}).Add<BoxCollider>();
        return map;
    }

    // A round made as the mission makes it, with its waves built; it counts the zone's finishes.
    EnemyRoundController& MakeRound(const Shared<EnemyZoneModel>& zone, MapControllerGenerate* map = nullptr) {
        EnemyRoundController& round = Prefab<EnemyRoundController>::Load(EnemyRoundController::kPath).Instantiate();
        round.m_ZoneData = zone->Clone();
        if (map) round.m_MapController = *map;
        round.m_OnFinish = [this] { ++m_ZoneFinishes; };
        round.m_OnFinishWave = [this](EnemyWaveController&) { ++m_WaveFinishes; };
        round.GenEnemies();
        return round;
    }

    // The living enemies that the subwave's groups made.
    static std::vector<Ref<EnemyController>> MembersOf(const EnemySubwaveController& subwave) {
        std::vector<int> groups;
        for (const Ref<EnemyGroupController>& group :
             subwave.GetNode().GetAllInChildren<EnemyGroupController>(Inactive::Include)) {
            groups.push_back(group->GetNode().InstanceId());
        }
        std::vector<Ref<EnemyController>> members;
        for (const Ref<EnemyController>& enemy : FindAllOfType<EnemyController>()) {
            if (enemy->IS_ALIVE && std::ranges::find(groups, enemy->m_GroupID) != groups.end()) {
                members.push_back(enemy);
            }
        }
        return members;
    }

    // Hits until it dies: the first hit may only break a shield.
    static void Kill(EnemyController& enemy) {
        for (int i = 0; i < 3 && enemy.IS_ALIVE; ++i) {
            DamModel hit;
            hit.m_Dam = 1e12f;
            hit.m_InstanceID = ++s_HitId;
            enemy.DoHitted(hit);
        }
    }

    inline static int s_HitId = 0;
    Ref<InGameBase> m_Scene;
    Ref<HeroController> m_Hero;
    int m_ZoneFinishes = 0;
    int m_WaveFinishes = 0;
};
