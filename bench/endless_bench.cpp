// An endless floor with a full party of four, as the bot plays it with nothing drawn: game seconds over a second of
// the game's thread, from the first floor's start to its boss and the next floor.

#include <benchmark/benchmark.h>

#include "child.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "engine/time/time.h"
#include "home/endless/endless_utils.h"
#include "home/launchers/mode_launchers.h"
#include "meter.h"
#include "platform/data_folder.h"
#include "playtest/command.h"

namespace {

constexpr const char* kParty[] = {"Knight", "Witch", "Ninja", "Yeti"};

int PlayEndlessFloor(const std::vector<std::string>&) {
    const DataFolder scratch;
    Stage stage({.seed = 4, .dataDir = scratch.Path() / "game", .offline = true});
    RunLine(stage, "wait-for StoryMode 20");
    RunLine(stage, "back-home");
    for (const char* hero : kParty) RunLine(stage, fmt::format("progress hero {} 80", hero));
    EndlessUtils::SetAdditionalSlot(1);
    DBHelper::Progress().endless_hero_deployed = {std::begin(kParty), std::end(kParty)};
    DBHelper::SaveGameData(DBHelper::GetGameData(), true);
    ModeLaunchers::Launch(ModeLauncher::Endless);
    RunLine(stage, "wait-for EndlessMode 20");
    RunLine(stage, "autoplay 10");
    const double start = Time::g_State.game;
    Meter cost;
    cost.Measure([&] { RunLine(stage, "autoplay 120"); });
    PrintFigure("game_seconds", Time::g_State.game - start);
    PrintFigure("thread_seconds", cost.Milliseconds() / 1000);
    stage.Close();
    return 0;
}
const RoleRegistrar kEndlessFloor("endless-floor", PlayEndlessFloor);

void EndlessFloor(benchmark::State& state) {
    for (auto _ : state) {
        const Figures play = RunRole({"endless-floor"});
        state.counters["endless_floor_speedup"] = play.at("game_seconds") / play.at("thread_seconds");
    }
}
BENCHMARK(EndlessFloor)->Iterations(1);

}  // namespace
