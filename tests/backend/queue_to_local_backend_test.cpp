#include "backend/api/api_service.h"
#include "backend/api/endpoints/account.h"
#include "backend/api/player_token.h"
#include "backend/tasks/task_creator.h"
#include "backend/tasks/update_task_mgr.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "engine/assets/package.h"
#include "local_backend/local_backend.h"
#include "platform/device.h"
#include "support/data_test.h"

namespace {

// A guest who plays offline, then comes online: the queue creates the account on the game's own local backend and
// sends every change, and the backend's copy of the account is then the device's.
class QueueToLocalBackend : public DataTest {
protected:
    QueueToLocalBackend()
        : m_Backend({.dataFolder = Folder(), .shippedTables = Package::Folder() / "vrk_database.db", .content = "{}"}) {
        APIService::getInstance().API_ENDPOINT = m_Backend.Address();
    }
    ~QueueToLocalBackend() override { EndWorld(); }

    void Drain() {
        UpdateTaskMgr& queue = UpdateTaskMgr::getInstance();
        ASSERT_TRUE(RunUntil([&] {
            if (queue.hasTaskRunning) return false;
            if (UpdateTaskMgr::GetPendingTask(UpdateTaskMgr::kMaxRetry).empty()) return true;
            queue.CheckTask();
            return false;
        }));
    }
    void SaveHero(int level) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerHero{.uid = "h1", .level = level, .playerUid = kPlayerId}));
        TaskCreator::AddTaskUpdateHeroId("h1");
    }

    LocalBackend m_Backend;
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

    std::optional<Shared<LoadAllGearsResponse>> loaded;
    APIService::V2_LoadPlayerData(token, [&](bool, int, Shared<LoadAllGearsResponse> answer) { loaded = answer; });
    ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
    ASSERT_TRUE(*loaded && (*loaded)->data && (*loaded)->data->game_data);
    const GearsData& account = *(*loaded)->data;
    EXPECT_EQ(account.game_data->gold, 1234);
    ASSERT_EQ(account.player_heros.size(), 1u);
    EXPECT_EQ(account.player_heros[0]->level, 4);
    ASSERT_EQ(account.equipment_items.size(), 1u);
    EXPECT_EQ(account.equipment_items[0]->level, 2);
}

}  // namespace
