/*
 * Sets values on the run's bars, lets frames or seconds pass, and reads back the fills, colours
 * and scales. It covers the hero's blood bar, the experience and level progress bars, the red
 * edges of a hit and the cooldown timer. The fixture builds the run's display and one blood bar
 * from their templates; the blood screen and the cooldowns are made by the tests that use them.
 * Many checks sample an animation partway and again after its end, so the seconds stepped between
 * them are part of what is tested.
 */
#include "combat/hero/character_base.h"
#include "combat/hud/blood_bar.h"
#include "combat/hud/blood_screen.h"
#include "combat/hud/count_down_progress.h"
#include "engine/scene/prefab.h"
#include "engine/time/time.h"
#include "engine/ui/ui_image.h"
#include "run/hud/exp_bar.h"
#include "run/hud/level_progress_bar.h"
#include "run/hud/main_game_ui.h"
#include "support/ui_test.h"

namespace {

// The bars as the run's heads-up display and the hero's template carry them.
class RunBarsTest : public UiTest {
protected:
    RunBarsTest() {
        m_Hud = Prefab<MainGameUI>::Load(MainGameUI::kTemplate).Instantiate();
        m_Bar = Prefab<BloodBar>::Load(BloodBar::kWorldTemplate).Instantiate();
        RunFrames();
    }

    // The main fill shows the value at once and the second fill lags behind a loss, so the two are
    // read apart.
    float Trail() const { return m_Bar->m_ImgSubProgress->FillAmount(); }
    float Main() const { return m_Bar->m_ImgMainProgress->FillAmount(); }

    Ref<MainGameUI> m_Hud;
    Ref<BloodBar> m_Bar;
};

TEST_F(RunBarsTest, AHitDropsTheBarAtOnceAndTheTrailFollowsInAFifthOfASecondWhileAHealJumpsIt) {
    m_Bar->SetValue(0.4f);
    EXPECT_FLOAT_EQ(Main(), 0.4f);
    RunFrames();
    EXPECT_GT(Trail(), 0.8f);
    RunSeconds(0.1f);
    // The wide window asks only that the trail be on its way down, whatever curve it follows. At a
    // quarter of a second, past its fifth, it must have arrived exactly.
    EXPECT_GT(Trail(), 0.45f);
    EXPECT_LT(Trail(), 0.85f);
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(Trail(), 0.4f);

    m_Bar->SetValue(0.9f);
    EXPECT_FLOAT_EQ(Trail(), 0.9f);
    // A bar that trails gains follows a loss at once instead.
    m_Bar->m_IsDecrease = false;
    m_Bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Trail(), 0.5f);
    // Without the trail both jump, and a value over the top is cut.
    m_Bar->SetValue(1.3f, false);
    // The stored value is cut as well as the drawn fill: 1.3 is kept as 1.
    EXPECT_FLOAT_EQ(m_Bar->m_Value, 1);
    EXPECT_FLOAT_EQ(Trail(), 1);
}

TEST_F(RunBarsTest, AnEmptyBarHidesATenthOfASecondLaterUnlessShownFirst) {
    m_Bar->SetValue(0);
    // Zero takes no trail: the second fill is empty within the same call, unlike the loss to 0.4
    // in the test before.
    EXPECT_FLOAT_EQ(Trail(), 0);
    RunSeconds(0.05f);
    EXPECT_EQ(m_Bar->GetNode().LocalScale(), Vec2(1, 1));
    // Show calls off the pending fold, so a quarter of a second after emptying the bar still has
    // its full size.
    m_Bar->Show();
    RunSeconds(0.2f);
    EXPECT_EQ(m_Bar->GetNode().LocalScale(), Vec2(1, 1));

    // It counts real time: a paused run hides an emptied bar too.
    Time::SetScale(0);
    // With the scale at 0 no game time passes, so a fold counted in game time would never come
    // due.
    m_Bar->SetValue(0);
    RunSeconds(0.15f);
    Time::SetScale(1);
    EXPECT_EQ(m_Bar->GetNode().LocalScale(), Vec2(0, 0));

    // The bar is folded to a scale of zero by now, and the team's colour is still applied to it.
    m_Bar->SetColor(PlayTeam::Team_A);
    EXPECT_EQ(m_Bar->m_ImgMainProgress->GetColor(), Color::Hex(0x31ff00));
    m_Bar->SetColor(PlayTeam::Team_B);
    EXPECT_EQ(m_Bar->m_ImgMainProgress->GetColor(), Color::Hex(0xff2500));
}

// A bar that folded itself away for being empty comes back with the next value above nothing, as a revived hero's,
// a party member's brought back or a pooled decoy's; one that its owner hid stays hidden.
TEST_F(RunBarsTest, ABarThatEmptiedComesBackWhenItFillsAgainAndAHiddenOneStaysHidden) {
    m_Bar->SetValue(0);
    RunSeconds(0.2f);
    ASSERT_EQ(m_Bar->GetNode().LocalScale(), Vec2(0, 0));
    m_Bar->SetValue(0.5f);
    EXPECT_EQ(m_Bar->GetNode().LocalScale(), Vec2(1, 1));

    // Refilled before its fold came due, it does not fold.
    m_Bar->SetValue(0);
    RunSeconds(0.05f);
    // The fold was due 0.05 s from here. The refill has to call it off, or the bar would vanish
    // while showing 0.3.
    m_Bar->SetValue(0.3f, false);
    RunSeconds(0.2f);
    EXPECT_EQ(m_Bar->GetNode().LocalScale(), Vec2(1, 1));

    // Hide leaves the same zero scale as a fold, so the scale alone cannot tell them apart. The
    // bar must keep the owner's choice separately, as a new value may undo only the fold.
    m_Bar->Hide();
    m_Bar->SetValue(0.8f);
    RunSeconds(0.2f);
    EXPECT_EQ(m_Bar->GetNode().LocalScale(), Vec2(0, 0));
}

TEST_F(RunBarsTest, AFullExperienceBarRunsThroughTheRainbowAndAGainBlinksOnce) {
    EXPBar& bar = *m_Hud->m_PrgEXP;
    bar.SetValue(1.4f);
    EXPECT_FLOAT_EQ(bar.m_ImgMainProgress->FillAmount(), 1);
    ASSERT_TRUE(bar.m_ImgCompletedProgress->IsActive());
    const Color first = bar.m_ImgCompletedProgress->GetColor();
    RunSeconds(0.35f);
    const Color later = bar.m_ImgCompletedProgress->GetColor();
    EXPECT_NE(first, later) << "the colours cycle";

    bar.SetValue(0.2f);
    EXPECT_FALSE(bar.m_ImgCompletedProgress->IsActive());
    EXPECT_FLOAT_EQ(bar.m_ImgMainProgress->FillAmount(), 0.2f);
    RunSeconds(0.1f);
    EXPECT_GT(bar.m_ImgBlink->GetColor().a, 0.8f);
    RunSeconds(0.15f);
    EXPECT_EQ(bar.m_ImgBlink->GetColor().a, 0);
}

TEST_F(RunBarsTest, TheProgressBarPlacesItsMarkersAlongItsWidthAndGreysThosePassed) {
    LevelProgressBar& bar = *m_Hud->m_LevelProgressBar;
    // The second number of each pair is the marker's place as a share of the width: the third, at
    // 0.6, stands at 0.6 times the container's width.
    bar.SetSegments({{1, 0.2f}, {0, 0.4f}, {1, 0.6f}, {0, 0.8f}, {1, 1}});
    RunFrames();
    ASSERT_EQ(bar.m_SegmentsImage.size(), 5u);
    ASSERT_EQ(bar.m_SegmentContainer->ChildCount(), 5);
    const float width = UiRect::Of(*bar.m_SegmentContainer).Width();
    EXPECT_NEAR(UiRect::Of(bar.m_SegmentContainer->Child(2)).AnchoredPosition().x, width * 0.6f, 1e-3);

    // The argument counts the markers passed from the start of the row: with 2, markers 0 and 1
    // turn grey and 2 to 4 stay active.
    bar.SetProgressSegment(2);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bar.m_SegmentsImage[i]->GetColor(), i < 2 ? bar.inactiveColor : bar.activeColor) << i;

    bar.SetSegments({});
    EXPECT_EQ(bar.m_SegmentsImage.size(), 5u) << "an empty list leaves the markers";
    // A single segment replaces the row instead of adding to it: five markers become one.
    bar.SetSegment({1, 0.5f});
    RunFrames();
    EXPECT_EQ(bar.m_SegmentContainer->ChildCount(), 1);
}

TEST_F(RunBarsTest, AHitFlashesTheRedEdgesAndTheyFadeBackToTheirBase) {
    BloodScreen& screen = Prefab<BloodScreen>::Load(BloodScreen::kTemplate).Instantiate();
    // The base is set before SetupHP, which applies it to the image at once.
    screen.m_BaseOpacity = 0.1f;
    screen.SetupHP(500);
    EXPECT_FLOAT_EQ(screen.m_ImgBloodScreen->Alpha(), 0.1f);
    // The argument is the hit points left, not the damage: after 500, passing 300 leaves m_HP at
    // 300 and not at 200.
    screen.DoHitted(300);
    EXPECT_EQ(screen.m_HP, 300);
    RunSeconds(0.35f);
    EXPECT_NEAR(screen.m_ImgBloodScreen->Alpha(), 0.85f, 0.05f);
    RunSeconds(0.4f);
    EXPECT_NEAR(screen.m_ImgBloodScreen->Alpha(), 0.1f, 1e-3);
    screen.DoDie();
    EXPECT_EQ(screen.m_HPBase, 0);
}

TEST_F(RunBarsTest, ACooldownFillsOrEmptiesItsBarOverItsLengthAndFinishesOnce) {
    for (const bool increase : {true, false}) {
        SCOPED_TRACE(increase ? "growing" : "shrinking");
        Node& node = Node::Create("Cooldown");
        CountDownProgress& cooldown = node.Add<CountDownProgress>();
        cooldown.INCREASE = increase;
        cooldown.TINT_COLOR = true;
        cooldown.colorStart = Color::Hex(0xff0000);
        cooldown.colorEnd = Color::Hex(0x00ff00);
        cooldown.m_ProgressBar = node.Add<UiImage>();
        // The first frames put the bar in its ready state, full for a growing one and empty for a
        // shrinking one, so the image has to be attached before them.
        RunFrames();
        EXPECT_FLOAT_EQ(cooldown.m_ProgressBar->FillAmount(), increase ? 1 : 0) << "ready before any use";
        EXPECT_TRUE(cooldown.CAN_USE);

        std::vector<float> left;
        int finished = 0;
        cooldown.OnCounting = [&left](float seconds) { left.push_back(seconds); };
        cooldown.OnCountDownFinish = [&finished] { ++finished; };
        cooldown.StartCountDown(2);
        RunSeconds(0.5f);
        EXPECT_FALSE(cooldown.CAN_USE);
        EXPECT_NEAR(left.front(), 2, 0.05f);
        // 0.5 s of 2 s is a quarter, so the growing bar holds 0.25 and the shrinking one 0.75.
        // With red as the start colour, the red part is one minus the fill.
        EXPECT_NEAR(cooldown.m_ProgressBar->FillAmount(), increase ? 0.25f : 0.75f, 0.05f);
        // The tint follows the fill: the start colour on an empty bar, the end colour on a full one.
        EXPECT_NEAR(cooldown.m_ProgressBar->GetColor().r, increase ? 0.75f : 0.25f, 0.05f);
        // This runs to 2.5 s in all, half a second past the end, so that a second finish would be
        // counted.
        RunSeconds(2);
        EXPECT_EQ(left.back(), 0);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(cooldown.COUNTING);
        EXPECT_TRUE(cooldown.CAN_USE);
        EXPECT_FLOAT_EQ(cooldown.m_ProgressBar->FillAmount(), increase ? 1 : 0);
        // The callbacks refer to this pass's own variables, so the timer must go before the pass
        // ends.
        node.Destroy();
    }
}

}  // namespace
