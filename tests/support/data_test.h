#pragma once

#include <filesystem>
#include <string>

#include "data/save/game_data.h"
#include "data/store/tables.h"
#include "engine/time/wall_clock.h"
#include "support/engine_test.h"

// A running world with a data folder of its own, a real database and a clock that the test can move. The tables start
// empty; derive from ShippedDataTest for the game's own.
class DataTest : public EngineTest {
protected:
    enum class Tables { Empty, Shipped };
    static constexpr char kPlayerId[] = "player-1";

    explicit DataTest(Tables tables = Tables::Empty);
    ~DataTest() override;

    // Makes a new guest the current player, with the account and the save row stored.
    Shared<DBGameData> CreatePlayer();
    // Makes kPlayerId known to the backend that the game's API points at, as the create-player task does, and keeps
    // its token for the calls after. False when the backend refused or did not answer.
    bool JoinBackend(const std::string& name = "Guest");
    // The notices that home shows on a device's first arrival, the greeting and this version's news, as read long ago.
    static void ReadFirstNotices();

    // Stores rows written as in assets/tables: a JSON list, or one object. An id that is left out is assigned.
    template <CachableObject T>
    Rows<T> AddRows(std::string_view json) {
        const Rows<T> rows = TypedRows<T>(ParseRows(TableOf<T>(), json));
        DBHelper::AddNewItems(rows);
        return rows;
    }
    void SetConfig(std::string_view name, std::string_view value);

    // Ends the app as a kill would, with no last save, and starts it again on the same folder and clock.
    void Restart();
    // Lets a pending delayed save happen first.
    void SaveAndRestart();

    // Runs SQL on the game's connection, behind the caches. Gives the rows as "a|b" lines.
    std::string Sql(const std::string& statement);

    ManualClock& GetClock() { return static_cast<ManualClock&>(Services::Get<WallClock>()); }
    const std::filesystem::path& Folder() const { return m_Folder; }
    std::filesystem::path DatabasePath() const;

    // For a test that ends the world itself to tamper with the files: RestartWorld, then this.
    void ProvideServices(const ManualClock& clock = ManualClock());

private:
    AnyRows ParseRows(const Table& table, std::string_view json);

    Tables m_Tables;
    std::filesystem::path m_Folder;
};

class ShippedDataTest : public DataTest {
protected:
    ShippedDataTest() : DataTest(Tables::Shipped) {}
};
