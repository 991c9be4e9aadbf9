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
#include "support/knight_run.h"

// The Knight in a run of its own, for the hero's own rules.
class HeroTest : public KnightRun<DataTest> {
protected:
    ~HeroTest() override { InGameManager::IS_DEFENSE_IDLE_HP_LOSS = false; }

    // The record before SetHeroData; change it first.
    HeroModel& Record() { return m_Record; }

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
};
