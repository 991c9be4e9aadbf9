/*
 * Packs JSON files into a database with PackTables, starts from it as a new installation would,
 * and checks the numbering, the versions and the error messages. The last test reads the shipped
 * tables themselves.
 */
#include "data/store/table_packer.h"

#include "data/config/config_values.h"
#include "data/store/db_service.h"
#include "platform/files.h"
#include "support/data_test.h"

using testing::HasSubstr;

namespace {

class TablePacker : public DataTest {
protected:
    void Write(const char* file, std::string_view json) { Files::WriteAtomically(Folder() / "tables" / file, json); }

    // Packs, and then starts as if freshly installed.
    void PackAndInstall() {
        PackTables(Folder() / "tables", Folder() / "tables" / DBService::DB_FILE_NAME);
        // The restart lets go of the old database before it is deleted. With that file gone, the
        // next start has to take the packed one.
        Restart();
        std::filesystem::remove(DatabasePath());
        Services::Get<ShippedDatabase>().folder = Folder() / "tables";
    }
};

TEST_F(TablePacker, RowsAreNumberedAndVersionsFollowTheContent) {
    Write("DBGameConfig/b.json", R"([{"name": "c"}, {"id": 7, "name": "d"}])");
    Write("DBGameConfig/a.json", R"({"name": "a"})");
    Write("DBTutorial.json", R"([{"name_code": "move", "data": {"action_only": 1}}])");
    PackAndInstall();
    // Files are taken in name order, a before b. Id 7 is kept, and rows without an id are numbered
    // on from it: a gets 8 and c gets 9.
    EXPECT_EQ(Sql("select id, name from DBGameConfig"), "7|d\n8|a\n9|c");
    EXPECT_EQ(Sql("select db_data from DBTutorial"), R"({"action_only":1})");
    EXPECT_EQ(DBHelper::GetConfigSetName(), "update_32");
    const int common = DBHelper::GetVersionInt("common");
    const int tutorial = DBHelper::GetVersionInt("tutorial");

    Write("DBGameConfig/a.json", R"({"name": "a", "value": "2"})");
    PackAndInstall();
    EXPECT_NE(DBHelper::GetVersionInt("common"), common);
    // The fallback of -1 makes a missing version fail here instead of passing as equal.
    EXPECT_EQ(DBHelper::GetVersionInt("tutorial", -1), tutorial);
}

TEST_F(TablePacker, AMistakeNamesFileRowAndField) {
    const std::array<const char*, 3> cases[] = {
        {"DBTutorial.json", "[{},\n {\"trigger\": \"{[\\\"\"},\n\n {\"data\": {\"actoin_only\": 1}}]",
         "DBTutorial.json:4: row 3: data.actoin_only: no such field"},
        {"DBTutorial/x.json", R"([{"tutorialId": "4"}])", "x.json:1: row 1: tutorialId: expected a number"},
        {"DBTutorial.json", R"([{"id": 3}, {"id": 3}])", "row 2: id: 3 is taken by"},
        {"DBGameConfig.json", R"([{"name": "a"}, {"name": "a"}])", "row 2: the cache key \"a\" is taken by"},
        {"DBGameConfig.json", "[\n{},\n]", "DBGameConfig.json: not valid JSON at line 3"},
        {"DBGameData.json", "[]", "DBGameData is not a table that ships with rows"},
    };
    for (const auto& [file, json, message] : cases) {
        Write(file, json);
        EXPECT_THAT([&] { PackAndInstall(); }, testing::ThrowsMessage<DatabaseError>(HasSubstr(message)));
        // Files left from one case would be packed with the next and could cause a different
        // error.
        std::filesystem::remove_all(Folder() / "tables");
    }
}

using ShippedTables = ShippedDataTest;

TEST_F(ShippedTables, EveryRowReadsBack) {
    // Select decodes every row, so a value that does not fit its field throws here.
    for (const Table* table : AllTables()) EXPECT_NO_THROW(DBService::getInstance().Select(*table));
    EXPECT_TRUE(DBHelper::GetGameConfigInt("init_gold").first);
}

}  // namespace
