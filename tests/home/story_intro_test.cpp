/*
 * Lets the story intro play out or skips it, and checks that either way the play is counted, the
 * matching event is logged and the story run starts to load.
 */
#include <gtest/gtest.h>

#include "data/enums/game_mode.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "foundation/loading/screen_loading.h"
#include "home/world_unlock/popup_story_intro.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"
#include "support/screenshot.h"
#include "support/ui_test.h"

namespace {

class StoryIntroTest : public WithUi<ShippedDataTest> {
protected:
    StoryIntroTest() { CreatePlayer(); }

    // Adds two separate counters, so a single story play that raises both by one reads as 2, the
    // number the tests expect.
    static int StoryPlays() {
        DBUserProperty& progress = *DBHelper::GetGameData()->data;
        return progress.play_story_mode_count + progress.GetGamePlayCount(GameMode::StoryMode, 1)->m_PlayCount;
    }
    // The scene name is checked as well, because the loading screen alone does not say which scene
    // it leads to.
    static bool OpensTheRun() {
        return ScreenLoading::getInstance().IsShowing() && ScreenLoading::getInstance().m_SceneName == "StoryMode";
    }

    AnalyticsSpy m_Spy;
};

// The skip comes after two seconds; skipping still counts the story play before the run opens, once.
TEST_F(StoryIntroTest, ASkippedIntroStillCountsOneStoryPlayAndOpensTheRun) {
    PopupStoryIntro::getInstance().ShowIntro();
    RunSeconds(1);
    EXPECT_FALSE(IsShown("BtnSkip"));
    RunSeconds(1.5f);
    Screenshot("story_intro");
    Tap("BtnSkip");
    EXPECT_EQ(StoryPlays(), 2);
    ASSERT_EQ(m_Spy.Events("tut_skip_intro").size(), 1u);
    // The skip comes after 1 + 1.5 = 2.5 seconds. Three characters are compared because the
    // further decimals depend on the frame times.
    EXPECT_EQ(m_Spy.Events("tut_skip_intro")[0].at("time_skip").substr(0, 3), "2.5");
    EXPECT_TRUE(m_Spy.Events("tut_complete_intro").empty());
    EXPECT_TRUE(RunUntil([] { return OpensTheRun(); }));
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupStoryIntro"));
    // Read again after the run has begun to open, to catch a second count made on the way there.
    EXPECT_EQ(StoryPlays(), 2);
}

TEST_F(StoryIntroTest, TheWholeStoryEndsInTheRunToo) {
    PopupStoryIntro::getInstance().ShowIntro();
    RunSeconds(9.5f);
    EXPECT_EQ(StoryPlays(), 2);
    EXPECT_EQ(m_Spy.Events("tut_complete_intro").size(), 1u);
    EXPECT_TRUE(OpensTheRun());
}

}  // namespace
