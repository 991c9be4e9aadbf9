/*
 * Measures when the typewriter writes each character by stepping the engine one frame at a time.
 * Make builds a writer whose callback stores the finishing time in m_FinishedAt, and Pauses turns
 * the moments at which the text grew into a list of gaps. The tests compare those gaps to within
 * one frame.
 */
#include "foundation/widgets/typewriter.h"

#include "engine/ui/ui_label.h"
#include "support/engine_test.h"

namespace {

class TypewriterTest : public EngineTest {
protected:
    UITextTypeWriter& Make() {
        Node& node = Node::Create("Story");
        node.Add<UiLabel>();
        UITextTypeWriter& writer = node.Add<UITextTypeWriter>();
        writer.OnFinishTextCallback = [this] { m_FinishedAt = Time::Now(); };
        return writer;
    }

    // The pause before each character after the first, and before the callback. Waits end on whole frames, so each
    // is at most a frame long.
    std::vector<float> Pauses(UITextTypeWriter& writer, float seconds) {
        std::vector<float> pauses;
        std::optional<float> last;
        size_t length = 0;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            // The length counts bytes, so an accented letter would add an extra gap of zero; the
            // texts measured here are plain ASCII.
            for (; length < writer.text->Text().size(); ++length) {
                if (last) pauses.push_back(Time::Now() - *last);
                last = Time::Now();
            }
        }
        // If the callback has not come in time, this gap is missing and the comparison fails on
        // the number of entries.
        if (m_FinishedAt && last) pauses.push_back(*m_FinishedAt - *last);
        return pauses;
    }

    std::optional<float> m_FinishedAt;
};

TEST_F(TypewriterTest, LingersAfterCommasAndPeriods) {
    UITextTypeWriter& writer = Make();
    writer.ChangeText("Hi. Yo");
    // Written at 0, 0.125, 0.25, 0.875, 1.375 and 1.5 s, and finished at 1.625 s.
    EXPECT_THAT(Pauses(writer, 2.5f),
                testing::Pointwise(testing::FloatNear(kFrame), {0.125f, 0.125f, 0.625f, 0.5f, 0.125f, 0.125f}));
    EXPECT_EQ(writer.text->Text(), "Hi. Yo");
}

TEST_F(TypewriterTest, EachOfTwoPeriodsDelaysTheCharacterAfterIt) {
    UITextTypeWriter& writer = Make();
    writer.ChangeText("a..b");
    // A period adds half a second to the gap after it and stretches the following gap from 0.125
    // to 0.5. For the second period both meet: 0.5 + 0.5 is the 1.0 before b.
    EXPECT_THAT(Pauses(writer, 3), testing::Pointwise(testing::FloatNear(kFrame), {0.125f, 0.625f, 1.0f, 0.5f}));
}

TEST_F(TypewriterTest, ANewTextDropsTheOldOneAndAnEmptyOneFinishesAtOnce) {
    UITextTypeWriter& writer = Make();
    writer.ChangeText("Once upon a time");
    RunSeconds(0.3f);
    // The second argument delays the start, so after 0.4 s the label must still be empty, with
    // nothing left over from the old text.
    writer.ChangeText("Ärger", 0.5f);
    EXPECT_EQ(writer.text->Text(), "");
    RunSeconds(0.4f);
    EXPECT_EQ(writer.text->Text(), "");
    RunSeconds(1);
    // Whole characters, never half of one.
    EXPECT_EQ(writer.text->Text(), "Ärger");

    // The text before has already finished and set this, so without the reset the check below
    // would fail.
    m_FinishedAt.reset();
    writer.ChangeText("", 0.2f);
    RunSeconds(0.1f);
    EXPECT_FALSE(m_FinishedAt);
    // 0.25 s in all, just past the delay of 0.2: an empty text still waits for its delay.
    RunSeconds(0.15f);
    EXPECT_TRUE(m_FinishedAt);
}

}  // namespace
