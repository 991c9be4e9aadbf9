/*
 * Queues tasks through TaskCreator and reads the task table back to check which calls add a row.
 * An override is dropped while an equal one waits, and an increment goes in each time; a completed
 * or given-up task no longer counts as waiting. The last test repeats this with workers and the
 * main thread adding at once.
 */
#include "backend/tasks/task_creator.h"

#include "backend/tasks/update_task_mgr.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/rewards/base_reward_data.h"
#include "support/data_test.h"

namespace {

using namespace TaskConstant;

class TaskCreation : public DataTest {
protected:
    // The queue as "name data retries" lines, oldest first.
    std::string Queue() {
        // Joining text with a null gives null in SQL, so ifnull keeps the line of a task without
        // data; such a line shows two blanks in a row.
        return Sql("select name_code || ' ' || ifnull(data, '') || ' ' || retry_count from DBUpdateTask order by id");
    }
    static DBPlayerEquipmentItem Item(std::string uid) { return {.uid = std::move(uid)}; }
};

TEST_F(TaskCreation, AnOverrideWaitsOncePerNameAndDataAndAnIncrementAlwaysGoesIn) {
    // The saved game waits once whatever its row says, as one left by another build may.
    Sql("insert into DBUpdateTask (name_code, type, data, status, retry_count) values "
        "('task_update_game_data', 'override', 'older', 0, 0)");
    TaskCreator::AddTaskUpdateGameData();
    TaskCreator::AddTaskUpdateGameData();
    // The hero id is part of the comparison, so A and B both wait and only the second A is
    // dropped.
    TaskCreator::AddTaskUpdateHeroId("A");
    TaskCreator::AddTaskUpdateHeroId("B");
    TaskCreator::AddTaskUpdateHeroId("A");
    TaskCreator::AddTaskUpdatePlayerData({{"username", "x"}});
    TaskCreator::AddTaskUpdatePlayerData({{"username", "x"}});
    TaskCreator::AddTaskUpdatePlayerData({{"username", "y"}});
    // Equal data, but an increment, so both rows stay.
    TaskCreator::AddDeleteEquipmentItems({"a", "b"});
    TaskCreator::AddDeleteEquipmentItems({"a", "b"});
    // The time is cut to whole seconds: 95.7 and 95.2 both become 95, so the second match equals
    // the first and is dropped. Rounding would give 96 and 95, and two rows.
    TaskCreator::AddTaskCreateEndlessMatch(12, 95.7f);
    TaskCreator::AddTaskCreateEndlessMatch(12, 95.2f);

    EXPECT_EQ(Queue(),
              "task_update_game_data older 0\n"
              "task_update_hero_id A 0\n"
              "task_update_hero_id B 0\n"
              "task_update_player_data {\"username\":\"x\"} 0\n"
              "task_update_player_data {\"username\":\"y\"} 0\n"
              "task_delete_player_equipment_item {\"item_list\":[\"a\",\"b\"]} 0\n"
              "task_delete_player_equipment_item {\"item_list\":[\"a\",\"b\"]} 0\n"
              "task_create_endless_match {\"floor\":12,\"time_play\":95} 0");
    EXPECT_TRUE(UpdateTaskMgr::IsTaskExist(TASK_UPDATE_HERO_ID, TYPE_OVERRIDE, "B"));
    EXPECT_FALSE(UpdateTaskMgr::IsTaskExist(TASK_UPDATE_HERO_ID, TYPE_OVERRIDE, "C"));
}

TEST_F(TaskCreation, AGivenUpOrCompletedTaskNoLongerWaits) {
    TaskCreator::AddTaskUpdateGameData();
    TaskCreator::AddTaskUpdateHeroId("A");
    // One task is made to look given up and the other completed, the two ways in which a row stops
    // waiting without leaving the table.
    Sql("update DBUpdateTask set retry_count = 6 where name_code = 'task_update_game_data'");
    Sql("update DBUpdateTask set status = 1 where name_code = 'task_update_hero_id'");
    EXPECT_FALSE(UpdateTaskMgr::IsTaskExist(TASK_UPDATE_GAME_DATA, TYPE_OVERRIDE));
    // Neither old row holds these back, so the table ends with four rows, of which only the two
    // new ones are pending.
    TaskCreator::AddTaskUpdateGameData();
    TaskCreator::AddTaskUpdateHeroId("A");

    EXPECT_EQ(Queue(),
              "task_update_game_data  6\n"
              "task_update_hero_id A 0\n"
              "task_update_game_data  0\n"
              "task_update_hero_id A 0");
    ASSERT_EQ(UpdateTaskMgr::GetPendingTask(UpdateTaskMgr::kMaxRetry).size(), 2u);
    // Pending tasks come oldest first, so the order in which they were added is kept.
    EXPECT_LT(*UpdateTaskMgr::GetPendingTask(UpdateTaskMgr::kMaxRetry)[0]->id,
              *UpdateTaskMgr::GetPendingTask(UpdateTaskMgr::kMaxRetry)[1]->id);
}

TEST_F(TaskCreation, AGrantQueuesItsSaveThenItsItemsStonesAndHeroes) {
    // A missing reward queues nothing, not even the save.
    TaskCreator::UpdateReward(nullptr);
    EXPECT_EQ(Queue(), "");

    BaseRewardData reward;
    // The save must come first, then the items in their order, then the hero. Stones are left
    // empty and add no line.
    reward.equipments = {ShareCopy(Item("i1")), ShareCopy(Item("i2"))};
    reward.unlock_heros = {ShareCopy(DBPlayerHero{.uid = "h1"})};
    TaskCreator::UpdateReward(ShareCopy(reward));
    EXPECT_EQ(Queue(),
              "task_update_game_data  0\n"
              "task_add_player_equipment_item i1 0\n"
              "task_add_player_equipment_item i2 0\n"
              "task_update_hero_id h1 0");
}

// Workers and the main thread queue the same tasks at once, while checks read the queue: every override task
// still goes in once, and every increment task once per call.
TEST_F(TaskCreation, ThreadsThatQueueAtOnceNeverDoubleAnOverride) {
    std::vector<Task<>> tasks;
    std::vector<Task<Rows<DBUpdateTask>>> reads;
    for (int round = 0; round < 20; ++round) {
        tasks.push_back(TaskCreator::AddTaskUpdatePlayerEquipmentItemAsync(Item("shared")));
        tasks.push_back(TaskCreator::AddTaskUpdatePlayerEquipmentAsync());
        tasks.push_back(TaskCreator::AddDeleteEquipmentItemsAsync({"gone"}));
        reads.push_back(UpdateTaskMgr::GetPendingTaskAsync(UpdateTaskMgr::kMaxRetry));
        // Adds the same item as the first call of the round, but from the main thread, so the two
        // compete for one row.
        TaskCreator::AddTaskUpdatePlayerEquipmentItem(Item("shared"));
    }
    // The reads must be done too, as the last one's result is used below.
    ASSERT_TRUE(RunUntil([&] {
        return std::ranges::all_of(tasks, &Task<>::IsDone) &&
               std::ranges::all_of(reads, &Task<Rows<DBUpdateTask>>::IsDone);
    }));

    // Twenty rounds make forty calls for the shared item and one row, and twenty deletions that
    // all stay.
    EXPECT_EQ(Sql("select name_code || ' ' || count(*) from DBUpdateTask group by name_code order by name_code"),
              "task_add_player_equipment_item 1\n"
              "task_delete_player_equipment_item 20\n"
              "task_update_player_equipment 1");
    // The last read was queued after the last deletion and sees every row: 1 + 20 + 1 = 22.
    EXPECT_EQ(reads.back().Result().size(), 22u);
}

}  // namespace
