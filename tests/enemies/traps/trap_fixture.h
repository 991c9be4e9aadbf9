#pragma once

#include "data/catalogue/loot/gacha_rate.h"
#include "enemies/traps/trap_controller.h"
#include "engine/scene/pool.h"
#include "rules/pools/game_prefab_manager.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/knight_run.h"

// The Knight in a run on the shipped catalogue whose map draws one kind of trap, with the shared templates loaded as a
// run loads them.
class TrapTest : public KnightRun<ShippedDataTest> {
protected:
    TrapTest() {
        InGameManager::IS_ON_GAME = true;
        GamePrefabManager::getInstance().LoadPrefabs();
        Spawn({0, 0});
    }
    ~TrapTest() override {
        InGameManager::IS_ON_GAME = false;
        GameDataManager::getInstance().m_ListTrapTypeChance.clear();
        GameDataManager::getInstance().m_GameMode = GameMode::StoryMode;
    }

    // A trap of `type` placed by the run as the map places one; `ends` counts its end callbacks.
    Ref<TrapController> Place(TrapType type, Vec2 at, int* ends = nullptr) {
        GameDataManager::getInstance().m_ListTrapTypeChance = {{.rate = 1, .rewards = {type}}};
        const size_t before = m_Run->m_ListTraps.size();
        m_Run->SpawnTraps(at, 7, 8, [ends](TrapController&) {
            if (ends) ++*ends;
        });
        if (m_Run->m_ListTraps.size() != before + 1) return {};
        return m_Run->m_ListTraps.back();
    }

    void StepOn(const TrapController& trap) { Hero().SetPosition(trap.Position()); }
    void StepOff() { Hero().SetPosition({-4, 0}); }

    static int Out(const Prefab<>& prefab) { return prefab ? Pool::SpawnedCount(*prefab.Source()) : 0; }
};
