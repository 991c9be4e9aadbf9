/*
 * Checks which value remote config answers with: the registered default until a fetch, then the
 * fetched value, and the caller's own default where neither can be read as the type asked for.
 * Fetchable writes the file that the service fetches from, and Init runs the fetch, which also
 * hands values on to the backend client and the tester list.
 */
#include "foundation/remote_config/my_firebase.h"

#include <fstream>

#include "backend/api/api_service.h"
#include "backend/helper/config_sync.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "platform/data_folder.h"
#include "platform/remote_config.h"
#include "support/data_test.h"

namespace {

class MyFirebaseTest : public DataTest {
protected:
    void Fetchable(std::string_view json) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Init reads it. A second call replaces the whole content.
        std::ofstream(Services::Get<DataFolder>().Resolve(RemoteConfig::kFileName)) << json;
    }
    bool Init() {
        const Task<bool> init = MyFirebase::getInstance().InitAsync();
        // InitAsync needs frames to finish, and its result is read only afterwards. ASSERT_TRUE
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(RunUntil([&] { return init.IsDone(); }));
        return init.Result();
    }
};

TEST_F(MyFirebaseTest, FetchedValuesWinOverTheRegisteredDefaults) {
    Fetchable(R"({"low_battery": 0.15, "ad_close_wait": "1.5", "language_enable": "", "request_time_out": "7.5",
        "update_time_out": 9, "configset_android_32": "", "big": "4294967297", "list_tester": "ann,bo"})");
    // Before the fetch, the defaults answer.
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("request_time_out", 0), 15);
    EXPECT_EQ(MyFirebase::GetRemoteConfigFloat("ad_close_wait", 0), 1.5f);
    EXPECT_EQ(MyFirebase::GetRemoteConfigString("language_enable", "x"), "en,pt");

    ASSERT_TRUE(Init());
    EXPECT_TRUE(MyFirebase::getInstance().IsConnected());
    EXPECT_EQ(MyFirebase::GetRemoteConfigFloat("low_battery", 0.1f), 0.15f);
    EXPECT_EQ(MyFirebase::GetRemoteConfigFloat("ad_close_wait", 0), 1.5f);
    EXPECT_EQ(MyFirebase::GetRemoteConfigStringvalue("language_enable", "en"), "en") << "an empty text is no value";
    // 4294967297 is 2^32 + 1, so its low 32 bits leave 1.
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("big", 0), 1) << "cut to 32 bits";
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("server_maintain", 7), 0) << "a default that the fetch left alone";

    // The backend client takes its time-outs; one that is no whole number keeps the standard one.
    const APIService::Client& client = APIService::getInstance();
    EXPECT_EQ(client.REQUEST_TIME_OUT, 15);
    EXPECT_EQ(client.UPDATE_TIME_OUT, 9);
    EXPECT_NE(client.logger, nullptr);
    // The fetched configset_android_32 is empty and does not replace this name.
    EXPECT_EQ(APIHelper::CONFIG_SET_NAME(), "update_32");
    EXPECT_THAT(GameConfigManager::getInstance().listTester, testing::ElementsAre("ann", "bo"));

    GamePlayerPrefs::SetString("config_test", "qa_set");
    EXPECT_EQ(MyFirebase::GetConfigSetName(), "qa_set") << "a tester's set wins";
}

TEST_F(MyFirebaseTest, KeysWithoutAValueGiveTheCallersDefaultOrAnEmptyText) {
    for (const char* key : {"policy_url", "tos_url", "support_url", "appstore_url_android", "no_such_key"}) {
        EXPECT_EQ(MyFirebase::GetRemoteConfigInt(key, 4), 4) << key;
        // GetRemoteConfigString ignores the caller's "x" here, whereas GetRemoteConfigStringvalue
        // returns it.
        EXPECT_EQ(MyFirebase::GetRemoteConfigString(key, "x"), "") << key;
        EXPECT_EQ(MyFirebase::GetRemoteConfigStringvalue(key, "x"), "x") << key;
    }
    Fetchable(R"({"retry_ad_time": "2.5", "max_re_roll": "", "irs_rv_wait": "soon"})");
    ASSERT_TRUE(Init());
    // "2.5" is refused as a whole number, not cut to 2, so the caller's 1 comes back.
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("retry_ad_time", 1), 1);
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("max_re_roll", 3), 3);
    EXPECT_EQ(MyFirebase::GetRemoteConfigFloat("irs_rv_wait", 0.3f), 0.3f);
}

TEST_F(MyFirebaseTest, AnUnavailableServiceStillAnswersWithTheDefaultsAndCanBeTriedAgain) {
    Fetchable(R"({"force_update": 1})");
    Services::Get<RemoteConfig>().m_Available = false;
    EXPECT_FALSE(Init());
    EXPECT_EQ(TakeErrors().size(), 1u);
    // The registered 0 wins over both the caller's 5 and the 1 waiting in the file.
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("force_update", 5), 0);

    Services::Get<RemoteConfig>().m_Available = true;
    // The failure is not remembered: the same file is now fetched.
    EXPECT_TRUE(Init());
    EXPECT_EQ(MyFirebase::GetRemoteConfigInt("force_update", 5), 1);
}

}  // namespace
