/*
 * Checks the overlays that cover a run: the fight banner, the game over panel and the count-down.
 * The banner and the panel are single instances fetched on demand, which start hidden and switch
 * themselves off again after use; the count-down is built from its template. The tests step to
 * moments between the timed changes and read what is shown there. The last test takes pictures
 * over a real map.
 */
#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_label.h"
#include "run/hud/count_down_manager.h"
#include "run/hud/main_game_ui.h"
#include "run/hud/ui_fight.h"
#include "run/hud/ui_game_over.h"
#include "run/map/map_fixture.h"
#include "support/screenshot.h"
#include "support/ui_test.h"

namespace {

using OverlaysTest = WithUi<EngineTest>;

TEST_F(OverlaysTest, TheFightBannerPlaysOnceThenCallsBackAQuarterSecondAfterItsAnimationAndHides) {
    UIFight& banner = UIFight::getInstance();
    EXPECT_EQ(banner.GetNode().Name(), "UIFight");
    EXPECT_FALSE(banner.GetNode().IsActiveSelf());
    EXPECT_EQ(&UIFight::getInstance(), &banner);

    int called = 0;
    banner.Show([&called] { ++called; });
    RunFrames();
    EXPECT_TRUE(IsShown("UIFight"));
    ASSERT_NE(banner.m_Anim->Current(0), nullptr);
    EXPECT_EQ(banner.m_Anim->Current(0)->Name(), "fight");
    EXPECT_TRUE(RunUntil([&] { return !banner.GetNode().IsActiveSelf(); }, 3));
    EXPECT_EQ(called, 1);

    // Cut short: the callback still waits its quarter of a second, and comes once.
    banner.Show([&called] { ++called; });
    RunFrames();
    // Ends the animation early by hand. The banner is still up after 0.2 s and gone after 0.3 s,
    // and the 2 s that follow would catch a second call from the animation's own end.
    banner.OnFinish();
    RunSeconds(0.2f);
    EXPECT_TRUE(banner.GetNode().IsActiveSelf());
    EXPECT_EQ(called, 1);
    RunSeconds(0.1f);
    EXPECT_FALSE(banner.GetNode().IsActiveSelf());
    EXPECT_EQ(called, 2);
    RunSeconds(2);
    EXPECT_EQ(called, 2);
}

TEST_F(OverlaysTest, ASecondBannerOrPanelDestroysItself) {
    UIFight& banner = UIFight::getInstance();
    UIGameOver& panel = UIGameOver::getInstance();
    Ref<UIFight> other = Prefab<UIFight>::Load(UIFight::kTemplate).Instantiate();
    Ref<UIGameOver> otherPanel = Prefab<UIGameOver>::Load(UIGameOver::kTemplate).Instantiate();
    // The copies remove themselves once frames run, and their Refs turn false. The first instances
    // were fetched beforehand, so they are the ones that stay.
    RunFrames();
    EXPECT_FALSE(other);
    EXPECT_FALSE(otherPanel);
    EXPECT_EQ(&UIFight::getInstance(), &banner);
    EXPECT_EQ(&UIGameOver::getInstance(), &panel);
    EXPECT_EQ(panel.GetNode().Name(), "UIGameOver");
}

TEST_F(OverlaysTest, GameOverShowsItsWordsThenPopsInTheWaysOutHalfASecondLater) {
    UIGameOver& panel = UIGameOver::getInstance();
    EXPECT_FALSE(panel.GetNode().IsActiveSelf());
    panel.Show();
    RunFrames();
    EXPECT_EQ(TextOf("UIGameOver/TxtGameOver"), "GAME OVER");
    EXPECT_FALSE(IsShown("UIGameOver/LayoutAction"));
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("UIGameOver/TxtGameOver"));
    EXPECT_TRUE(IsShown("UIGameOver/BtnReplay"));
    // The pop overshoots: the scale is above 1 just after the buttons appear and settles at
    // exactly 1 soon after.
    EXPECT_GT(panel.layoutAction->LocalScale().x, 1);
    RunSeconds(0.15f);
    EXPECT_EQ(panel.layoutAction->LocalScale(), Vec2(1, 1));
}

TEST_F(OverlaysTest, GameOverButtonsThatStayOnThisScreenOnlyHideThePanel) {
    UIGameOver& panel = UIGameOver::getInstance();
    for (const char* button : {"BtnReplay", "BtnCraft"}) {
        SCOPED_TRACE(button);
        panel.Show();
        // Long enough for the half-second wait and the pop, so that the button is there to be
        // tapped.
        RunSeconds(0.7f);
        Tap(fmt::format("UIGameOver/{}", button));
        RunFrames();
        EXPECT_FALSE(panel.GetNode().IsActiveSelf());
    }
    // A hide before the buttons come in leaves nothing behind to reveal them later.
    panel.Show();
    RunFrames();
    // Called directly, as no button is up yet. The second that follows runs past the moment when
    // the buttons would have come in.
    panel.GetBetterGear();
    RunSeconds(1);
    EXPECT_FALSE(panel.GetNode().IsActiveSelf());
}

TEST_F(OverlaysTest, TheCountDownShowsEachMessageAndFigureForARealSecondThenCallsBackAndHides) {
    struct Case {
        const char* start;
        const char* end;
        int seconds;
        std::vector<std::string> shown;
    };
    // An empty message is skipped, not shown as a blank second. With no messages and no seconds
    // the count-down has finished by the first look.
    const Case cases[] = {
        {"Ready", "", 3, {"Ready", "3", "2", "1"}},
        {"", "Go!", 2, {"2", "1", "Go!"}},
        {"", "", 0, {}},
    };
    Ref<CountDownManager> countDown = Prefab<CountDownManager>::Load(CountDownManager::kTemplate).Instantiate();
    EXPECT_FALSE(countDown->GetNode().IsActiveSelf());
    for (const Case& row : cases) {
        SCOPED_TRACE(row.seconds);
        int done = 0;
        countDown->StartCountDown(row.seconds, row.start, row.end, [&done] { ++done; });
        // Moves each look to the middle of its second. The first row is read at 0.5, 1.5, 2.5 and
        // 3.5 s, and its end is checked at 4.5 s, after four texts of a second each.
        RunSeconds(0.5f);
        for (const std::string& text : row.shown) {
            EXPECT_EQ(countDown->txtCountDown->Text(), text);
            EXPECT_EQ(done, 0);
            RunSeconds(1);
        }
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(countDown->GetNode().IsActiveSelf());
    }
}

// On a shipped map under the run's heads-up display, for someone to look at.
using OverlaysOverARunTest = WithUi<MapTest>;

TEST_F(OverlaysOverARunTest, TheBannerAndThePanelOverARun) {
    LoadMap("Suburban");
    Walker();
    Prefab<MainGameUI>::Load(MainGameUI::kTemplate).Instantiate();
    RunFrames(3);
    // Shown with an empty callback: the banner must still hide by itself.
    UIFight::getInstance().Show({});
    RunSeconds(0.35f);
    Screenshot("fight_banner");
    EXPECT_TRUE(IsShown("UIFight/TxtFight"));
    RunSeconds(2);
    EXPECT_FALSE(IsShown("UIFight"));
    UIGameOver::getInstance().Show();
    RunSeconds(0.15f);
    Screenshot("game_over_words");
    // This makes 0.75 s since the panel was shown, past the half second at which the buttons
    // replace the words.
    RunSeconds(0.6f);
    Screenshot("game_over_buttons");
    EXPECT_TRUE(IsShown("UIGameOver/BtnHome"));
}

}  // namespace
