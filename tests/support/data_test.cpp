/*
 * Gives each test a temporary folder, a database in it and a movable clock, on top of the
 * frame-stepped world. Helpers store rows through DBHelper, while Sql reads the tables through the
 * connection itself. Services do not outlive a restart, so ProvideServices has to follow each new
 * world, as it does in the constructor and in Restart.
 */
#include "support/data_test.h"

#include <cstdlib>
#include <optional>

#include "backend/api/endpoints/account.h"
#include "backend/api/player_token.h"
#include "data/config/db_game_config.h"
#include "data/config/game_player_prefs.h"
#include "data/save/account.h"
#include "data/store/authored_rows.h"
#include "data/store/db_service.h"
#include "data/store/sql_connection.h"
#include "foundation/constants.h"
#include "foundation/time/my_time_manager.h"
#include "home/scene/scene_home.h"
#include "platform/data_folder.h"
#include "shop/purchase/store_sheet.h"

namespace {

// mkdtemp creates the folder and writes its unique name over the six X's in place, so the string
// that held the pattern is the path to return.
std::filesystem::path NewFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "gorvask-data-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

// NULL arrives as monostate, for which the exact overload wins over the generic one.
struct AsText {
    std::string operator()(std::monostate) const { return "NULL"; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

DataTest::DataTest(Tables tables) : m_Tables(tables), m_Folder(NewFolder()) {
    // Each test is a launch of its own, whatever the tests before it did at home.
    SceneHome::launch() = {};
    ProvideServices();
}

// The world ends before its folder is deleted, so nothing in it still works on the files. The base
// destructor ends it again, which does nothing on an empty optional.
DataTest::~DataTest() {
    EndWorld();
    std::filesystem::remove_all(m_Folder);
}

void DataTest::ProvideServices(const ManualClock& clock) {
    Services::Provide<DataFolder>(std::make_unique<DataFolder>(m_Folder));
    Services::Provide<WallClock>(std::make_unique<ManualClock>(clock));
    // The store's sheet says yes at once: what a purchase pays is what these tests look at.
    StoreSheet::AnswerAtOnce(true);
    MyTimeManager::TrustDeviceClock();
    // A path that nothing here creates, inside the test's own new folder, stands for the shipped
    // tables.
    if (m_Tables == Tables::Empty) Services::Get<ShippedDatabase>().folder = m_Folder / "no-package";
}

Shared<DBGameData> DataTest::CreatePlayer() {
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, kPlayerId);
    DBHelper::SavePlayer(ShareCopy(DBPlayer{.uid = kPlayerId, .username = "Guest", .game_id = "Guest"}));
    const Shared<DBGameData> save = DBGameData::NewGameData();
    save->playerUid = kPlayerId;
    DBHelper::ReplaceGameData(save);
    return save;
}

bool DataTest::JoinBackend(const std::string& name) {
    // Empty means no answer yet, false means refused. The wait ends on either, and a timeout also
    // gives false.
    std::optional<bool> joined;
    APIService::V2_CreatePlayer({.uid = kPlayerId, .name = name, .os_type = "android"},
                                [&](bool success, int, const Shared<V2_CreatePlayerResponse>& answer) {
                                    if (success) APIHelper::SetPlayerToken(answer->data->token);
                                    joined = success;
                                });
    return RunUntil([&] { return joined.has_value(); }) && joined.value_or(false);
}

void DataTest::ReadFirstNotices() {
    GamePlayerPrefs::SetInt(GamePlayerPrefs::SHOW_WELCOME, 1);
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_SHOW_UPDATE_MSG, Constants::CONFIG_VERSION);
}

AnyRows DataTest::ParseRows(const Table& table, std::string_view json) {
    AuthoredRows rows(table);
    rows.Add("the test", json);
    // With rows 1 to 3 stored Finish gets 3. An empty table has a NULL maximum, which ifnull turns
    // into 0, since stoi would throw on the text "NULL".
    return rows.Finish(std::stoi(Sql(fmt::format(R"(select ifnull(max(rowid), 0) from "{}")", table.name))));
}

void DataTest::SetConfig(std::string_view name, std::string_view value) {
    Shared<DBGameConfig> row = DBHelper::FindItem<DBGameConfig>(name);
    // A missing row is made from its name alone. The value is set on the object afterwards and
    // never passes through JSON, so quotes in it need no escaping.
    if (!row) row = AddRows<DBGameConfig>(fmt::format(R"({{"name": "{}"}})", name)).front();
    row->value = value;
    DBHelper::AddNewItem(row);
}

void DataTest::Restart() {
    // Copied by value before the restart, which shuts down the services and with them the clock
    // that GetClock refers to.
    const ManualClock clock = GetClock();
    RestartWorld();
    ProvideServices(clock);
}

void DataTest::SaveAndRestart() {
    // 66 frames at sixty a second.
    RunSeconds(1.1f);
    Restart();
}

std::string DataTest::Sql(const std::string& statement) {
    std::string lines;
    // The gap is written before a value, not after it: nothing before the first, "|" within a row,
    // a line break before the next row. Rows (1, 2) and (3, 4) give "1|2", a line break and "3|4",
    // with none at the end.
    const char* gap = "";
    for (const SqlRow& row : DBService::getInstance().GetConnection()->Run(statement)) {
        for (const SqlValue& value : row) lines += std::exchange(gap, "|") + std::visit(AsText(), value);
        gap = "\n";
    }
    return lines;
}

std::filesystem::path DataTest::DatabasePath() const {
    return m_Folder / DBService::DB_FILE_NAME;
}
