#include "playtest/memory_trend.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kKilobyte = 1.0 / 1024;  // in MB
constexpr double kSoakBound = 0.005;      // tests/play/soak/runs_in_a_row.play's, in MB a note

// The heap less the drawings in MB, as the ten-run soak noted it after its first note: runs lost by a hero standing
// still and runs left through the pause, in turn.
const std::vector<double> kMeasured = {36.373, 36.375, 36.375, 36.387, 36.385, 36.386,
                                       36.385, 36.387, 36.390, 36.388, 36.390, 36.394};

struct Case {
    const char* name;
    double perRun;      // MB that every run keeps
    double perLostRun;  // MB that only the lost runs keep
    double step;        // MB kept once, from the seventh note on
    bool withinBound;
};

class MemoryTrend : public testing::TestWithParam<Case> {};

TEST_P(MemoryTrend, CatchesWhatGrowsEveryRoundAndPassesOverOneOffSteps) {
    const Case& given = GetParam();
    std::vector<double> figures;
    figures.reserve(kMeasured.size());
    for (size_t index = 0; index < kMeasured.size(); ++index) {
        const size_t lostRuns = (index + 1) / 2;  // the odd figures are noted after lost runs
        figures.push_back(kMeasured[index] + given.perRun * static_cast<double>(index) +
                          given.perLostRun * static_cast<double>(lostRuns) + (index >= 6 ? given.step : 0));
    }
    EXPECT_EQ(MedianRise(figures, 2) <= kSoakBound, given.withinBound) << MedianRise(figures, 2) / kKilobyte << " kB";
}

INSTANTIATE_TEST_SUITE_P(
    Soak, MemoryTrend,
    testing::Values(Case{"AsMeasured", 0, 0, 0, true},
                    // As large as the step of the physics' collider lists growing to a larger pile.
                    Case{"OneStep", 0, 0, 118 * kKilobyte, true}, Case{"LeakOfEveryRun", 20 * kKilobyte, 0, 0, false},
                    Case{"LeakOfLostRuns", 0, 20 * kKilobyte, 0, false},
                    Case{"LeakAndStep", 20 * kKilobyte, 0, 118 * kKilobyte, false}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Over single notes, kinds of run in turn can hide a leak of one kind: every other rise is a run that keeps nothing.
TEST(MemoryTrend, ARoundOfKindsOfRunSeesALeakOfOneKind) {
    std::vector<double> figures(12);
    for (size_t index = 0; index < figures.size(); ++index) {
        const size_t lostRuns = index / 2;
        figures[index] = 36.0 + 0.02 * static_cast<double>(lostRuns);
    }
    EXPECT_DOUBLE_EQ(MedianRise(figures, 1), 0);
    EXPECT_NEAR(MedianRise(figures, 2), 0.01, 1e-9);
}

}  // namespace
