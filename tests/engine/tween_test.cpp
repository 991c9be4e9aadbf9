/*
 * Runs tweens on a single node and compares its position or scale at chosen moments with values
 * worked out from the easing. m_Completions counts the completion callbacks, telling a tween that
 * finished from one that was killed or lost its node.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return m_Node->Position().x; }

    Ref<Node> m_Node = Node::Create("Mover");
    int m_Completions = 0;
};

TEST_F(TweenTest, EasesOutByDefaultAndLandsExactly) {
    Tweens::Move(*m_Node, {8, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++m_Completions; });
    RunSeconds(1);
    // The delay leaves 0.5 s of the move: easing out, half the time covers 1 - 0.5 * 0.5 = 0.75 of
    // the way, and 8 * 0.75 = 6.
    EXPECT_NEAR(X(), 6, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 8);
    RunSeconds(1);
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(TweenTest, SequenceStepsStartFromWhereTheLastEndedAndLoop) {
    std::vector<float> atCallback;
    Tweens::Sequence(*m_Node)
        .Append(Tweens::MoveX(*m_Node, 2, 0.5f))
        .Join(Tweens::Scale(*m_Node, 3, 0.25f))
        .AppendCallback([&] { atCallback.push_back(X()); })
        .AppendInterval(0.5f)
        .Append(Tweens::MoveX(*m_Node, 4, 1).SetEase(Ease::Linear))
        .SetLoops(2);
    RunSeconds(1.5f);
    EXPECT_NEAR(X(), 3, 1e-3);
    EXPECT_EQ(m_Node->LocalScale().x, 3);
    RunSeconds(0.75f);
    // One loop lasts 0.5 + 0.5 + 1 = 2 s, so this is 0.25 s into the second, which starts from 0
    // again: 2 * 0.75 = 1.5.
    EXPECT_NEAR(X(), 1.5f, 1e-3);
    RunSeconds(2);
    EXPECT_THAT(atCallback, testing::ElementsAre(2, 2));
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, YoyoComesBackAndAJumpArcs) {
    Tweens::MoveX(*m_Node, 5, 0.5f).SetLoops(2, LoopMode::Yoyo);
    RunSeconds(0.5f);
    EXPECT_NEAR(X(), 5, 1e-3);
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 0);

    Tweens::Jump(*m_Node, {4, 0}, 3, 1, 1);
    RunSeconds(0.5f);
    // Half the time gives half the width and the full height: a jump crosses evenly, as easing out
    // would put x at 3.
    EXPECT_NEAR(Distance(m_Node->Position(), {2, 3}), 0, 1e-3);
}

TEST_F(TweenTest, PausingAllSparesLaterTweensAndRealTimeIgnoresTheScale) {
    Tweens::MoveX(*m_Node, 1, 0.5f).InRealTime();
    Tweens::PauseAll();
    Time::SetScale(0);
    Tweens::MoveY(*m_Node, 1, 0.5f).InRealTime();
    // Runs on the scaled clock, which stands still, so the scale stays at 1.
    Tweens::Scale(*m_Node, 2, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(m_Node->Position(), Vec2(0, 1));
    EXPECT_EQ(m_Node->LocalScale().x, 1);
    Tweens::PlayAll();
    RunSeconds(1);
    EXPECT_EQ(X(), 1);
}

TEST_F(TweenTest, OnlyCompletingRunsTheCompletion) {
    const auto start = [&] { return Tweens::MoveX(*m_Node, 1, 1).SetId(7).OnComplete([&] { ++m_Completions; }); };
    start();
    // Killing leaves the node where it is and runs no completion.
    Tweens::KillId(7);
    start();
    Tweens::Kill(*m_Node);
    RunSeconds(2);
    EXPECT_EQ(X(), 0);

    start();
    Tweens::Complete(*m_Node);
    EXPECT_EQ(X(), 1);

    const Tween orphan = start();
    // A tween ends with its node, again without completing.
    m_Node->Destroy();
    RunSeconds(2);
    EXPECT_FALSE(orphan);
    EXPECT_EQ(m_Completions, 1);
}

}  // namespace
