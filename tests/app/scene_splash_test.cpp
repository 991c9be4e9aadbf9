#include "app/splash/scene_splash.h"
#include <fstream>
#include "app/time/my_time_manager.h"
#include "backend/api/api_service.h"
#include "backend/api/player_token.h"
#include "backend/records/sign_in_record.h"

#include "backend/scripted_backend.h"
#include "data/config/game_player_prefs.h"
#include "data/enums/game_mode.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "data/save/user_data.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "platform/data_folder.h"
#include "platform/remote_config.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// The splash against a real server on loopback that gives every request the same answer.
class SceneSplashTest : public WithUi<ShippedDataTest> {
protected:
    SceneSplashTest() {
        APIService::getInstance().API_ENDPOINT = m_Backend.Url();
        CreatePlayer();
        APIHelper::SetPlayerToken("player-1|device-session");
        GamePlayerPrefs::SetReloadPlayerData(0);
    }
    ~SceneSplashTest() override { EndWorld(); }

    // Until the splash has handed over to another scene, or a message asks the player something.
    void RunSplash() {
        Scenes::Load(SceneConfig::SCENE_SPLASH);
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return Scenes::Current() != SceneConfig::SCENE_SPLASH || IsShown("PopupMessage"); }));
        RunSeconds(0.5f);
    }
    static std::string PlayerId() {
        const Shared<DBPlayer> player = DBHelper::GetPlayer();
        return player ? player->uid : "";
    }

    ScriptedBackend m_Backend;
};

TEST_F(SceneSplashTest, ASignInThatNamesNoReasonKeepsTheSaveAndOnlyARejectionReplacesIt) {
    struct Case {
        const char* answer;
        bool keepsPlayer;
    };
    for (const Case& test :
         {Case{"{}", true}, Case{R"({"success": 0, "error_code": 0})", true},
          Case{R"({"success": 0, "error_code": 2})", true}, Case{R"({"success": 0, "error_code": 4})", false}}) {
        SCOPED_TRACE(test.answer);
        CreatePlayer();
        const std::string before = PlayerId();
        APIHelper::SetPlayerToken("player-1|device-session");
        m_Backend.Answer(200, test.answer);
        RunSplash();
        EXPECT_EQ(Scenes::Current(), SceneConfig::SCENE_STORY_MODE);
        EXPECT_FALSE(IsShown("PopupMessage"));
        EXPECT_EQ(PlayerId() == before, test.keepsPlayer) << PlayerId();
        EXPECT_FALSE(PlayerId().empty());
    }
}

TEST_F(SceneSplashTest, WhileTheSaveIsStaleAFailedSignInOnlyOffersARetry) {
    GamePlayerPrefs::SetReloadPlayerData(1);
    m_Backend.Fail(ScriptedBackend::Fault::Drop);
    RunSplash();
    EXPECT_EQ(Scenes::Current(), SceneConfig::SCENE_SPLASH);
    ASSERT_TRUE(IsShown("PopupMessage/BtnMiddle"));
    EXPECT_FALSE(IsShown("PopupMessage/BtnRight"));

    // Once the server answers, the retry signs in and loads the account from it.
    m_Backend.Fail(ScriptedBackend::Fault::None);
    m_Backend.Answer(200, R"({"success": 1, "data": {"player": {"uid": "player-1", "username": "Ann"}}})");
    Tap("PopupMessage/BtnMiddle");
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_STORY_MODE; }));
}

TEST_F(SceneSplashTest, AfterAnotherDeviceTookTheAccountAFailedSignInWaitsForTheBackendsCopy) {
    ExternalModules::LoginManager::SaveLoginData({.ftoken = "id-token", .f_user_id = "social-1"});
    // The table versions, the server time, then the device sign-in finds the account in use elsewhere and the
    // federated sign-in takes it back; from then on the server is out of reach.
    m_Backend.AnswerInTurn({"{}", "{}", R"({"success": 0, "error_code": 3})",
                            R"({"success": 1, "data": {"token": "player-1|server-session"}})"});
    m_Backend.Answer(500, "");
    RunSplash();
    EXPECT_EQ(Scenes::Current(), SceneConfig::SCENE_SPLASH);
    EXPECT_TRUE(IsShown("PopupMessage/BtnMiddle"));
    EXPECT_FALSE(IsShown("PopupMessage/BtnRight"));
    EXPECT_TRUE(GamePlayerPrefs::IsShouldReloadPlayerData());
    EXPECT_EQ(APIHelper::GetPlayerToken(), "player-1|server-session");
}

TEST_F(SceneSplashTest, ASavedRunOpensInTheSceneOfItsMode) {
    for (const auto [mode, scene] : {std::pair{GameMode::BossRaid, SceneConfig::SCENE_BOSS_RAID_MODE},
                                     std::pair{GameMode::Endless, SceneConfig::SCENE_ENDLESS},
                                     std::pair{GameMode::DailyChallenge, SceneConfig::SCENE_STORY_MODE},
                                     std::pair{GameMode::StoryMode, SceneConfig::SCENE_STORY_MODE}}) {
        SCOPED_TRACE(EnumName(mode));
        EXPECT_STREQ(SceneSplash::RunSceneOf(mode), scene);
    }

    // The splash waits behind its retry, so that nothing else leaves it.
    GamePlayerPrefs::SetReloadPlayerData(1);
    m_Backend.Fail(ScriptedBackend::Fault::Drop);
    RunSplash();
    const Ref<Node> root = Node::Find(SceneConfig::SCENE_SPLASH);
    ASSERT_TRUE(root);
    SceneSplash* splash = root->FindComponent<SceneSplash>();
    ASSERT_TRUE(splash);
    splash->OfferSavedRun(GameMode::BossRaid);
    RunSeconds(0.5f);
    Tap("PopupMessage/BtnRight");
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_BOSS_RAID_MODE; }));
    EXPECT_FALSE(SceneConfig::getInstance().m_ContinueRequestExist);

    // Set to resume without asking, the run opens paused in the scene of its mode all the same.
    std::ofstream(Services::Get<DataFolder>().Resolve(RemoteConfig::kFileName)) << R"({"saved_game_start_15": 1})";
    ASSERT_TRUE(Services::Get<RemoteConfig>().FetchAndActivate());
    Scenes::Load(SceneConfig::SCENE_SPLASH);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Node::Find(SceneConfig::SCENE_SPLASH)); }));
    Node::Find(SceneConfig::SCENE_SPLASH)->FindComponent<SceneSplash>()->OfferSavedRun(GameMode::Endless);
    EXPECT_FALSE(IsShown("PopupMessage/BtnRight"));
    EXPECT_TRUE(SceneConfig::getInstance().m_ContinueRequestExist);
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_ENDLESS; }));
}

TEST_F(SceneSplashTest, ASavedRunIsOfferedWithItsHeroAndForgottenWhenDeclined) {
    UserData::SaveIsFinishTut(true);
    DBHelper::PersitGameData();
    GamePlayerPrefs::SaveCurMissionStats(R"({"game_mode": 0, "hero_uid": "hero-9", "cur_act": 2, "level": 4})");
    m_Backend.Answer(200, "{}");
    RunSplash();
    ASSERT_TRUE(IsShown("PopupMessage/BtnLeft"));
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), "hero-9");
    EXPECT_EQ(GameDataManager::getInstance().m_Level, 4);
    Tap("PopupMessage/BtnLeft");
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), "");
}

TEST_F(SceneSplashTest, TheClockStopsTrustingTheServerWhileTheAppIsAway) {
    RunSplash();
    MyTimeManager::TrustDeviceClock();
    GetWorld().SetPaused(true);
    EXPECT_FALSE(MyTimeManager::IsSynced()) << "the offset may be stale once the app comes back";
    GetWorld().SetPaused(false);
}

}  // namespace
