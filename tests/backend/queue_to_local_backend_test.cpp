#include "backend/api/endpoints/account.h"
#include "backend/api/player_token.h"
#include "backend/helper/account.h"
#include "backend/tasks/task_creator.h"
#include "backend/tasks/update_task_mgr.h"
#include "backend/with_local_backend.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "support/data_test.h"

namespace {

// A guest who plays offline, then comes online: the queue creates the account on the game's own local backend and
// sends every change, and the backend's copy of the account is then the device's.
class QueueToLocalBackend : public WithLocalBackend<DataTest> {
protected:
    void SaveHero(int level) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerHero{.uid = "h1", .level = level, .evolve = 1, .playerUid = kPlayerId}));
        TaskCreator::AddTaskUpdateHeroId("h1");
    }

    // The saved game, the heroes and the items, as rows.
    std::string Save() {
        return Sql("select * from DBGameData") + "\n" + Sql("select * from DBPlayerHero order by uid") + "\n" +
               Sql("select * from DBPlayerEquipmentItem order by uid");
    }
};

TEST_F(QueueToLocalBackend, WhatWasPlayedOfflineIsTheBackendsOnceOnline) {
    Services::Get<Device>().m_IsOnline = false;
    const Shared<DBGameData> save = CreatePlayer();
    TaskCreator::AddTaskCreatePlayer();
    save->gold = 1234;
    DBHelper::SaveGameData(save, true);
    TaskCreator::AddTaskUpdateGameData();
    SaveHero(3);
    DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = "sword", .playerUid = kPlayerId, .level = 2}));
    TaskCreator::AddTaskUpdatePlayerEquipmentItem({.uid = "sword"});
    SaveHero(4);
    UpdateTaskMgr::getInstance().CheckTask();
    RunFrames(3);
    EXPECT_TRUE(APIHelper::GetPlayerToken().empty());

    Services::Get<Device>().m_IsOnline = true;
    Drain();
    const std::string token = APIHelper::GetPlayerToken();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(Sql("select count(*) from DBUpdateTask where status = 1"), "4");

    // Another device with an empty data folder, signed in to that account, loads the same save.
    RunSeconds(1.1f);  // the delayed save reaches the file
    const std::string played = Save();
    RestartWorld();
    ProvideServices();
    Services::Provide<DataFolder>(std::make_unique<DataFolder>(Folder() / "another-device"));
    ReachBackend();
    APIHelper::SetPlayerToken(token);
    ASSERT_EQ(Save(), "\n\n");
    std::optional<bool> loaded;
    APIHelper::LoadPlayerData([&](bool success, int, Shared<LoadAllGearsResponse>) { loaded = success; });
    ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
    EXPECT_TRUE(loaded.value_or(false));
    EXPECT_EQ(Save(), played);
}

}  // namespace
