#pragma once

#include "combat/hero/hero_controller.h"
#include "data/catalogue/enemies/db_enemy_look.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/config/game_config_manager.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_observer_center.h"
#include "enemies/units/enemy_placement.h"
#include "enemies/units/enemy_templates.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "run/core/in_game_manager.h"
#include "support/data_test.h"
#include "support/standing_hero.h"

// A run with the shipped catalogue and enemy templates, and a hero standing at the origin for enemies to chase.
class EnemyTest : public ShippedDataTest {
protected:
    EnemyTest() { CreateHero(); }

    void CreateHero() {
        HeroModel stats;
        stats.m_HP = 10000;
        // Every blow that an enemy deals reaches the hero: no dodge, and no immortality after a hit.
        stats.m_Stat_DodgeChance = -0.01f;
        GameConfigManager::getInstance().CF_HERO_IMMORTAL_AFTER_HIT = 0;
        m_Hero = MakeStandingHero(stats);
    }

    // A kind of the shipped catalogue, placed as a spawner would and run until it has appeared.
    EnemyController& Spawn(const char* kind, Vec2 at,
                           EnemyPlacement stats = {.hp = 100, .dmgMelee = 10, .moveSpeed = 1},
                           const Action<EnemyController&>& options = {}) {
        const Ref<EnemyController> enemy =
            PlaceEnemy(Prefab<>::Load(fmt::format("Prefabs/GamePlay/Characters/Enemy/{}", kind)), at, stats, options);
        EXPECT_TRUE(enemy);
        RunFrames(1);
        return *enemy;
    }

    // A kind of our own making, as a look row builds it: "Test/<name>".
    static Prefab<> Kind(const std::string& name, DBEnemyLook row) {
        const std::string path = "Test/" + name;
        if (!Templates::Find(path)) {
            Templates::Register(path, [row](Node& root) { EXPECT_TRUE(BuildEnemy(root, row)); });
        }
        return Prefab<>::Load(path);
    }

    EnemyController& Spawn(const Prefab<>& prefab, Vec2 at,
                           EnemyPlacement stats = {.hp = 100, .dmgMelee = 10, .moveSpeed = 1}) {
        const Ref<EnemyController> enemy = PlaceEnemy(prefab, at, stats);
        EXPECT_TRUE(enemy);
        RunFrames(1);
        return *enemy;
    }

    static DamModel Hit(float dam, int id) {
        DamModel hit;
        hit.m_Dam = dam;
        hit.m_InstanceID = id;
        return hit;
    }

    // Counts the enemy events of one name.
    int& Count(const char* name) {
        int& count = m_Counts[name];
        EnemyObserverCenter::DefaultCenter().AddObserver(name, *m_Hero, [&count](EnemyController&) { ++count; });
        return count;
    }

    Ref<HeroController> m_Hero;
    std::map<std::string, int> m_Counts;
};
