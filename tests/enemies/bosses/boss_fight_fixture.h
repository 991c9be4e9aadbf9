/*
 * Builds the arena that the boss tests share and puts tuned or stock bosses into it. The
 * constructor lays out map, mission, walls and hero before a test body runs, so a test only has to
 * call SpawnBoss, which returns once the boss has its first skill. For altered tuning, TunedBoss
 * comes first: it registers a template and returns the name that SpawnBoss then loads.
 */
#pragma once

#include "../units/enemy_run_fixture.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "data/catalogue/enemies/db_enemy_look.h"
#include "enemies/bosses/boss_behavior.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/units/enemy_templates.h"
#include "engine/core/random.h"
#include "engine/reflect/json.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/state/game_data_manager.h"

constexpr float kHalfWidth = 9, kHalfHeight = 13;
// Huge beside the damage of 5 that SpawnBoss gives a boss, so the hero outlasts long fights.
constexpr float kHeroHP = 1e6f;

// Bosses in a walled square arena of the run, with the hero standing still in its middle, with a hit box for shots,
// skyfalls and beams to find.
class BossFightTest : public EnemyRunTest {
protected:
    BossFightTest() {
        // The same seed before every test makes the random choices start from the same sequence.
        Random::Seed(7);
        GameDataManager::getInstance().m_GameMode = GameMode::StoryMode;
        InGameManager::getInstance().CAN_SPAWN_ENEMY = true;
        MapControllerGenerate& map = Node::Create("Map").Add<MapControllerGenerate>();
        map.m_MapExpandType = MapExpandType::Square;
        map.m_LimitX = map.m_LimitY = true;
        // Each wall is one unit thick and centred half a unit outside the limit, so its inner face
        // lies on it: the left one spans x from -10 to -9, matching wallLeftPos below. The extra 2
        // in length closes the corners.
        map.m_WallLeft = Wall(map, {-kHalfWidth - 0.5f, 0}, {1, 2 * kHalfHeight + 2});
        map.m_WallRight = Wall(map, {kHalfWidth + 0.5f, 0}, {1, 2 * kHalfHeight + 2});
        map.m_WallBottom = Wall(map, {0, -kHalfHeight - 0.5f}, {2 * kHalfWidth + 2, 1});
        map.m_WallTop = Wall(map, {0, kHalfHeight + 0.5f}, {2 * kHalfWidth + 2, 1});
        MissionStoryModeController& mission = Node::Create("Mission").Add<MissionStoryModeController>();
        mission.m_MapController = map;
        m_Run->m_MissionController = mission;
        m_Run->wallLeftPos = {-kHalfWidth, 0};
        m_Run->wallRightPos = {kHalfWidth, 0};
        m_Run->wallBotPos = {0, -kHalfHeight};
        m_Run->wallTopPos = {0, kHalfHeight};
        m_Hero->GetNode().Get<Body>()->SetType(BodyType::Static);
        GiveHeroHitBox();
        HeroModel sturdy;
        sturdy.m_HP = kHeroHP;
        sturdy.m_Stat_DodgeChance = -0.01f;
        m_Hero->SetHeroData(sturdy, true);
    }

    static Ref<BoxCollider> Wall(MapControllerGenerate& map, Vec2 at, Vec2 size) {
        Node& wall = map.GetNode().AddChild("Wall", at);
        wall.SetLayer(Layers::Ground);
        return wall.Add<BoxCollider>(size, Collider::Solid);
    }

    // A boss of `code`'s row with its tuning replaced by `tuning`, under a name of its own.
    static std::string TunedBoss(const std::string& code, const char* tuning) {
        // A copy, so the new tuning leaves the catalogue's row as it was; `code` must name an
        // existing row.
        DBEnemyLook row = *DBHelper::GetItemById<DBEnemyLook>(code);
        row.tuning = Json::Parse(tuning);
        // Counts across all tests of the process, so no two registrations share a name, even for
        // the same code.
        static int tuned = 0;
        const std::string name = code + "_tuned" + std::to_string(++tuned);
        // The builder runs after this function has returned, so it holds the row by value.
        Templates::Register("Prefabs/GamePlay/Characters/Boss/" + name,
                            [row](Node& root) { EXPECT_TRUE(BuildEnemy(root, row)); });
        return name;
    }

    // A boss placed as its wave places it, run until it has come in and started its first skill.
    BossController& SpawnBoss(const std::string& code) {
        const Ref<EnemyController> placed =
            PlaceEnemy(Prefab<>::Load("Prefabs/GamePlay/Characters/Boss/" + code), {0, 5},
                       {.hp = 3000, .dmgShoot = 5, .dmgMelee = 5, .moveSpeed = 1.2f});
        EXPECT_TRUE(placed);
        const Ref<BossController> boss = placed ? placed->GetNode().Get<BossController>() : nullptr;
        EXPECT_TRUE(boss);
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(boss->m_CurrentSkill); }, 4))
            << "it comes in and starts walking";
        return *boss;
    }

    // Allows half a unit beyond the limits, up to the middle of a wall: x = 9.4 passes, x = 9.6
    // doesn't.
    static bool Inside(Vec2 at) { return std::abs(at.x) <= kHalfWidth + 0.5f && std::abs(at.y) <= kHalfHeight + 0.5f; }
};
