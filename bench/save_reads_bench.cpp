// The save row and the tunable values are read from hundreds of places, many of them in every frame, so a read must
// cost a look-up and nothing more.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "data/config/config_values.h"
#include "data/config/db_game_config.h"
#include "data/config/game_player_prefs.h"
#include "data/save/game_data.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "engine/core/services.h"
#include "engine/scene/world.h"
#include "meter.h"
#include "platform/data_folder.h"

namespace {

constexpr int kConfigRows = 400;
constexpr int kReads = 100'000;

void SaveAndConfigReads(benchmark::State& state) {
    World world;
    // A scratch folder, and no shipped tables.
    Services::Get<ShippedDatabase>().folder = Services::Get<DataFolder>().Resolve("no-package");
    Rows<DBGameConfig> rows;
    for (int i = 0; i < kConfigRows; ++i)
        rows.push_back(ShareCopy(DBGameConfig{.id = i + 1, .name = fmt::format("key_{}", i), .value = "42"}));
    DBHelper::SaveConfigs(rows);
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, "player");
    const Shared<DBGameData> save = DBGameData::NewGameData();
    save->playerUid = "player";
    DBHelper::ReplaceGameData(save);

    Meter meter;
    const auto measure = [&](auto&& read) {
        const double before = meter.Milliseconds();
        meter.Measure([&] {
            for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(read());
        });
        return (meter.Milliseconds() - before) * 1e6 / kReads;
    };
    for (auto _ : state) {
        state.counters["get_game_data_ns"] = measure([] { return DBHelper::GetGameData().Get(); });
        state.counters["get_config_int_ns"] = measure([] { return DBHelper::GetConfigInt("key_399", 0); });
        state.counters["save_and_config_read_allocations"] = meter.Allocations();
    }
}
BENCHMARK(SaveAndConfigReads)->Iterations(1);

}  // namespace
