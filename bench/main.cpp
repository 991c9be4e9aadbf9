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

class FigurePrinter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            for (const auto& [name, counter] : run.counters) fmt::print("{} {:g}\n", name, Rounded(counter.value));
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
