// Name codes are compared all over the game, most often as the test of a search through a whole catalogue.

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include "foundation/util/string_utils.h"
#include "meter.h"

namespace {

constexpr int kCodes = 400;
constexpr int kSearches = 2000;

void NameCodeSearch(benchmark::State& state) {
    std::vector<std::string> codes;
    for (int i = 0; i < kCodes; ++i) codes.push_back(fmt::format("equipment_item_{:03}", i));
    const std::string exact = codes.back();
    const std::string otherCase = "EQUIPMENT_ITEM_399";

    Meter meter;
    // Each search runs to the last code, and so makes kCodes comparisons.
    const auto measure = [&](const std::string& wanted, bool ignoreCase) {
        const double before = meter.Milliseconds();
        meter.Measure([&] {
            for (int search = 0; search < kSearches; ++search) {
                benchmark::DoNotOptimize(std::ranges::find_if(codes, [&](const std::string& code) {
                    return StringUtils::CompareStringAlphabet(code, wanted, ignoreCase);
                }));
            }
        });
        return (meter.Milliseconds() - before) * 1e6 / (double{kSearches} * kCodes);
    };
    for (auto _ : state) {
        state.counters["name_code_compare_ns"] = measure(exact, false);
        state.counters["name_code_compare_ignoring_case_ns"] = measure(otherCase, true);
        state.counters["name_code_compare_allocations"] = meter.Allocations();
    }
}
BENCHMARK(NameCodeSearch)->Iterations(1);

}  // namespace
