#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "backend/api/api_service.h"
#include "backend/api/player_token.h"
#include "backend/scripted_backend.h"
#include "backend/signin/my_apple_util.h"
#include "backend/signin/popup_login_select.h"
#include "backend/tasks/task_creator.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/util/random_name.h"
#include "home/account/popup_clear_data.h"
#include "home/settings/popup_settings.h"
#include "platform/identity_service.h"
#include "platform/translations.h"
#include "support/data_test.h"
#include "support/ui_test.h"

using testing::HasSubstr;

namespace {

using Provider = IdentityService::Provider;

// The settings popup's account buttons, against a real server on loopback.
class AccountButtonsTest : public WithUi<DataTest> {
protected:
    AccountButtonsTest() {
        APIService::getInstance().API_ENDPOINT = m_Backend.Url();
        CreatePlayer();
        APIHelper::SetPlayerToken("player-1|device-session");
    }

    static IdentityService& Identity() { return Services::Get<IdentityService>(); }
    void OpenSettings() {
        PopupSettings::ShowSettings(false);
        RunSeconds(0.5f);
    }
    void SignInWith(std::string_view button) {
        OpenSettings();
        Tap("BtnLogin");
        ASSERT_TRUE(RunUntil([&] { return IsShown(button); }));
        RunSeconds(0.5f);
        Tap(button);
    }
    // The vendor's sign-in is offered on its own platform only.
    void SignInWithVendor() {
        OpenSettings();
        Tap("BtnLogin");
        ASSERT_TRUE(RunUntil([&] { return IsShown("PopupLoginSelect"); }));
        RunSeconds(0.5f);
        PopupLoginSelect::getInstance().ClickIOSLogin();
    }
    void Link() {
        const Shared<DBPlayer> player = DBHelper::GetPlayer();
        player->auth_id = "fed-7";
        DBHelper::SavePlayer(player);
    }
    // The paths that the server heard, in order.
    std::vector<std::string> Heard() {
        std::vector<std::string> paths;
        for (const auto& seen : m_Backend.TakeRequests()) paths.push_back(seen.target.substr(0, seen.target.find('?')));
        return paths;
    }
    std::string Queue() { return Sql("select name_code || ' ' || status from DBUpdateTask order by id"); }
    static bool GoesToSplash() {
        return ScreenLoading::getInstance().IsShowing() && ScreenLoading::getInstance().m_SceneName == "SplashScreen";
    }

    ScriptedBackend m_Backend;
};

TEST(RandomNameTest, GivesOneOfTheDefaultNames) {
    const auto& names = RandomName::Names();
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 139u);
    EXPECT_TRUE(std::ranges::none_of(names, &std::string_view::empty));
    for (int draw = 0; draw < 20; ++draw) EXPECT_NE(std::ranges::find(names, RandomName::GetName()), names.end());
}

// An identity that the server holds no account for becomes this device's: its id, name, e-mail and picture are kept
// and go up with the next upload, and the settings then offer to sign out.
TEST_F(AccountButtonsTest, AGuestWhoseIdentityTheServerDoesNotKnowTakesItOn) {
    Identity().SetUser(Provider::Account,
                       {.id = "fed-7", .displayName = "Ann", .email = "ann@example.org", .photoUrl = "pic"});
    m_Backend.Answer(200, R"({"success": 0, "error_code": 8})");
    SignInWith("PopupLoginSelect/BtnLoginGoogle");
    ASSERT_TRUE(RunUntil([] { return !IsShown("PopupSettings"); }));
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    EXPECT_EQ(player->auth_id, "fed-7");
    EXPECT_EQ(player->username, "Ann");
    EXPECT_EQ(player->email, "ann@example.org");
    EXPECT_EQ(player->avatar, "pic");
    EXPECT_THAT(Queue(), HasSubstr("task_update_player_data 0"));
    RunSeconds(0.5f);
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking());
    OpenSettings();
    EXPECT_FALSE(IsShown("BtnLogin"));
    EXPECT_TRUE(IsShown("BtnLogout"));
}

// An identity that already has an account on the server brings that account's progress: the game starts again.
TEST_F(AccountButtonsTest, ASignInToAnAccountWithProgressStartsAgainAtTheSplash) {
    m_Backend.Answer(200,
                     R"({"success": 1, "data": {"token": "server-1|new-session", "player": {"uid": "server-1"}}})");
    SignInWith("PopupLoginSelect/BtnLoginGoogle");
    ASSERT_TRUE(RunUntil([] { return GoesToSplash(); }));
    EXPECT_EQ(APIHelper::GetPlayerToken(), "server-1|new-session");
    EXPECT_FALSE(IsShown("PopupSettings"));
}

// The vendor's answer alone goes on with its sign-in: the server is asked once, and no false error shows.
TEST_F(AccountButtonsTest, TheVendorsSignInGoesOnOnceAndANamelessOneGetsADefaultName) {
    Identity().m_VendorSupported = true;
    MyAppleUtil::getInstance();
    RunFrames();
    Identity().SetUser(Provider::Vendor, {.id = "fed-9", .email = "bo@example.org"});
    m_Backend.Answer(200, R"({"success": 0, "error_code": 8})");
    SignInWithVendor();
    ASSERT_TRUE(RunUntil([] { return !IsShown("PopupSettings"); }));
    RunSeconds(1);
    const std::vector<std::string> heard = Heard();
    EXPECT_EQ(std::ranges::count_if(heard, [](const std::string& path) { return path.find("login") != path.npos; }), 1);
    EXPECT_FALSE(IsShown("PopupError"));
    EXPECT_FALSE(IsShown("PopupMessage"));
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    EXPECT_EQ(player->auth_id, "fed-9");
    EXPECT_NE(std::ranges::find(RandomName::Names(), player->username), RandomName::Names().end());
}

// Progress still in the queue goes up before the device forgets the account and the token that the upload needs.
TEST_F(AccountButtonsTest, SigningOutSendsWhatIsQueuedFirstThenForgetsTheAccount) {
    Link();
    TaskCreator::AddTaskUpdateGameData();
    m_Backend.Answer(200, R"({"success": 1})");
    OpenSettings();
    Tap("BtnLogout");
    ASSERT_TRUE(RunUntil([] { return GoesToSplash(); }));
    EXPECT_EQ(Heard().size(), 1u);
    EXPECT_FALSE(DBHelper::GetPlayer());
    EXPECT_EQ(Queue(), "");
    EXPECT_EQ(APIHelper::GetPlayerToken(), "");
}

TEST_F(AccountButtonsTest, ClearingDataAsksFirstAndTouchesTheDeviceOnlyOnceTheServerHasDoneIt) {
    TaskCreator::AddTaskUpdateGameData();
    OpenSettings();
    Tap("BtnClearData");
    RunSeconds(0.5f);
    Tap("PopupClearData/BtnCancel");
    RunSeconds(2);
    EXPECT_TRUE(Heard().empty());

    m_Backend.Answer(200, R"({"success": 0, "error_code": 2})");
    Tap("BtnClearData");
    RunSeconds(0.5f);
    Tap("PopupClearData/BtnDelete");
    RunSeconds(2);
    EXPECT_EQ(Heard().size(), 1u);
    EXPECT_TRUE(IsShown("PopupMessage"));
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking());
    EXPECT_TRUE(DBHelper::GetPlayer());
    EXPECT_EQ(Queue(), "task_update_game_data 0");
    Tap("PopupMessage/BtnMiddle");
    RunSeconds(0.5f);

    // Once the server has deleted the account there is nothing left to send it to.
    m_Backend.Answer(200, R"({"success": 1, "data": {}})");
    Tap("BtnClearData");
    RunSeconds(0.5f);
    Tap("PopupClearData/BtnDelete");
    ASSERT_TRUE(RunUntil([] { return GoesToSplash(); }));
    EXPECT_EQ(Heard().size(), 1u);
    EXPECT_FALSE(DBHelper::GetPlayer());
    EXPECT_EQ(Queue(), "");
}

// The refusal's box is titled in the player's language.
TEST_F(AccountButtonsTest, AClearingTheServerRefusesIsTitledInTheLanguageShown) {
    for (const auto& [language, title] : {std::pair{"en", "ERROR"}, std::pair{"pt", "ERRO"}}) {
        ASSERT_TRUE(Services::Get<Translations>().SetLanguage(language));
        m_Backend.Answer(200, R"({"success": 0, "error_code": 2})");
        OpenSettings();
        Tap("BtnClearData");
        RunSeconds(0.5f);
        Tap("PopupClearData/BtnDelete");
        RunSeconds(2);
        EXPECT_THAT(TextOf("PopupMessage"), HasSubstr(title)) << language;
        if (std::string_view(language) == "pt") EXPECT_THAT(TextOf("PopupMessage"), testing::Not(HasSubstr("ERROR")));
        Tap("PopupMessage/BtnMiddle");
        RunSeconds(0.5f);
    }
}

}  // namespace
