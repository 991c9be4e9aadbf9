/*
 * Feeds chosen frame rates to the profiler and checks how they are classed, counted and shown. A
 * collection has to be started before frames count, and it stops counting while the game is paused
 * or once it has ended. The test switches decide only whether the figures are visible, and a
 * mission start can begin a collection by itself.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_label.h"
#include "foundation/constants.h"
#include "foundation/profiler/my_mini_profiler.h"
#include "run/scene/in_game_base.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class FrameProfilerTest : public WithUi<DataTest> {
protected:
    FrameProfilerTest() { CreatePlayer(); }
    ~FrameProfilerTest() override {
        // The switches and the time scale are shared state that the tests change, so they are put
        // back even when a test fails halfway.
        Constants::Get().TEST_MODE = Constants::Get().SHOW_FPS = false;
        Time::SetScale(1);
    }

    // One frame measured at that many frames a second.
    static void Measure(MyMiniProfiler& profiler, float fps) {
        // Writing the smoothed time directly skips the smoothing, so a single call is enough to
        // reach the wanted rate.
        profiler.m_SmoothFrameTime = 1 / fps;
        profiler.UpdateFPS();
    }
};

TEST(FrameClasses, ARateIsJudgedByItsRatioToTheTarget) {
    struct Case {
        float fps;
        FPSStatus status;
    };
    // Against a target of 60 the ratios are 0.5 for 30, 0.7 for 42, 0.85 for 51 and about 0.87 for
    // 52, so 0.5 is still Bad and 0.85 still Medium.
    for (const Case& c : {Case{30, FPSStatus::Bad}, Case{42, FPSStatus::Warning}, Case{51, FPSStatus::Medium},
                          Case{52, FPSStatus::Good}, Case{60, FPSStatus::Good}, Case{12, FPSStatus::Bad}}) {
        EXPECT_EQ(MyMiniProfiler::Classify(c.fps, 60), c.status) << c.fps;
    }
    // 20 of 30 is about 0.67 and a Warning; against 60 the same rate would be 0.33 and Bad.
    EXPECT_EQ(MyMiniProfiler::Classify(20, 30), FPSStatus::Warning) << "the target is the application's";
}

TEST_F(FrameProfilerTest, ACollectionCountsSlowRunningFramesFromZeroAndFreezesAtItsEnd) {
    Constants::Get().TEST_MODE = true;
    MyMiniProfiler& profiler = MyMiniProfiler::getInstance();
    // A leftover count, so that the zero below proves a reset.
    profiler.m_CountLowFPS = 7;
    profiler.StartCollectData();
    EXPECT_EQ(profiler.m_CountLowFPS, 0);
    EXPECT_TRUE(IsShown("MyMiniProfiler/FPS"));

    // 30 and 29 are the two low frames and 42 the one warning; 51 is Medium and enters neither
    // count. The 60 comes last and so sets the status and colour.
    for (const float fps : {30.0f, 29.0f, 42.0f, 51.0f, 60.0f}) Measure(profiler, fps);
    EXPECT_EQ(profiler.m_CountLowFPS, 2);
    EXPECT_EQ(profiler.m_CountWarningFPS, 1);
    EXPECT_EQ(profiler.m_Status, FPSStatus::Good);
    EXPECT_EQ(profiler.m_LbFPS->GetColor(), profiler.colorGood);
    EXPECT_EQ(TextOf("MyMiniProfiler/CountLow"), "2");
    // 30.5 of 60 is just over half, hence Warning and not Bad, while the label drops the fraction
    // and reads 30.
    Measure(profiler, 30.5f);
    EXPECT_EQ(profiler.m_LbFPS->GetColor(), profiler.colorWarning);
    EXPECT_EQ(TextOf("MyMiniProfiler/FPS"), "30/60") << "the whole frames";

    Time::SetScale(0);
    Measure(profiler, 10);
    EXPECT_EQ(profiler.m_CountLowFPS, 2) << "a paused game's frames are not counted";
    Time::SetScale(1);

    profiler.EndCollectData();
    Measure(profiler, 10);
    EXPECT_EQ(profiler.m_CountLowFPS, 2);
    EXPECT_TRUE(IsShown("MyMiniProfiler/FPS")) << "frozen, with its last figures";
    profiler.Hide();
    EXPECT_FALSE(IsShown("MyMiniProfiler/FPS"));
}

TEST_F(FrameProfilerTest, ForAPlayerWhoIsNoTesterItCountsUnseen) {
    MyMiniProfiler& profiler = MyMiniProfiler::getInstance();
    RunFrames(1);
    profiler.StartCollectData();
    Measure(profiler, 20);
    EXPECT_EQ(profiler.m_CountLowFPS, 1);
    EXPECT_FALSE(IsShown("MyMiniProfiler/FPS"));
    profiler.Show();
    EXPECT_FALSE(IsShown("MyMiniProfiler/FPS"));
}

TEST_F(FrameProfilerTest, AMissionStartedWithTheSwitchOnRestartsTheCountsAQuarterSecondLater) {
    Constants::Get().TEST_MODE = Constants::Get().SHOW_FPS = true;
    MyMiniProfiler& profiler = MyMiniProfiler::getInstance();
    // The planted 40 survives 0.2 s and is gone by 0.3 s, which brackets the delay.
    profiler.m_CountWarningFPS = 40;
    InGameBase& scene = Node::Create("Run").Add<InGameBase>();
    scene.StartMission();
    RunSeconds(0.2f);
    EXPECT_EQ(profiler.m_CountWarningFPS, 40);
    RunSeconds(0.1f);
    EXPECT_EQ(profiler.m_CountWarningFPS, 0);
    EXPECT_TRUE(profiler.COLLECTING);
    EXPECT_TRUE(IsShown("MyMiniProfiler/FPS"));
}

}  // namespace
