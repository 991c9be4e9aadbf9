// What a frame pays for its damage numbers and for growing a spawned enemy's stats.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/services.h"
#include "foundation/text/formulas.h"
#include "foundation/text/number_format.h"

namespace {

constexpr int kCalls = 100'000;

template <class Step>
double NanosecondsPerCall(Step step) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) step(i);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / kCalls;
}

void DamageNumbers(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["damage_number_ns"] = NanosecondsPerCall([](int i) {
            benchmark::DoNotOptimize(NumberHelper::ToStringScientific(static_cast<float>(i) * 37.3f, true));
        });
    }
    Services::Shutdown();
}
BENCHMARK(DamageNumbers)->Iterations(1);

void EnemyGrowth(benchmark::State& state) {
    // The curve's own default text: no configuration table is open here.
    const Formula curve = MyUtils::ParseFunc("base_stat*((n-1) *2)", std::vector<std::string>{"base_stat", "n"});
    for (auto _ : state) {
        state.counters["enemy_growth_ns"] =
            NanosecondsPerCall([&curve](int i) { benchmark::DoNotOptimize(curve(100.0f, i % 15 + 1)); });
    }
    Services::Shutdown();
}
BENCHMARK(EnemyGrowth)->Iterations(1);

}  // namespace
