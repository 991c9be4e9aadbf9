/*
 * Checks the counting label and the fill bar as they appear on screen, and the rounding helpers as
 * plain functions. The label tests start a count, let engine time run with RunSeconds and then
 * read the text, so their waits have to match the length of the count. The fill bar shows a new
 * value without any wait. The rounding tests need no engine at all.
 */
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/counting_label.h"
#include "foundation/widgets/fill_bar.h"
#include "foundation/widgets/value_round.h"
#include "support/engine_test.h"

namespace {

using CountingTest = EngineTest;

// Puts the counter on a child of the given root, so that a test can hide it by switching off its
// parent.
CountingLabel& MakeCounter(Node& root) {
    Node& node = root.AddChild("Count");
    node.Add<UiLabel>();
    return node.Add<CountingLabel>();
}

TEST_F(CountingTest, CountsInTenthsAndLandsExactlyOnItsTarget) {
    CountingLabel& counter = MakeCounter(Node::Create("Root"));
    counter.SetValue(0);
    bool finished = false;
    counter.CountTo(7, 1, [&] { finished = true; });

    // Single-precision steps of 0.7, cut to whole numbers; the tenth shows the target.
    std::vector<std::string> shown;
    // Each pass covers one step of the count and reads the label after it: 1.4 shows as 1, 4.9 as
    // 4.
    for (int step = 0; step < 10; ++step) {
        RunSeconds(0.1f);
        shown.push_back(counter.lbCount->Text());
    }
    EXPECT_THAT(shown, testing::ElementsAre("0", "1", "2", "2", "3", "4", "4", "5", "6", "7"));
    EXPECT_TRUE(finished);
    EXPECT_EQ(counter.CountValue(), 7);
    // It keeps its last pulse until the next count.
    EXPECT_FLOAT_EQ(counter.GetNode().LocalScale().x, 1.1f);
}

TEST_F(CountingTest, CountsDownFromThePreviousTargetAndEndsOnItEvenWhenHalted) {
    CountingLabel& counter = MakeCounter(Node::Create("Root"));
    counter.SetValue(100);
    counter.CountTo(50, 0, nullptr);  // shorter than a step: one step
    RunSeconds(0.12f);
    EXPECT_EQ(counter.lbCount->Text(), "50");

    // This count starts from 50, the target of the last one. The wait is a tenth longer than the
    // count, and the number is written in full, with no suffix or separators.
    counter.CountTo(1234567, 0.5f, nullptr);
    RunSeconds(0.6f);
    EXPECT_EQ(counter.lbCount->Text(), "1234567");
}

TEST_F(CountingTest, AHiddenLabelJumpsToItsTargetWithoutCallingBack) {
    Node& root = Node::Create("Root");
    CountingLabel& counter = MakeCounter(root);
    // The parent goes off before the count begins, so the label is never visible during it.
    root.SetActive(false);
    bool called = false;
    counter.CountTo(42, 1, [&] { called = true; });
    // Longer than the count itself, so a callback that merely came at the end would be caught as
    // well.
    RunSeconds(1.2f);
    EXPECT_EQ(counter.lbCount->Text(), "42");
    EXPECT_FALSE(called);
}

TEST_F(CountingTest, AFillBarShowsItsValueOverItsMaximum) {
    using namespace kit;
    Node& root = Node::Create("Root");
    FillBar& bar = Bar().With<FillBar>().Build(root).Require<FillBar>();
    bar.suffix = " pts";
    // The fill is current over max, held between 0 and 1: 5/4 gives 1 and -2/5 gives 0. A maximum
    // of zero gives a full bar. The caption keeps the numbers as they were passed.
    const struct {
        int current, max;
        float fill;
        std::string caption;
    } cases[] = {{3, 10, 0.3f, "3/10 pts"}, {3, 0, 1, "3/0 pts"}, {5, 4, 1, "5/4 pts"}, {-2, 5, 0, "-2/5 pts"}};
    for (const auto& c : cases) {
        bar.SetValue(c.current, c.max);
        EXPECT_FLOAT_EQ(bar.Fill(), c.fill) << c.caption;
        EXPECT_EQ(bar.displayText->Text(), c.caption);
    }
    // A caption of one's own replaces the numbers and the suffix too, so " pts" does not show.
    bar.SetValue(2.0f, 0.0f, "done");
    EXPECT_FLOAT_EQ(bar.Fill(), 1);
    EXPECT_EQ(bar.displayText->Text(), "done");
}

TEST(ValueRoundTest, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(FloatValueRound::roundValue(2.5f, 0), 2);
    EXPECT_EQ(FloatValueRound::roundValue(3.5f, 0), 4);
    EXPECT_EQ(FloatValueRound::roundValue(-2.5f, 0), -2);
    EXPECT_DOUBLE_EQ(DoubleValueRound::roundValue(1.2345, 2), 1.23);
    // 0.125 and 0.375 are exact in binary, which makes them true ties: 12.5 goes to 12 and 37.5 to
    // 38. Most decimal fractions are not exact and would not test the rule.
    EXPECT_DOUBLE_EQ(DoubleValueRound::roundValue(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(DoubleValueRound::roundValue(0.375, 2), 0.38);
    // The float is widened first: 0.1f is a little above 0.1.
    EXPECT_DOUBLE_EQ(FloatValueRound::roundValue(0.1f, 9), 0.100000001);
    // A negative number of digits acts like 0 and does not round to thousands.
    EXPECT_DOUBLE_EQ(DoubleValueRound::roundValue(2.5, -3), 2);
    // Scaling by 10 to the 15th would pass the largest double, about 1.8e308, so a value this big
    // has to come back as it is.
    EXPECT_DOUBLE_EQ(DoubleValueRound::roundValue(1e300, 15), 1e300);
}

TEST(ValueRoundTest, PercentagesAreInvariantText) {
    EXPECT_EQ(FloatValueRound::percentValue(0.25f), "25%");
    EXPECT_EQ(FloatValueRound::percentValue(0.125f), "12.5%");
    EXPECT_EQ(FloatValueRound::percentValue(0.1f), "10%");
    // Multiplied in single precision: 33.333336.
    EXPECT_EQ(FloatValueRound::percentValue(1 / 3.0f), "33.33334%");
    // A double is written with 15 significant digits, a float with 7.
    EXPECT_EQ(DoubleValueRound::percentValue(1 / 3.0), "33.3333333333333%");
    EXPECT_EQ(DoubleValueRound::percentValue(-0.5), "-50%");
    // Beyond the digits shown, an exponent in capitals, as every other number of the game is written.
    EXPECT_EQ(FloatValueRound::percentValue(1e6f), "1E+08%");
    EXPECT_EQ(DoubleValueRound::percentValue(1e-8), "1E-06%");
}

}  // namespace
