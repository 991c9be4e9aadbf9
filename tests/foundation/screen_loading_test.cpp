/*
 * Checks the full-screen loading view: its picture, its progress bar, its timed hiding and the
 * running knight. The first test goes through SceneConfig, which shows the view, loads the scene
 * after a pause and may hide the view at the end. The others call AnimShow, UpdateProgress and
 * AnimHide directly. Hiding is not immediate in either form, so a check for it comes after time or
 * frames have passed.
 */
#include "foundation/loading/screen_loading.h"

#include "engine/animation/rig.h"
#include "engine/ui/ui_image.h"
#include "foundation/effects/auto_loop_anim.h"
#include "foundation/scenes/scene_config.h"
#include "support/data_test.h"
#include "support/screenshot.h"

namespace {

class ScreenLoadingTest : public DataTest {
protected:
    ScreenLoading& m_Screen = ScreenLoading::getInstance();
};

TEST_F(ScreenLoadingTest, APassageShowsItsPictureLoadsAfterAPauseAndHidesItself) {
    CreatePlayer();  // home, where the passage leads, is only ever reached with a save
    // The second argument decides who takes the screen down. With true it hides itself soon after
    // the scene opens; with false, further below, it is still there two seconds later.
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_HOME, true, false);
    EXPECT_TRUE(m_Screen.IsShowing());
    EXPECT_TRUE(ScreenLoading::IS_SHOWING_LOADING_IMG());
    const Ref<Node> title = m_Screen.m_PanelLoadingImg->FindDescendant("LbTitle");
    EXPECT_TRUE(title && title->IsActive()) << "the picture keeps the splash's title";
    RunSeconds(1);
    Screenshot("screen_loading");
    // Brings the total to 1 + 0.6 = 1.6 s, just short of the 1.75 s pause, so the load must not
    // have finished yet.
    RunSeconds(0.6f);
    EXPECT_NE(SceneConfig::GetCurScene(), SceneConfig::SCENE_HOME) << "the screen shows for 1.75 s first";
    ASSERT_TRUE(RunUntil([] { return SceneConfig::GetCurScene() == SceneConfig::SCENE_HOME; }));
    EXPECT_TRUE(m_Screen.IsShowing());
    ASSERT_TRUE(RunUntil([&] { return !m_Screen.IsShowing(); }, 1));
    EXPECT_FALSE(ScreenLoading::IS_SHOWING_LOADING_IMG());
    m_Screen.AnimHide();
    EXPECT_FALSE(m_Screen.IsShowing()) << "a second hide does nothing";

    // Left to the new scene, the screen stays.
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_WORLD, false, false);
    ASSERT_TRUE(RunUntil([] { return SceneConfig::GetCurScene() == SceneConfig::SCENE_WORLD; }));
    RunSeconds(2);
    EXPECT_TRUE(m_Screen.IsShowing());
}

TEST_F(ScreenLoadingTest, TheBarGoesOnceTheLoadIsAllButDone) {
    m_Screen.AnimShow(false);
    EXPECT_FALSE(m_Screen.m_PanelLoadingImg->IsActive());
    // The bar still shows at exactly 0.95 and is gone at 0.96, so the limit itself belongs to the
    // showing side.
    m_Screen.UpdateProgress(0.95f);
    EXPECT_TRUE(m_Screen.m_PrgBar->GetNode().IsActive());
    EXPECT_FLOAT_EQ(m_Screen.m_PrgBar->FillAmount(), 0.95f);
    m_Screen.UpdateProgress(0.96f);
    EXPECT_FALSE(m_Screen.m_PrgBar->GetNode().IsActive());

    // Without its picture the screen goes on the next frame, and a showing before then stays.
    m_Screen.AnimHide();
    EXPECT_TRUE(m_Screen.IsShowing());
    RunFrames();
    EXPECT_FALSE(m_Screen.IsShowing());
    m_Screen.AnimShow(false);
    m_Screen.AnimHide();
    m_Screen.AnimShow(false);
    // Hiding takes one frame, so two are enough for a leftover hide to strike if the new showing
    // had not cancelled it.
    RunFrames(2);
    EXPECT_TRUE(m_Screen.IsShowing());
}

TEST_F(ScreenLoadingTest, EachShowingStartsTheKnightsRunAfresh) {
    const Rig& knight = *m_Screen.autoLoopAnim->skeletonGraphic;
    // Two rounds are needed: the first would start with "appear" in any case, and only the second
    // proves that the looping run is replaced.
    for (int showing = 0; showing < 2; ++showing) {
        m_Screen.AnimShow(true);
        RunFrames();
        ASSERT_TRUE(knight.Current(0));
        EXPECT_EQ(knight.Current(0)->Name(), "appear") << "showing " << showing;
        RunSeconds(1);
        EXPECT_EQ(knight.Current(0)->Name(), "run");
        EXPECT_TRUE(knight.Current(0)->Loops());
        // The next round shows the screen again with no frame in between, so the fresh start
        // cannot depend on a finished hide.
        m_Screen.AnimHide();
    }
}

}  // namespace
