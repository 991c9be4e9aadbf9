/*
 * Checks where a named target may lead and what happens on going there. The first fixture has no
 * home scene and asks about level, the tutorials setting and counted plays; the second opens a
 * real home and reads which tab the move ends on.
 */
#include "home/tutorial/action_utils.h"

#include <gtest/gtest.h>

#include "data/battle_pass/battle_pass.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/enums/game_feature.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "foundation/scenes/scene_config.h"
#include "home/features/game_features_utils.h"
#include "home/scene/scene_home.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// A player away from home, with a running pass season, at the default thresholds.
class GoToTargetsTest : public WithUi<DataTest> {
protected:
    // The clock is put inside the season's dates, 2 April between 1 April and 1 May, and the save
    // is given the same season number as the row.
    GoToTargetsTest() {
        GetClock().Set(DateTime(2025, 4, 2, 10, 0, 0));
        AddRows<DBBattlePassSeason>(R"({"season":4,"show":1,"start_date":"2025-04-01","end_date":"2025-05-01"})");
        DBHelper::Progress().bp_season = 4;
    }

    // Members are initialised before the constructor's body runs, so the player already exists
    // when the body writes bp_season.
    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(GoToTargetsTest, EachTargetOpensByLevelAndTutorialsOffOpenTheLessonsOnes) {
    struct Case {
        std::string goTo;
        int level;
        // Empty means that the setting is not stored, which differs from a stored 0 or 1. For
        // "upgrade" at level 1, both empty and 0 open the target while 1 keeps it closed; "event"
        // at level 3 stays closed even with 0.
        std::optional<int> tutorials;
        bool can;
    } cases[] = {
        {"upgrade", 1, 1, false},     {"upgrade", 2, 1, true},     {"upgrade", 1, 0, true}, {"upgrade", 1, {}, true},
        {"load_out", 1, 1, false},    {"load_out", 1, {}, true},   {"event", 3, 0, false},  {"event", 4, 1, true},
        {"battle_pass", 4, 1, false}, {"battle_pass", 5, 1, true}, {"mail", 50, 1, false},  {"", 50, 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.goTo + " at level " + std::to_string(test.level));
        m_Game->level = test.level;
        if (test.tutorials) {
            GamePlayerPrefs::SetInt(GamePlayerPrefs::SHOULD_SHOW_TUT, *test.tutorials);
        } else {
            // Deleted explicitly, because the value stored by the case before would otherwise
            // still apply.
            GamePlayerPrefs::DeleteKey(GamePlayerPrefs::SHOULD_SHOW_TUT);
        }
        EXPECT_EQ(ActionUtils::CanGoTo(test.goTo), test.can);
    }
    // The table has shown that level 4 alone is refused with tutorials on, and the last case
    // leaves them on, so the counted play is what makes the difference.
    m_Game->level = 4;
    GamePlayerPrefs::IncreasePlayCountLevel(4);
    EXPECT_TRUE(ActionUtils::CanGoTo("battle_pass")) << "once a play at the pass's level has been counted";
}

TEST_F(GoToTargetsTest, ThePassOpensItselfWithoutTheHomeAroundIt) {
    ActionUtils::DoGoTo("battle_pass");
    RunFrames(10);
    EXPECT_TRUE(IsShown("PopupBattlePass"));
}

// A player at home, on the Battle tab.
class GoToFromHomeTest : public WithUi<ShippedDataTest> {
protected:
    GoToFromHomeTest() {
        CreatePlayer();
        ReadFirstNotices();
        SceneHome::Open(SceneConfig::SCENE_SPLASH, "");
        // The tests dereference the home's instance, so the constructor waits for it. EXPECT is
        // used because the ASSERT macros return from the function, which does not compile in a
        // constructor.
        EXPECT_TRUE(RunUntil([] { return SceneHome::instance() != nullptr; }));
        RunSeconds(0.5f);
    }
};

// Going to a locked tab is ignored and leaves the player on Battle; the same call works once the
// feature is unlocked.
TEST_F(GoToFromHomeTest, TheTalentsOpenTheirTabOnceItIsUnlocked) {
    ActionUtils::DoGoTo("upgrade");
    RunSeconds(0.5f);
    EXPECT_EQ(SceneHome::instance()->CurrentTab(), SceneHome::HomeSubScreen::Battle) << "the tab is still locked";

    GameFeaturesUtils::SetUnlockFeature(GameFeature::Talent);
    ActionUtils::DoGoTo("upgrade");
    RunSeconds(0.5f);
    EXPECT_EQ(SceneHome::instance()->CurrentTab(), SceneHome::HomeSubScreen::Talent);
    EXPECT_TRUE(IsShown("PanelEvolve"));
}

}  // namespace
