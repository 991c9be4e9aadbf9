// Every counter that a benchmark sets is a figure. To add one, put a file in this folder:
//
//   void BossFight(benchmark::State& state) {
//       for (auto _ : state) { ... }
//       state.counters["boss_frame_ms"] = ...;
//   }
//   BENCHMARK(BossFight)->Iterations(1);

#include <benchmark/benchmark.h>

#include "child.h"
#include "engine/core/log.h"

namespace {

// What the game promises. A figure past its bound is printed all the same, and named on the error stream.
struct Bound {
    std::string_view figure;
    double most;
    double least;
};
constexpr double kNone = std::numeric_limits<double>::infinity();
constexpr Bound kBounds[] = {
    {"run_vs_box2d", 2.0, -kNone},
    {"run_150_vs_box2d", 2.0, -kNone},
    {"run_allocations", 4000, -kNone},
    {"run_growth", 1.2, -kNone},
    {"run_draw_calls", 40, -kNone},
    {"peak_mb", 250, -kNone},
    {"run_boss_vs_box2d", 2.0, -kNone},
    {"run_boss_draw_calls", 40, -kNone},
    {"run_boss_peak_mb", 250, -kNone},
    {"headless_speedup", kNone, 30},
    {"endless_floor_speedup", kNone, 30},
    {"startup_ms", 1000, -kNone},
    {"engine_vs_box2d", 1.5, -kNone},
    {"draw_calls", 20, -kNone},
    {"engine_allocations", 0, -kNone},
    {"gear_tab_frame_ms", 1000.0 / 60, -kNone},
    {"gear_merge_all_frame_ms", 1000.0 / 60, -kNone},
    {"gear_tab_growth", 1.2, -kNone},
    {"gear_merge_all_growth", 1.2, -kNone},
    {"gear_badge_ms", 1000.0 / 60, -kNone},
    {"gear_badge_growth", 1.2, -kNone},
};

void CheckBound(std::string_view name, double value) {
    for (const Bound& bound : kBounds) {
        if (bound.figure != name) continue;
        if (value > bound.most) fmt::print(stderr, "{} {:g} misses its bound: at most {:g}\n", name, value, bound.most);
        if (value < bound.least)
            fmt::print(stderr, "{} {:g} misses its bound: at least {:g}\n", name, value, bound.least);
    }
}

class FigurePrinter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            for (const auto& [name, counter] : run.counters) {
                fmt::print("{} {:g}\n", name, Rounded(counter.value));
                CheckBound(name, Rounded(counter.value));
            }
        }
    }

private:
    static double Rounded(double value) { return std::round(value * 1000) / 1000; }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--as") return PlayRole({argv + 2, argv + argc});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // A figure taken from a scene that went wrong means nothing.
    bool failed = false;
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level != Log::Level::Error) return;
        failed = true;
        fmt::print(stderr, "{}\n", line);
    });
    FigurePrinter printer;
    benchmark::RunSpecifiedBenchmarks(&printer);
    Log::SetSink({});
    return failed ? 1 : 0;
}
