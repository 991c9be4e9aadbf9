/*
 * Checks that a config sync sends the versions the device holds and stores what comes back. A test
 * fills tables and may queue an answer, calls Sync(), which runs the world until the callback has
 * reported, and then reads the query and the database. The rows live behind the DBService
 * singleton, so the answer has to be queued before the sync and the tables read after it.
 */
#include "backend/helper/config_sync.h"
#include "backend/records/answer_codec.h"
#include "backend/scripted_backend.h"
#include "data/catalogue/perks/db_perk.h"
#include "data/shop/shop_item.h"
#include "data/store/db_service.h"
#include "data/store/synced_tables.h"
#include "support/data_test.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class ConfigSyncTest : public DataTest {
protected:
    ConfigSyncTest() { APIService::getInstance().API_ENDPOINT = m_Backend.Url(); }
    // A destructor's body runs before the members are destroyed, so the world ends while m_Backend
    // still exists.
    ~ConfigSyncTest() override { EndWorld(); }

    // The answer of one sync, and the query that it sent.
    std::pair<std::optional<bool>, std::string> Sync() {
        // Stays empty until the callback runs, which tells no answer apart from a failed sync.
        // After a timeout the empty value is returned and equals neither true nor false.
        std::optional<bool> result;
        APIHelper::CheckUpdateGameConfig([&](bool success) { result = success; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        const auto requests = m_Backend.TakeRequests();
        return {result, requests.empty() ? "" : requests.back().target};
    }

    std::map<std::string, int> Versions() {
        std::map<std::string, int> versions;
        for (const auto& row : DBService::getInstance().GetConfigVersions()) versions[row->name] = row->version;
        return versions;
    }

    ScriptedBackend m_Backend;
};

TEST_F(ConfigSyncTest, AFreshDeviceAsksForEveryTableAtVersionNought) {
    const auto [result, query] = Sync();
    EXPECT_EQ(result, true);
    std::string expected = "/server-config/update_version?config_set_name=update_32";
    // Follows the order of kSyncedTables, so the order of the parameters is checked as well.
    for (const SyncedTable& table : kSyncedTables) expected += fmt::format("&{}_version=0", table.name);
    EXPECT_EQ(query, expected);
    EXPECT_EQ(APIHelper::CONFIG_SET_NAME(), "update_32");
}

TEST_F(ConfigSyncTest, TheDevicesOwnVersionsGoFirstAndOnlyNamedTablesAreRecorded) {
    DBService::getInstance().AddNewItem(MakeShared<DBConfigVersion>("hero", 7));
    DBService::getInstance().AddNewItem(MakeShared<DBConfigVersion>("retired", 3));
    m_Backend.Answer(200, R"({"success": 1, "data": {"versions": [
        {"name": "hero", "version": 8, "config_set_name": "update_32"}, {"name": "shop_item", "version": 2},
        {"name": "unknown", "version": 9}]}})");
    const auto [result, query] = Sync();
    EXPECT_EQ(result, true);
    EXPECT_THAT(query, StartsWith("/server-config/update_version?config_set_name=update_32&hero_version=7&"
                                  "retired_version=3&common_version=0&"));
    EXPECT_THAT(query, HasSubstr("&perk_version=0&"));
    // hero goes from 7 to 8, shop_item gains a row at 2, retired keeps 3 because the answer does
    // not name it, and unknown leaves no row.
    EXPECT_EQ(Versions(), (std::map<std::string, int>{{"hero", 8}, {"retired", 3}, {"shop_item", 2}}));
    EXPECT_EQ(DBService::getInstance().GetConfigVersion("hero")->config_set_name, "update_32");
}

TEST_F(ConfigSyncTest, AnEmptyListEmptiesATableAndAnAbsentOneKeepsIt) {
    AddRows<DBShopItem>(R"([{"id": 1, "name_code": "a"}, {"id": 2, "name_code": "b"}])");
    AddRows<DBPerk>(R"([{"id": 1, "name": "kept"}])");
    // The list replaces the whole table: ids 1 and 2 go, id 5 comes, and the 7 is dropped because
    // it is no object.
    m_Backend.Answer(200, R"({"success": 1, "data": {"shop_item": [{"id": 5, "name_code": "new"}, 7]}})");
    EXPECT_EQ(Sync().first, true);
    const auto shop = DBHelper::GetList<DBShopItem>();
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ(shop[0]->name_code, "new");
    EXPECT_EQ(DBHelper::GetList<DBPerk>().size(), 1u);
    EXPECT_THAT(Versions(), IsEmpty());

    // A null counts as absent, so perk keeps its row, while [] empties shop_item.
    m_Backend.Answer(200, R"({"success": 1, "data": {"shop_item": [], "perk": null}})");
    EXPECT_EQ(Sync().first, true);
    Restart();
    EXPECT_THAT(DBHelper::GetList<DBShopItem>(), IsEmpty());
    EXPECT_EQ(DBHelper::GetList<DBPerk>().size(), 1u);
}

TEST_F(ConfigSyncTest, AFailedSyncChangesNothing) {
    AddRows<DBShopItem>(R"([{"id": 1}])");
    // Each body opens an empty shop_item list, which would clear the table if it were applied. The
    // row that stays shows that status 500, success 0 and a cut-off text are all refused.
    for (const auto& [status, body] : std::vector<std::pair<int, std::string>>{
             {500, R"({"success": 1, "data": {"shop_item": []}})"},
             {200, R"({"success": 0, "error_code": 1100, "data": {"shop_item": []}})"},
             {200, R"({"success": 1, "data": {"shop_item": [)"}}) {
        m_Backend.Answer(status, body);
        EXPECT_EQ(Sync().first, false) << body;
        EXPECT_EQ(DBHelper::GetList<DBShopItem>().size(), 1u) << body;
    }
    m_Backend.Fail(ScriptedBackend::Fault::Drop);
    EXPECT_EQ(Sync().first, false);
    EXPECT_THAT(Versions(), IsEmpty());
}

TEST_F(ConfigSyncTest, TheAnswerWritesBackAsItWasRead) {
    const auto answer = ReadAnswer<UpdateVersionResponse>(
        R"({"success": 1, "data": {"versions": [{"name": "perk", "version": 4}], "shop_item": [], "perk": [{"id": 3}]}})");
    ASSERT_TRUE(answer->data);
    EXPECT_EQ(answer->data->tables.size(), 2u);
    const auto again = ReadAnswer<UpdateVersionResponse>(WriteAnswer(*answer));
    // The two written texts are compared with each other, not with the input, so the input's
    // spacing and field order do not matter.
    EXPECT_EQ(WriteAnswer(*again), WriteAnswer(*answer));
    // An empty list has to survive the writing, since leaving it out would turn "empty this table"
    // into "keep it".
    EXPECT_TRUE(again->data->tables.at("shop_item").empty());
    EXPECT_EQ(again->data->versions.at(0).version, 4);
}

}  // namespace
