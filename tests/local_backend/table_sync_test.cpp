/*
 * Checks how the backend brings a device's data tables up to date. The device sends the version it
 * holds of each table, and the backend returns the full list of versions with the rows of just
 * those tables whose version differs. Tests first sync with no versions to learn the shipped ones,
 * then build later queries from that answer. Packing other tables and restarting stands in for a
 * rebuilt game.
 */
#include "backend/records/answer_codec.h"
#include "backend/records/config_answers.h"
#include "data/account/db_stamina_config.h"
#include "data/store/synced_tables.h"
#include "data/store/table_packer.h"
#include "local_backend/backend_fixture.h"
#include "platform/data_folder.h"
#include "platform/files.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

class TableSyncTest : public LocalBackendTest {
protected:
    // The versions that a device sends, with every table at its shipped version but those given.
    Query Versions(const Shared<UpdateData>& shipped, const std::map<std::string, int>& changed = {}) {
        // With changed as {{"hero", 0}}, the query holds hero_version=0 and the shipped number for
        // every other table.
        Query query{{"config_set_name", "main"}};
        for (const DBConfigVersion& version : shipped->versions) {
            const auto held = changed.find(version.name);
            query.emplace_back(version.name + "_version",
                               std::to_string(held == changed.end() ? version.version : held->second));
        }
        return query;
    }
    Shared<UpdateData> Sync(const Query& query) {
        const Answer answer = Get("/server-config/update_version", "", query);
        // An ASSERT cannot be used in a function that returns a value, so a failure here is
        // recorded and the test goes on. The body is cut to 200 characters because a full answer
        // carries whole tables.
        EXPECT_EQ(answer.Success(), 1) << answer.body.substr(0, 200);
        return ReadAnswer<UpdateVersionResponse>(answer.body)->data;
    }
    static std::vector<std::string> Names(const Shared<UpdateData>& update) {
        std::vector<std::string> names;
        for (const auto& [name, rows] : update->tables) names.push_back(name);
        return names;
    }
    // Writes the table sources, packs them into shipped.db and restarts last, so that the backend
    // comes up on the new file. The game config rows are the same on every call, so between two
    // calls only the stamina table can differ.
    void Pack(std::string_view staminaRows) {
        const std::filesystem::path folder = Services::Get<DataFolder>().Path() / "tables";
        Files::WriteAtomically(folder / "DBStaminaConfig.json", staminaRows);
        Files::WriteAtomically(folder / "DBGameConfig.json", R"([{"name": "stamina_max", "value": "30"}])");
        m_ShippedTables = Services::Get<DataFolder>().Path() / "shipped.db";
        PackTables(folder, m_ShippedTables);
        Restart();
    }
};

TEST_F(TableSyncTest, SendsOnlyTheTablesWhoseVersionDiffers) {
    // A device that has nothing names nothing, and gets every table with every version.
    const Shared<UpdateData> everything = Sync({{"config_set_name", "main"}});
    ASSERT_THAT(everything->versions, SizeIs(std::size(kSyncedTables)));
    EXPECT_THAT(everything->tables, SizeIs(std::size(kSyncedTables)));
    EXPECT_THAT(everything->tables["hero"], Not(IsEmpty()));

    EXPECT_THAT(Sync(Versions(everything))->tables, IsEmpty());
    EXPECT_THAT(Names(Sync(Versions(everything, {{"hero", 0}, {"world", 12}}))), ElementsAre("hero", "world"));
    // The version list stays complete even when a single table is sent.
    EXPECT_THAT(Sync(Versions(everything, {{"hero", 0}}))->versions, SizeIs(std::size(kSyncedTables)));
}

TEST_F(TableSyncTest, ARebuiltGamesTablesReachADeviceThatHoldsTheOldOnes) {
    Pack(R"([{"staminaId": 1, "value": 5, "price_unit": "ruby", "price": 20}])");
    const Shared<UpdateData> first = Sync({{"config_set_name", "main"}});
    ASSERT_THAT(first->tables["stamina"], SizeIs(1));
    // A table that ships empty is sent as an empty list, which empties the device's.
    const auto shop = first->tables.find("shop_item");
    // Looked up with find, because operator[] would insert a missing table and make it look like
    // one sent empty.
    ASSERT_NE(shop, first->tables.end());
    EXPECT_THAT(shop->second, IsEmpty());
    // The versions of the first build, taken before the second Pack, are what a device that has
    // not synced since would send.
    const Query held = Versions(first);

    Pack(R"([{"staminaId": 1, "value": 5, "price_unit": "ruby", "price": 20},
             {"staminaId": 2, "value": 15, "price_unit": "ruby", "price": 50}])");
    const Shared<UpdateData> rebuilt = Sync(held);
    EXPECT_THAT(Names(rebuilt), ElementsAre("stamina"));
    ASSERT_THAT(rebuilt->tables["stamina"], SizeIs(2));
    // Index 1 is the row added by the second build, staminaId 2 with value 15.
    EXPECT_EQ(TypedRow<DBStaminaConfig>(rebuilt->tables["stamina"][1])->value, 15);
}

}  // namespace
