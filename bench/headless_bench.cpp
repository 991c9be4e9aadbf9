// How fast the game runs with nothing drawn, as the bot plays it: game seconds over a second of the game's thread,
// from the first start's story run of world 1 to its result screen.

#include <benchmark/benchmark.h>

#include "child.h"
#include "engine/time/time.h"
#include "meter.h"
#include "platform/data_folder.h"
#include "playtest/command.h"

namespace {

int PlayWorldOne(const std::vector<std::string>&) {
    const DataFolder scratch;
    Stage stage({.seed = 4, .dataDir = scratch.Path() / "game", .offline = true});
    RunLine(stage, "wait-for StoryMode 20");
    const double start = Time::g_State.game;
    Meter cost;
    cost.Measure([&] { RunLine(stage, "autoplay 700"); });
    PrintFigure("game_seconds", Time::g_State.game - start);
    PrintFigure("thread_seconds", cost.Milliseconds() / 1000);
    stage.Close();
    return 0;
}
const RoleRegistrar kWorldOne("world-one", PlayWorldOne);

void Headless(benchmark::State& state) {
    for (auto _ : state) {
        const Figures play = RunRole({"world-one"});
        state.counters["headless_game_seconds"] = play.at("game_seconds");
        state.counters["headless_speedup"] = play.at("game_seconds") / play.at("thread_seconds");
    }
}
BENCHMARK(Headless)->Iterations(1);

}  // namespace
