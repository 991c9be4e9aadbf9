#pragma once

#include "data/save/user_data.h"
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
};
