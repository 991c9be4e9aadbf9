#include "app/splash/scene_splash.h"
#include "backend/api/player_token.h"
#include "backend/tasks/task_creator.h"
#include "backend/with_local_backend.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

constexpr int kSentGold = 1000;
constexpr int kPlayedGold = 5000;

struct Reopening {
    const char* name;
    std::optional<int> reloadFlag;  // none: never stored, as a save made without the splash leaves it
    bool changeWaits;               // the device's last change has not reached the backend
    int goldAfter;
};

// A device reopens on a save of its account, which holds more than the copy that the game's own local backend
// keeps; the splash signs in over loopback and decides which of the two the player goes on with.
class SaveOnReopenTest : public WithUi<WithLocalBackend<ShippedDataTest>>,
                         public testing::WithParamInterface<Reopening> {};

TEST_P(SaveOnReopenTest, TheBackendsCopyReplacesTheSaveOnlyWhenAReloadWasAskedFor) {
    const Reopening& test = GetParam();
    const Shared<DBGameData> save = CreatePlayer();
    TaskCreator::AddTaskCreatePlayer();
    save->gold = kSentGold;
    DBHelper::SaveGameData(save, true);
    TaskCreator::AddTaskUpdateGameData();
    Drain();
    ASSERT_FALSE(APIHelper::GetPlayerToken().empty());

    save->gold = kPlayedGold;
    DBHelper::SaveGameData(save, true);
    if (test.changeWaits) TaskCreator::AddTaskUpdateGameData();
    if (test.reloadFlag) GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_SHOULD_RELOAD_PLAYER_DATA, *test.reloadFlag);
    SaveAndRestart();
    ReachBackend();

    Scenes::Load(SceneConfig::SCENE_SPLASH);
    RunFrames(2);
    std::string told;
    for (int messages = 0; messages < 3; ++messages) {
        ASSERT_TRUE(
            RunUntil([] { return Scenes::Current() != SceneConfig::SCENE_SPLASH || IsShown("PopupMessage"); }, 30));
        if (!IsShown("PopupMessage")) break;
        RunSeconds(0.5f);
        told += TextOf("PopupMessage") + "\n";
        Tap("PopupMessage/BtnMiddle");
        RunSeconds(0.5f);
    }
    // The only word that the player gets is where a replaced save was kept.
    EXPECT_EQ(told.find("is kept as") != std::string::npos, test.goldAfter != kPlayedGold) << told;
    EXPECT_NE(Scenes::Current(), SceneConfig::SCENE_SPLASH);
    EXPECT_EQ(DBHelper::GetGameData()->gold, test.goldAfter);
    EXPECT_FALSE(GamePlayerPrefs::IsShouldReloadPlayerData());
}

INSTANTIATE_TEST_SUITE_P(Reopenings, SaveOnReopenTest,
                         testing::Values(Reopening{"NeverAskedAndAChangeWaits", std::nullopt, true, kPlayedGold},
                                         Reopening{"NeverAskedAndAllSent", std::nullopt, false, kPlayedGold},
                                         Reopening{"AskedFor", 1, false, kSentGold},
                                         Reopening{"NotAsked", 0, true, kPlayedGold}),
                         [](const testing::TestParamInfo<Reopening>& info) { return info.param.name; });

}  // namespace
