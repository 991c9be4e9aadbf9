/*
 * Checks how rows reach the SQLite file and come back: table creation and widening, row order,
 * replacing, grouped writes, the cache and background writes. Tests write through DBService
 * directly or through DBHelper, which caches rows, and then use Sql to see what is really stored.
 * Restart forces later reads to come from the file, which shows whether a write got there.
 */
#include "data/store/db_service.h"

#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/config/db_config_version.h"
#include "data/config/db_game_config.h"
#include "data/config/tutorials.h"
#include "data/save/account.h"
#include "data/store/row_codec.h"
#include "data/update_tasks/db_update_task.h"
#include "support/data_test.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class Database : public DataTest {
protected:
    static DBService& Service() { return DBService::getInstance(); }
    static Shared<DBPlayerEquipmentItem> Item(std::string uid) {
        return ShareCopy(DBPlayerEquipmentItem{.uid = std::move(uid)});
    }
    static Shared<DBGameConfig> Config(int id, std::string name) {
        return ShareCopy(DBGameConfig{.id = id, .name = std::move(name)});
    }

    // Gives "name type" for each column, plus "key" where a primary key is also declared not null.
    // The brackets are needed because notnull is a keyword in SQLite.
    std::string ColumnsOf(std::string_view table) {
        return Sql(
            fmt::format("select group_concat(name || ' ' || lower(type) || iif(pk and [notnull], ' key', ''), ', ') "
                        "from pragma_table_info('{}')",
                        table));
    }
    // The inner query sorts by rowid, so the uids are joined in table order, as in "a,b".
    std::string StoredItems() {
        return Sql("select group_concat(uid) from (select uid from DBPlayerEquipmentItem order by rowid)");
    }
};

TEST_F(Database, ANewFolderGetsEveryTable) {
    // SQLite's like ignores the case of ASCII letters, so names starting with DB and Db both
    // count, while its own sqlite_ tables do not.
    EXPECT_EQ(Sql("select count(*) from sqlite_master where type = 'table' and name like 'db%'"), "89");
    EXPECT_EQ(PlayerTables().size(), 13u);
    // Compared as one string, so a renamed, retyped or reordered column fails here.
    EXPECT_EQ(ColumnsOf("DBGameData"),
              "uid varchar key, playerUid varchar, gold bigint, ruby bigint, exp bigint, level integer, "
              "name_change_count integer, last_mission_id integer, chest_time integer, shop_time integer, "
              "shop_token integer, daily_reset_time datetime, total_gold bigint, total_power integer, "
              "best_hero integer, revive integer, db_data varchar, db_stamina varchar, createdAt datetime, "
              "updatedAt datetime");
    EXPECT_EQ(ColumnsOf("DBTutorialAction"),
              "id integer key, version integer, tutorialId integer, scene varchar, action varchar, "
              "target_name varchar, db_languages varchar, db_tadata varchar");
    EXPECT_EQ(Sql("select m.name from sqlite_master m where m.type = 'table' and m.name like 'db%' and not exists "
                  "(select 1 from pragma_table_info(m.name) where pk)"),
              "DBPerk\nDBPlayerLevel\nDBPerkChance");

    // A blank row of each table must survive the round trip. Comparing the encoded forms works for
    // all tables without an equality operator for each row type.
    for (const Table* table : AllTables()) {
        const AnyRow row = table->create();
        Service().Insert(*table, row, RowStore::OnError::Raise);
        EXPECT_EQ(RowCodec::Encode(*table, Service().Select(*table).at(0).get()), RowCodec::Encode(*table, row.get()))
            << table->name;
    }
    // By now every table holds a row, so exactly the 13 player tables may come out empty. A higher
    // count would mean that configuration was wiped too.
    DBHelper::ClearAllPlayerData();
    EXPECT_EQ(std::ranges::count_if(AllTables(), [](const Table* table) { return Service().Select(*table).empty(); }),
              13);
}

TEST_F(Database, AnOlderFileIsWidenedAndKeepsItsRows) {
    Sql("drop table DBTutorial");
    // This table lacks most columns, has one that is no longer used, and spells name_code in
    // capitals. SQLite treats column names that differ only in case as the same, so widening must
    // recognise NAME_CODE rather than try to add it again.
    Sql("create table DBTutorial(id integer primary key not null, retired varchar, NAME_CODE varchar)");
    Sql("insert into DBTutorial values (7, 'kept', 'Equipment')");
    // The index has to come back at the restart, because the query plan below relies on it.
    Sql("drop index if exists DBUpdateTask_lookup");
    Restart();

    const Shared<DBTutorial> tutorial = DBHelper::GetTutorialByNameCode("equipment");
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->id, 7);
    // Columns added to an old row hold NULL, which reads back as 0 for a number and as an empty
    // pointer for an object.
    EXPECT_EQ(tutorial->tutorialId, 0);
    EXPECT_FALSE(tutorial->data);
    EXPECT_EQ(Sql("select retired, db_data from DBTutorial"), "kept|NULL");
    // Queuing an upload looks for an equal one that waits, among rows that are never taken out: not by reading them
    // all.
    EXPECT_THAT(
        Sql("explain query plan select id from DBUpdateTask where [status] = 0 and [retry_count] <= 5 and "
            "[name_code] = 'a' and [type] = 'override' and [data] = 'x' and [id] is not 3 order by rowid limit 1"),
        HasSubstr("USING INDEX"));
}

TEST_F(Database, RowsComeBackInTableOrder) {
    // The ids are added out of order: 9, then 2. The step with id 2 must come first. The
    // apostrophe in its text would end an SQL literal early if it were pasted in unescaped.
    AddRows<DBTutorialAction>(
        R"([{"id": 9, "tutorialId": 1}, {"id": 2, "tutorialId": 1, "languages": {"en": "It's here"}},
                                  {"id": 5, "tutorialId": 2}])");
    const Rows<DBTutorialAction> steps = DBHelper::GetTutorialActions(1);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0]->languages.at("en"), "It's here");

    // The second b replaces the first and goes to the end of the table, so b, c, a, b is stored as
    // c, a, b.
    Service().AddNewItems<DBPlayerEquipmentItem>({Item("b"), Item("c"), Item("a"), Item("b")});
    const auto items = Service().GetList<DBPlayerEquipmentItem>();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->uid + items[1]->uid + items[2]->uid, "cab");
}

TEST_F(Database, LongListsAreWrittenAndUnknownUidsAreSkipped) {
    Rows<DBPlayerEquipmentItem> items;
    // The second entry must be compared as an ordinary uid. Read as SQL it would match every row
    // and delete item 77 as well.
    std::vector<std::string> uids{"unknown", "' or 1=1 --"};
    for (int i = 0; i < 5000; ++i) {
        items.push_back(Item(std::to_string(i)));
        // Item 77 is left out of the list, so it must be the one survivor. The other 4999 uids are
        // more than a single statement can bind where SQLite's limit is 999 variables.
        if (i != 77) uids.push_back(items.back()->uid);
    }
    Service().AddNewItems(items);
    EXPECT_EQ(Sql("select count(*) from DBPlayerEquipmentItem"), "5000");
    Service().DeletePlayerEquipmentIds(uids);
    EXPECT_EQ(StoredItems(), "77");
}

TEST_F(Database, AReplaceThatFailsKeepsTheOldRows) {
    Service().SaveConfigs<DBGameConfig>({Config(1, "old")});
    // Both rows have id 2, so the second breaks the primary key after the first was accepted.
    // SaveConfigs throws and ReplaceItems only logs, but both must bring the old row back.
    const Rows<DBGameConfig> clashing{Config(2, "private-value"), Config(2, "other")};
    EXPECT_THROW(Service().SaveConfigs(clashing), DatabaseError);
    Service().ReplaceItems(clashing);

    EXPECT_EQ(Sql("select name from DBGameConfig"), "old");
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Cannot save DBGameConfig")));
    // The log names the table but must not repeat what the rows contain.
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("private-value"))));
}

// Writes of several tables that belong together land together: one that fails, even one that only warns, undoes the
// others, while the same writes outside stay each on its own.
TEST_F(Database, WritesThatBelongTogetherLandTogetherOrNotAtAll) {
    Service().AllOrNothing([&] {
        Service().AddNewItems<DBPlayerEquipmentItem>({Item("a")});
        Service().SaveConfigs<DBGameConfig>({Config(1, "kept")});
    });
    EXPECT_EQ(StoredItems(), "a");

    const Rows<DBGameConfig> clashing{Config(2, "x"), Config(2, "y")};
    // ReplaceItems does not throw by itself, yet its failure inside the group must surface as
    // DatabaseError and take item b back out.
    EXPECT_THROW(Service().AllOrNothing([&] {
        Service().AddNewItems<DBPlayerEquipmentItem>({Item("b")});
        Service().ReplaceItems(clashing);
    }),
                 DatabaseError);
    EXPECT_EQ(StoredItems(), "a");
    EXPECT_EQ(Sql("select name from DBGameConfig"), "kept");

    Service().AddNewItems<DBPlayerEquipmentItem>({Item("b")});
    Service().ReplaceItems(clashing);
    EXPECT_EQ(StoredItems(), "a,b");
}

TEST_F(Database, AnEmptyListEmptiesSomeTablesAndSparesOthers) {
    AddRows<DBGameConfig>(R"({"name": "a"})");
    Service().SaveConfigVersions({MakeShared<DBConfigVersion>("hero", 3)});

    Service().SaveConfigVersions({});
    // An empty optional means that no list came, so the table is left alone. An actual list
    // without rows, as below, empties it.
    DBHelper::SaveConfigs(std::optional<Rows<DBGameConfig>>());
    EXPECT_EQ(Sql("select (select count(*) from DBConfigVersion), count(*) from DBGameConfig"), "1|1");
    DBHelper::SaveConfigs(Rows<DBGameConfig>());
    EXPECT_TRUE(DBHelper::GetList<DBGameConfig>().empty());
}

TEST_F(Database, TasksAreNumberedAndFiltered) {
    const auto first = ShareCopy(DBUpdateTask{.name_code = "a", .type = "override"});
    const auto second = ShareCopy(DBUpdateTask{.name_code = "a", .type = "override", .data = "x", .retry_count = 4});
    Service().InsertNew(first);
    Service().InsertNew(second);
    // InsertNew writes the new id into the object it was given, which UpdateItem later needs to
    // find the row.
    EXPECT_EQ(second->id, 2);
    // The argument caps the retries, with 0 for no cap: the second task has 4 retries, so a cap of
    // 3 leaves only the first.
    EXPECT_EQ(Service().GetPendingUpdateTask(0).size(), 2u);
    EXPECT_EQ(Service().GetPendingUpdateTask(3).size(), 1u);
    EXPECT_EQ(Service().GetPendingTaskByNameCode("a", "override", "", 0).at(0)->id, 1);
    EXPECT_TRUE(Service().GetPendingTaskByNameCode("A", "override", 0).empty());

    first->status = TaskConstant::TASK_STATUS_COMPLETE;
    Service().UpdateItem(first);
    EXPECT_EQ(Service().GetPendingUpdateTask(0).at(0)->id, 2);
}

TEST_F(Database, AClosedStoreFailsUntilItIsOpenedAgain) {
    // The calls differ in how they report a closed store: some throw, others return nothing, and
    // AddNewItem drops its row. The lost item is not queued for later either, so only the stored
    // one is found at the end.
    Service().Close();
    EXPECT_FALSE(Service().GetPlayer("anyone"));
    EXPECT_THROW(Service().GetHeros(), DatabaseError);
    EXPECT_THROW(DBHelper::GetItemById<DBGameConfig>("a"), DatabaseError);
    EXPECT_TRUE(DBHelper::GetList<DBGameConfig>().empty());
    Service().AddNewItem(Item("lost"));

    Service().Init();
    Service().AddNewItem(Item("stored"));
    EXPECT_EQ(StoredItems(), "stored");
}

TEST_F(Database, TheCacheSharesItsRowsAndReadsTheFileOnce) {
    AddRows<DBGameConfig>(R"([{"name": "a"}, {"name": ""}, {"name": "b"}])");
    Restart();
    const Rows<DBGameConfig> first = DBHelper::GetList<DBGameConfig>();
    EXPECT_EQ(first.size(), 3u);
    Sql("delete from DBGameConfig");
    // The rows are gone from the file, so this answer comes from the cache. The row with an empty
    // name was in the list read from the file but is not in the cached one.
    EXPECT_EQ(DBHelper::GetList<DBGameConfig>(), (Rows<DBGameConfig>{first[0], first[2]}));
    DBHelper::ClearCache();
    EXPECT_FALSE(DBHelper::GetItemById<DBGameConfig>("a"));
}

TEST_F(Database, AddingBeforeTheFirstReadHidesNothing) {
    DBHelper::AddNewItem(Item("stored"));
    Restart();
    // This add comes before the cache has read the file. If the cache then took itself for loaded,
    // the stored item would stay hidden and the size would be 1.
    DBHelper::AddNewItem(Item("new"));
    EXPECT_EQ(DBHelper::GetList<DBPlayerEquipmentItem>().size(), 2u);
}

TEST_F(Database, BackgroundWritesKeepTheirPlaceInLine) {
    std::vector<Task<>> tasks;
    for (int i = 0; i < 50; ++i) {
        // The cache shows the item at once, while its write may still be waiting. The delete that
        // follows must take effect after that write, or the late write would bring the item back.
        tasks.push_back(DBHelper::AddNewItemAsync(Item("merged")));
        EXPECT_TRUE(DBHelper::GetItemById<DBPlayerEquipmentItem>("merged"));
        DBHelper::DeleteItems<DBPlayerEquipmentItem>({"merged"});
        // The reverse case: this queued delete must run before the direct add below, or it would
        // remove the newer row.
        tasks.push_back(DBHelper::DeleteItemsAsync<DBPlayerEquipmentItem>({"result"}));
        DBHelper::AddNewItem(Item("result"));
    }
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(tasks, &Task<>::IsDone); }));
    // Nobody waits for this task, so the restart itself has to finish pending writes.
    DBHelper::AddNewItemAsync(Item("last"));
    Restart();
    EXPECT_EQ(StoredItems(), "result,last");
}

TEST_F(Database, TheSessionTokenIsNotStoredInTheClear) {
    CreatePlayer();
    DBHelper::SavePlayer(ShareCopy(DBPlayer{.uid = "someone-else"}));
    EXPECT_FALSE(DBHelper::GetPlayer());
    DBHelper::SavePlayer(ShareCopy(DBPlayer{.uid = kPlayerId, .session_token = "open-sesame"}));
    Restart();
    EXPECT_EQ(DBHelper::GetPlayer()->session_token, "open-sesame");
    // The count of 1 shows that saving a player replaced the earlier one, and the 0 that the
    // token's text is not found in the column.
    EXPECT_EQ(Sql("select count(*), instr(session_token, 'sesame') from DBPlayer"), "1|0");
}

}  // namespace
