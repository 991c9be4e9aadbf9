// A saved run pasted into the debug panel opens as the game would open it after a restart: from the first world's
// story run that a tester saved, left at home.

#include "data/challenge/daily_challenge_data.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "data/save/user_properties.h"
#include "debug/panel/ui_test_game.h"
#include "engine/reflect/json_value.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_text_field.h"
#include "foundation/scenes/scene_config.h"
#include "progression/daily_challenge/daily_challenge_utils.h"
#include "run/core/in_game_manager.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// Plays and saves a real story run in the constructor, then clears it and returns home with the
// panel open. The tests paste that text, or a copy with another mode, and look at where the game
// goes.
class SavedRunResumeTest : public WithUi<ShippedDataTest> {
protected:
    SavedRunResumeTest() {
        CreatePlayer()->data->is_tester = 1;
        UserData::SaveIsFinishTut(true);
        // Mode, play type and world are set before the scene loads, so that the story scene starts
        // with them.
        Run().m_GameMode = GameMode::StoryMode;
        Run().m_GameplayType = PlayType::Standard;
        Run().ClearMissionData();
        UserData::SaveCurWorldID(1);
        Scenes::Load(SceneConfig::SCENE_STORY_MODE);
        RunSeconds(1);
        Run().SaveMission(false, 40);
        // Both values are taken before the mission data and the current hero are cleared below.
        m_Saved = GamePlayerPrefs::GetCurMissionStats();
        m_HeroUid = Run().m_Hero_UID;
        // These are EXPECT because a constructor cannot use the fatal ASSERT forms, which return
        // from the function.
        EXPECT_FALSE(m_Saved.empty());
        EXPECT_FALSE(m_HeroUid.empty());
        // With the run and its hero cleared, whatever a test finds later comes from the pasted
        // text.
        Run().ClearMissionData();
        GamePlayerPrefs::SaveCurHeroID("");
        Scenes::Load(SceneConfig::SCENE_HOME);
        RunSeconds(1);
        Panel().Show();
        Panel().Expand();
        RunFrames(2);
    }
    ~SavedRunResumeTest() override {
        Panel().Hide();
        // These flags are static and outlive the test. Left on, they would carry over into the
        // next one.
        InGameManager::IS_PAUSE = InGameManager::IS_ON_GAME = InGameManager::IS_SHOWING_POPUP_PERK = false;
    }

    static GameDataManager& Run() { return GameDataManager::getInstance(); }
    static UITestGame& Panel() { return UITestGame::getInstance(); }
    // The saved run in another mode.
    std::string SavedIn(GameMode mode) const {
        // Changes the mode in a parsed copy, so m_Saved stays the story run that other checks
        // compare with.
        Json record = Json::Parse(m_Saved);
        record.Set("game_mode", static_cast<int>(mode));
        return record.Dump();
    }
    void Paste(const std::string& text) {
        Panel().m_EdtProgressInGame->SetText(text);
        Panel().OnClickPlaySavedGameStrings();
        // Gives the scene time to load and the panel time to fold.
        RunSeconds(2);
    }

    std::string m_Saved;
    std::string m_HeroUid;
};

TEST_F(SavedRunResumeTest, APastedStoryRunOpensWithItsHeroAndThePanelFolds) {
    Paste(m_Saved);
    EXPECT_EQ(Scenes::Current(), SceneConfig::SCENE_STORY_MODE);
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), m_Saved) << "kept for the run to resume from";
    // The constructor set this to an empty text, so the hero was taken from the pasted run.
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), m_HeroUid);
    EXPECT_EQ(Run().m_CurWorld, 1);
    // No request to continue is left over once the run has opened.
    EXPECT_FALSE(SceneConfig::getInstance().m_ContinueRequestExist);
    EXPECT_FALSE(IsShown("PanelExpand"));
    EXPECT_TRUE(IsShown("PanelCollapse"));
}

TEST_F(SavedRunResumeTest, ABossRaidRunOpensInItsOwnScene) {
    Paste(SavedIn(GameMode::BossRaid));
    // The scene follows the mode in the record, not the story mode that was played last.
    EXPECT_EQ(Scenes::Current(), SceneConfig::SCENE_BOSS_RAID_MODE);
    EXPECT_EQ(Run().m_GameMode, GameMode::BossRaid);
}

// A daily challenge's run resumes only on its own day and with a rolled challenge, whose rules it takes.
TEST_F(SavedRunResumeTest, ADailyChallengeRunResumesOnlyOnItsDayWithAValidChallenge) {
    // The case that resumes has to come last. It leaves the home scene and folds the panel, while
    // the two refused ones expect to be still at home with the panel open.
    const struct {
        bool today;
        bool rolled;
        bool resumes;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        DBUserProperty& progress = *DBHelper::GetGameData()->data;
        *progress.GetDailyChallengeData() = {};
        // Without a roll, the challenge stays at the default values just assigned.
        if (c.rolled) {
            progress.GetDailyChallengeData()->ResetData();
            // Fixed after the reset, so that the check below knows which advantage to expect.
            progress.GetDailyChallengeData()->advantage = DailyChallengeAdvantage::DoubleHP;
        }
        if (c.today) {
            DailyChallengeUtils::SetDailyChallengeTime();
        } else {
            // An empty time stands for a run that is not from today.
            DBHelper::SetUserProperty(DailyChallengeUtils::daily_challenge_time, "");
        }
        // Cleared in each round, so that DoubleHP can come only from the challenge that the
        // resumed run takes up.
        Run().m_DailyChallengeAdvantage = DailyChallengeAdvantage::None;
        Paste(SavedIn(GameMode::DailyChallenge));
        EXPECT_EQ(Scenes::Current() != SceneConfig::SCENE_HOME, c.resumes) << c.today << c.rolled;
        // A refused run is also removed from the preferences, while a resumed one stays there.
        EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats().empty(), !c.resumes) << "cleared when it does not resume";
        EXPECT_EQ(IsShown("PanelExpand"), !c.resumes);
        if (c.resumes) EXPECT_EQ(Run().m_DailyChallengeAdvantage, DailyChallengeAdvantage::DoubleHP);
    }
}

}  // namespace
