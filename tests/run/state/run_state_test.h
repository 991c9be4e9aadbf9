#pragma once

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/save/user_data.h"
#include "run/core/in_game_manager.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"

// A player past the first tutorial, and the run state that the next run scene would start.
class RunStateTest : public DataTest {
protected:
    explicit RunStateTest(Tables tables = Tables::Empty) : DataTest(tables) { NewPlayer(); }

    void NewPlayer() {
        CreatePlayer();
        UserData::SaveIsFinishTut(true);
    }

    static GameDataManager& Run() { return GameDataManager::getInstance(); }

    // A hero in play with `hp` of its `maxHp` hit points, whose live record the test may change.
    static HeroController& PutHeroInPlay(float hp = 100, float maxHp = 100, Vec2 position = {}) {
        HeroController& hero = Node::Create("Hero").Add<HeroController>();
        hero.m_HeroData = ShareCopy(HeroModel{});
        hero.m_HeroData->m_NameCode = "Knight";
        hero.m_HeroData->m_HP = maxHp;
        hero.m_HeroDataCurrent = hero.m_HeroData->Clone();
        hero.m_HeroDataCurrent->m_HP = hp;
        hero.IS_ALIVE = hp > 0;
        hero.SetPosition(position);
        InGameManager::getInstance().m_Hero = hero;
        return hero;
    }
};
