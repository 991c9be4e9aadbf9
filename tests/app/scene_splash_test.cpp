#include "app/splash/scene_splash.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "backend/api/api_service.h"
#include "backend/api/player_token.h"
#include "backend/errors/error_mgr.h"
#include "backend/records/sign_in_record.h"
#include "foundation/time/my_time_manager.h"

#include "backend/scripted_backend.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/config/game_player_prefs.h"
#include "data/enums/game_mode.h"
#include "data/rewards/error_code.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "data/save/user_data.h"
#include "data/store/db_service.h"
#include "data/store/sql_connection.h"
#include "data/update_tasks/db_update_task.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_config.h"
#include "platform/ad_service.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/remote_config.h"
#include "run/state/game_data_manager.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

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
    // Whether a copy that start-up kept beside the database holds that account's save.
    bool IsKeptAside(const std::string& uid, const std::string& table = "DBGameData") const {
        for (const std::filesystem::path& file : std::filesystem::directory_iterator(Folder())) {
            if (file.filename().string().find(".kept-") == std::string::npos || file.extension() != ".db") continue;
            SqlConnection kept(file);
            if (!kept.Run(fmt::format("select 1 from {} where playerUid = ?", table), {uid}).empty()) return true;
        }
        return false;
    }
    // Taps the way on through each message, as a player would, and gives their texts.
    std::string ReadAndDismissMessages() {
        std::string texts;
        for (int shown = 0; shown < 4 && IsShown("PopupMessage"); ++shown) {
            texts += TextOf("PopupMessage") + "\n";
            Tap(IsShown("PopupMessage/BtnMiddle") ? "PopupMessage/BtnMiddle" : "PopupMessage/BtnLeft");
            RunUntilRealSeconds(
                [] { return Scenes::Current() != SceneConfig::SCENE_SPLASH || IsShown("PopupMessage"); }, 15);
            RunSeconds(0.5f);
        }
        return texts;
    }
    // Frames until the condition holds, for as long as the server may take in real time.
    void RunUntilRealSeconds(const std::function<bool()>& condition, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    ScriptedBackend m_Backend;
};

TEST_F(SceneSplashTest, ASignInThatNamesNoReasonKeepsTheSaveAndARejectionKeepsItAsideAndSaysSo) {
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
        if (test.keepsPlayer) {
            EXPECT_FALSE(IsShown("PopupMessage"));
        } else {
            // The server refused the account's making again too.
            ASSERT_TRUE(IsShown("PopupMessage"));
            EXPECT_THAT(TextOf("PopupMessage"), AllOf(HasSubstr("did not accept"), HasSubstr("is kept as")));
            Tap("PopupMessage/BtnMiddle");
            ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_STORY_MODE; }));
            EXPECT_TRUE(IsKeptAside(before));
        }
        EXPECT_EQ(Scenes::Current(), SceneConfig::SCENE_STORY_MODE);
        EXPECT_EQ(PlayerId() == before, test.keepsPlayer) << PlayerId();
        EXPECT_FALSE(PlayerId().empty());
    }
}

TEST_F(SceneSplashTest, ABackendThatLostTheAccountGetsItBackFromTheSave) {
    const std::string uid = PlayerId();
    DBHelper::GetGameData()->gold = 4321;
    DBHelper::PersitGameData();
    m_Backend.AnswerAt("/auth/login_device", R"({"success": 0, "error_code": 4})");
    m_Backend.AnswerAt("/v2/player/create_player",
                       fmt::format(R"({{"success": 1, "data": {{"player_uid": "{0}", "token": "{0}|fresh",
                                   "is_new_user": true, "player": {{"uid": "{0}", "username": "Guest"}}}}}})",
                                   uid));
    m_Backend.Answer(200, "{}");
    RunSplash();
    ASSERT_TRUE(IsShown("PopupMessage"));
    EXPECT_THAT(TextOf("PopupMessage"), HasSubstr("made again from the save on this device"));
    Tap("PopupMessage/BtnMiddle");
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_STORY_MODE; }));

    EXPECT_EQ(PlayerId(), uid);
    EXPECT_EQ(DBHelper::GetGameData()->gold, 4321);
    EXPECT_EQ(APIHelper::GetPlayerToken(), uid + "|fresh");
    EXPECT_THAT(Files::Read(Folder() / "preferences.json").value_or(""), HasSubstr("\"game_token\""));
    std::vector<std::string> queued;
    for (const Shared<DBUpdateTask>& task : DBService::getInstance().GetPendingUpdateTask(0))
        queued.push_back(task->name_code);
    EXPECT_THAT(queued, AllOf(Contains("task_update_game_data"), Contains("task_update_hero_id"),
                              Not(Contains("task_create_player"))));
}

// Whatever the server does, the game says what happened, opens on a save, and the old save is there still: in place,
// or kept beside the database when the server refused it.
TEST_F(SceneSplashTest, AHostileServerNeverCostsTheSave) {
    // A server that never answers costs each request its whole time-out.
    const auto shortTimeOuts = [] {
        std::ofstream(Services::Get<DataFolder>().Resolve(RemoteConfig::kFileName))
            << R"({"request_time_out": 1, "update_time_out": 1})";
        ASSERT_TRUE(Services::Get<RemoteConfig>().FetchAndActivate());
    };
    shortTimeOuts();
    struct Case {
        std::string name;
        ScriptedBackend::Fault fault = ScriptedBackend::Fault::None;
        int status = 200;
        std::string body;
    };
    using Fault = ScriptedBackend::Fault;
    std::vector<Case> cases{
        {"garbage", Fault::None, 200, "<html>no</html>\x01\xff"},
        {"hangs", Fault::Hang},
        {"closes early", Fault::CloseEarly},
        {"closes mid-body", Fault::Drop},
        {"trickles", Fault::Trickle},
        {"500", Fault::None, 500, "Internal Server Error"},
        {"wrong types", Fault::None, 200, R"({"success": [1], "error_code": "none", "data": "nothing"})"},
        {"null data", Fault::None, 200, R"({"success": 1, "data": null})"},
        {"nested", Fault::None, 200, std::string(100'000, '[') + std::string(100'000, ']')},
        {"200 MB", Fault::Huge},
        {"off-host redirect", Fault::Redirect},
    };
    for (const int code : {-1, 1, 3, 4, 5, 8, 12, 27, 30, 123, 124, 201, 301, 500, 999})
        cases.push_back({fmt::format("error {}", code), Fault::None, 200,
                         fmt::format(R"({{"success": 0, "error_code": {}}})", code)});

    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CreatePlayer();
        DBHelper::GetGameData()->gold = 4321;
        DBHelper::PersitGameData();
        const std::string before = PlayerId();
        APIHelper::SetPlayerToken("player-1|device-session");
        m_Backend.Answer(test.status, test.body);
        m_Backend.Fail(test.fault);
        Scenes::Load(SceneConfig::SCENE_SPLASH);
        RunUntilRealSeconds([] { return Scenes::Current() != SceneConfig::SCENE_SPLASH || IsShown("PopupMessage"); },
                            20);
        RunSeconds(0.5f);
        const std::string messages = ReadAndDismissMessages();
        ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_STORY_MODE; })) << messages;
        ASSERT_TRUE(DBHelper::GetGameData());
        if (PlayerId() == before) {
            EXPECT_EQ(DBHelper::GetGameData()->gold, 4321);
        } else {
            EXPECT_TRUE(IsKeptAside(before)) << messages;
            EXPECT_THAT(messages, HasSubstr("is kept as"));
        }
        m_Backend.Fail(Fault::None);
        EndWorld();
        RestartWorld();
        ProvideServices();
        APIService::getInstance().API_ENDPOINT = m_Backend.Url();
        shortTimeOuts();
    }
}

TEST_F(SceneSplashTest, AnUnreadableSaveWithNoServerOffersARetryOrANewPlayerAndKeepsIt) {
    const std::string before = PlayerId();
    DBHelper::PersitGameData();
    Sql("update DBGameData set db_data = substr(db_data, 1, 40)");
    Restart();
    APIService::getInstance().API_ENDPOINT = m_Backend.Url();
    m_Backend.Fail(ScriptedBackend::Fault::Drop);
    RunSplash();
    ASSERT_TRUE(IsShown("PopupMessage/BtnRight"));
    EXPECT_THAT(TextOf("PopupMessage"), HasSubstr("cannot be read"));

    // The retry asks again; the player may instead start anew, and the save that could not be read stays beside.
    Tap("PopupMessage/BtnLeft");
    ASSERT_TRUE(RunUntil([] { return IsShown("PopupMessage/BtnRight"); }));
    RunSeconds(0.5f);
    Tap("PopupMessage/BtnRight");
    ASSERT_TRUE(RunUntil([] { return TextOf("PopupMessage").find("is kept as") != std::string::npos; }));
    RunSeconds(0.5f);
    Tap("PopupMessage/BtnMiddle");
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_STORY_MODE; }));
    EXPECT_NE(PlayerId(), before);
    EXPECT_TRUE(IsKeptAside(before));
}

TEST_F(SceneSplashTest, AnUnreadableSaveWhoseCopyTheServerCannotLoadOffersANewPlayer) {
    DBHelper::PersitGameData();
    Sql("update DBGameData set db_data = substr(db_data, 1, 40)");
    Restart();
    APIService::getInstance().API_ENDPOINT = m_Backend.Url();
    m_Backend.AnswerAt("/auth/login_device", R"({"success": 1, "data": {"token": "player-1|device-session"}})");
    m_Backend.Answer(500, "");
    RunSplash();
    ASSERT_TRUE(IsShown("PopupMessage/BtnRight"));
    EXPECT_THAT(TextOf("PopupMessage"), HasSubstr("could not be loaded"));
    Tap("PopupMessage/BtnRight");
    ASSERT_TRUE(RunUntil([] { return TextOf("PopupMessage").find("is kept as") != std::string::npos; }));
    RunSeconds(0.5f);
    Tap("PopupMessage/BtnMiddle");
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_STORY_MODE; }));
}

// A device that never reached the server has no token, and so no server copy: a save whose account row or game row
// is gone is kept beside the database, and the player told, before a new player takes its place.
TEST_F(SceneSplashTest, ASaveMissingARowIsKeptBeforeANewPlayerReplacesItOffline) {
    for (const char* table : {"DBPlayer", "DBGameData"}) {
        SCOPED_TRACE(table);
        CreatePlayer();
        DBHelper::AddNewItem(ShareCopy(DBPlayerHero{.uid = "hero-7", .level = 9, .playerUid = kPlayerId}));
        DBHelper::PersitGameData();
        APIHelper::ClearPlayerToken();
        Sql(fmt::format("delete from {}", table));
        Restart();
        RunSplash();
        ASSERT_TRUE(IsShown("PopupMessage"));
        EXPECT_THAT(TextOf("PopupMessage"), HasSubstr("is kept as"));
        Tap("PopupMessage/BtnMiddle");
        ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_STORY_MODE; }));
        EXPECT_NE(PlayerId(), kPlayerId);
        EXPECT_TRUE(IsKeptAside(kPlayerId, "DBPlayerHero"));
        EndWorld();
        RestartWorld();
        ProvideServices();
    }
}

// Start-up finds a save that cannot be read before it knows the player's language, and tells of it in that language.
TEST_F(SceneSplashTest, ASaveThatCannotBeReadIsToldOfInThePlayersLanguage) {
    GamePlayerPrefs::SaveLocalize("pt");
    APIHelper::ClearPlayerToken();
    RunSeconds(1.1f);
    EndWorld();
    std::ofstream(DatabasePath(), std::ios::binary | std::ios::trunc) << std::string(8192, 'x');
    RestartWorld();
    ProvideServices();
    RunSplash();
    ASSERT_TRUE(IsShown("PopupMessage"));
    EXPECT_THAT(TextOf("PopupMessage"),
                AllOf(HasSubstr("O jogo salvo vrk_database.db não pôde ser lido. Ele está guardado como"),
                      Not(HasSubstr("could not be read"))));
}

// Why the save cannot be written reads in the player's language too.
TEST_F(SceneSplashTest, ASaveThatCannotBeWrittenSaysWhyInThePlayersLanguage) {
    GamePlayerPrefs::SaveLocalize("pt");
    CreatePlayer();
    APIHelper::SetPlayerToken("player-1|device-session");
    GamePlayerPrefs::SetReloadPlayerData(1);
    Sql(fmt::format("pragma max_page_count = {}", Sql("pragma page_count")));
    m_Backend.Answer(200, fmt::format(R"({{"success": 1, "data": {{"player": {{"uid": "{}", "username": "{}"}}}}}})",
                                      kPlayerId, std::string(100'000, 'a')));
    RunSplash();
    ASSERT_TRUE(IsShown("PopupMessage"));
    EXPECT_THAT(TextOf("PopupMessage"),
                AllOf(HasSubstr("O jogo não consegue gravar o save (a cópia do servidor não pôde ser gravada)"),
                      Not(HasSubstr("written"))));
}

// A disk that refuses what the server sent, its copy of the account or the account that it made again from the save,
// leaves the start with a message and a retry, not stuck, and the device's save as it was.
TEST_F(SceneSplashTest, AnAccountFromTheServerThatCannotBeWrittenAsksForRoomAndKeepsTheSave) {
    const std::string player =
        fmt::format(R"({{"uid": "{}", "username": "{}"}})", kPlayerId, std::string(100'000, 'a'));
    for (const bool reclaimed : {false, true}) {
        SCOPED_TRACE(reclaimed ? "made again" : "loaded");
        CreatePlayer();
        DBHelper::GetGameData()->gold = 4321;
        DBHelper::PersitGameData();
        APIHelper::SetPlayerToken("player-1|device-session");
        GamePlayerPrefs::SetReloadPlayerData(reclaimed ? 0 : 1);
        Sql(fmt::format("pragma max_page_count = {}", Sql("pragma page_count")));
        m_Backend.Answer(200, fmt::format(R"({{"success": 1, "data": {{"player": {}}}}})", player));
        if (reclaimed) {
            m_Backend.AnswerAt("/auth/login_device", R"({"success": 0, "error_code": 4})");
            m_Backend.AnswerAt("/v2/player/create_player",
                               fmt::format(R"({{"success": 1, "data": {{"player_uid": "{0}", "token": "{0}|fresh",
                                           "player": {1}}}}})",
                                           kPlayerId, player));
        }
        RunSplash();
        ASSERT_TRUE(IsShown("PopupMessage"));
        EXPECT_THAT(ReadAndDismissMessages(), HasSubstr("Free some space"));
        EXPECT_EQ(Scenes::Current(), SceneConfig::SCENE_SPLASH);
        EXPECT_EQ(Sql("select username || ' ' || (select gold from DBGameData) from DBPlayer"), "Guest 4321");
        if (!reclaimed) EXPECT_TRUE(IsKeptAside(kPlayerId));
        // Without the uploads of the save, the new token is not taken either: the next start asks for the account
        // again.
        EXPECT_EQ(APIHelper::GetPlayerToken(), "player-1|device-session");
        EndWorld();
        RestartWorld();
        ProvideServices();
        APIService::getInstance().API_ENDPOINT = m_Backend.Url();
    }
}

TEST_F(SceneSplashTest, ASignInWhoseAccountCannotBeWrittenStillGoesOn) {
    const std::string before = PlayerId();
    DBHelper::PersitGameData();
    // The file cannot grow, as on a full disk, and the account that the server sends needs the room.
    Sql(fmt::format("pragma max_page_count = {}", Sql("pragma page_count")));
    m_Backend.Answer(200, fmt::format(R"({{"success": 1, "data": {{"player": {{"uid": "{}", "username": "{}"}}}}}})",
                                      before, std::string(100'000, 'a')));
    RunSplash();
    EXPECT_EQ(Scenes::Current(), SceneConfig::SCENE_STORY_MODE);
    EXPECT_EQ(PlayerId(), before);
    EXPECT_EQ(Services::Get<AdService>().m_UserId, before) << "the ads are filed under the account";
}

TEST_F(SceneSplashTest, WhileTheSaveIsStaleAFailedSignInOnlyOffersARetry) {
    GamePlayerPrefs::SetReloadPlayerData(1);
    m_Backend.Fail(ScriptedBackend::Fault::Drop);
    RunSplash();
    EXPECT_EQ(Scenes::Current(), SceneConfig::SCENE_SPLASH);
    ASSERT_TRUE(IsShown("PopupMessage/BtnMiddle"));
    EXPECT_FALSE(IsShown("PopupMessage/BtnRight"));

    // Once the server answers, the retry signs in and loads the account from it, keeping the save it replaces.
    const std::string before = PlayerId();
    m_Backend.Fail(ScriptedBackend::Fault::None);
    m_Backend.Answer(200, R"({"success": 1, "data": {"player": {"uid": "player-1", "username": "Ann"}}})");
    Tap("PopupMessage/BtnMiddle");
    ASSERT_TRUE(RunUntil([] { return TextOf("PopupMessage").find("is kept as") != std::string::npos; }));
    RunSeconds(0.5f);
    Tap("PopupMessage/BtnMiddle");
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_STORY_MODE; }));
    EXPECT_TRUE(IsKeptAside(before));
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

TEST_F(SceneSplashTest, AStaleSaveWhoseAccountDoesNotLoadOffersARetryThatReadsTheReason) {
    GamePlayerPrefs::SetReloadPlayerData(1);
    m_Backend.AnswerAt("/auth/login_device", R"({"success": 1, "data": {"token": "player-1|device-session"}})");
    m_Backend.Answer(500, "");
    RunSplash();
    ASSERT_TRUE(IsShown("PopupMessage/BtnMiddle"));
    EXPECT_FALSE(IsShown("PopupMessage/BtnRight"));
    // The reason reads as the error's own text, under the capitals of its title and button.
    EXPECT_EQ(TextOf("PopupMessage/Paragraph"), ErrorMgr::getErrorCodeString(ErrorCode::NO_ANSWER));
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
