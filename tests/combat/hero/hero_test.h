#pragma once

#include "combat/hero/hero_controller.h"
#include "combat/input/hero_control_event_handler.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/scene/prefab.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"

// The Knight's template in a run of its own, on real physics, steered through a real input handler. Its record has
// 1000 HP, 100 attack and speed 3, and never dodges unless a test says so.
class HeroTest : public DataTest {
protected:
    static constexpr const char* kKnight = "Prefabs/GamePlay/Characters/Heroes/Knight/Knight";

    HeroTest() {
        CreatePlayer();
        Node& run = Node::Create("Run");
        m_Run = run.Add<InGameBase>();
        InGameManager::getInstance().m_CurrentGameBase = m_Run;
        m_Input = Node::Create("Input").Add<HeroControlEventHandler>();
    }

    ~HeroTest() override { InGameManager::IS_DEFENSE_IDLE_HP_LOSS = false; }

    // The record before SetHeroData; change it first.
    HeroModel& Record() { return m_Record; }

    HeroController& Spawn(Vec2 position = {0, 0}) {
        m_Hero = Prefab<HeroController>::Load(kKnight).Instantiate({.position = position});
        m_Hero->SetHeroControl(m_Input);
        m_Hero->SetHeroData(m_Record, true);
        m_Hero->StartMission(true);
        InGameManager::getInstance().m_Hero = m_Hero;
        m_Run->m_Hero = m_Hero;
        return *m_Hero;
    }

    HeroController& Hero() { return *m_Hero; }
    HeroModel& Live() { return *m_Hero->m_HeroDataCurrent; }
    HeroModel& Base() { return *m_Hero->m_HeroData; }
    GameDataManager& RunState() { return GameDataManager::getInstance(); }

    // A hit that the hero takes whole, bar its own stats.
    static DamModel Hit(float damage, DamType type = DamType::Bullet) {
        DamModel hit;
        hit.m_Dam = damage;
        hit.m_DamType = type;
        hit.m_InstanceID = InGameManager::getInstance().GenDamInstanceID();
        return hit;
    }

    EnemyController& Enemy(Vec2 position, EnemyRank rank = EnemyRank::Mob) {
        Node& node = Node::Create("Enemy");
        node.SetPosition(position);
        EnemyController& enemy = node.Add<EnemyController>();
        enemy.m_ZombieData->m_EnemyRank = rank;
        enemy.IS_ALIVE = enemy.CAN_FOCUS = enemy.CAN_GET_DAM = true;
        enemy.m_CurrentState = ZombieState::Idle;
        m_Run->m_ListEnemies.emplace_back(enemy);
        return enemy;
    }

    // Past the short immortality that every taken hit leaves.
    void WaitOutImmortality() { RunSeconds(0.3f); }

    HeroModel m_Record = [] {
        HeroModel record;
        record.m_NameCode = "Knight";
        record.m_HP = 1000;
        record.m_Dmg = 100;
        record.m_MoveSpeed = 3;
        record.m_Stat_DodgeChance = -0.01f;  // no draw dodges
        return record;
    }();
    Ref<InGameBase> m_Run;
    Ref<HeroControlEventHandler> m_Input;
    Ref<HeroController> m_Hero;
};
