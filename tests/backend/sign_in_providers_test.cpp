/*
 * Drives each provider's sign-in against a scripted identity service. A test sets the user and the
 * outcomes of the coming steps, starts a sign-in, runs frames until its task or callback answers,
 * and checks the record, the callbacks and the user kept by the utility class. The tests of names
 * and pictures also point the social graph at a local file host and check which requests reached
 * it. Two plain tests at the top cover the nonce and the user records without the fixture.
 */
#include "backend/signin/identity_results.h"
#include "backend/signin/login_fb_helper.h"
#include "backend/signin/login_manager.h"
#include "backend/signin/my_apple_util.h"
#include "backend/signin/my_facebook_util.h"
#include "backend/signin/play_game_services.h"
#include "backend/signin/raw_nonce.h"
#include "engine/render/bitmap.h"
#include "engine/ui/ui_label.h"
#include "foundation/util/image_cache.h"
#include "home/profile/fb_user_ui.h"
#include "platform/device.h"
#include "support/data_test.h"
#include "support/file_host.h"

using namespace ExternalModules::LoginManager;
using testing::Each;
using testing::MatchesRegex;

namespace {

using Provider = IdentityService::Provider;
using enum SignInOutcome;

class SignInProviders : public DataTest {
protected:
    IdentityService& Identity() { return Services::Get<IdentityService>(); }

    // Runs frames until the task is done, as sign-ins finish over several of them. It has to use
    // EXPECT, since ASSERT does not compile in a function that returns a value.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }
};

TEST(RawNonceTest, DrawsFromItsAlphabetAndHashesToHex) {
    for (int round = 0; round < 50; ++round) {
        const std::string nonce = RawNonce::GenerateRandomString(32);
        // The class holds 64 characters: 10 digits, 25 capitals without W, 26 small letters and 3
        // marks. Fifty rounds of 32 draw 1600 characters, enough for a stray one to show.
        EXPECT_THAT(nonce, MatchesRegex("[0-9A-VX-Za-z._-]{32}"));
    }
    // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
    // type.
    EXPECT_THROW(
        {
            try {
                RawNonce::GenerateRandomString(0);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Expected nonce to have positive length");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_EQ(RawNonce::GenerateSHA256NonceFromRawNonce(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The length asked for is 8, yet the result has 64 hex digits: two for each of the 32 bytes of
    // a SHA-256 digest.
    EXPECT_THAT(RawNonce::GetRawNonce(8), MatchesRegex("[0-9a-f]{64}"));
}

TEST(FBUserInfoTest, NamesTheNamelessAndHasNoPictureWithoutAnId) {
    EXPECT_EQ(FBUserInfo("42", "").m_FBName, "Unknow");
    EXPECT_EQ(FBUserInfo("42", "Ann").Clone().m_FBName, "Ann");
    EXPECT_EQ(FBUserInfo().getAvatarURL(128), "");
    EXPECT_EQ(AppleUserInfo("7", "").m_AppleName, "Unknow");
}

// Each provider gives a record for the backend when it and the federated service succeed, and none when either is
// cancelled or fails.
TEST_F(SignInProviders, EachProviderGivesARecordOnlyWhenBothStepsSucceed) {
    // The game service gives no record until it is set up, so this must come before the loop.
    PlayGameServices::getInstance().InitPlayServices();
    // Ties the identity service's name for a provider to the one the record must carry and to the
    // function that signs in with it.
    struct Case {
        Provider provider;
        LoginProvider expected;
        std::function<Task<std::optional<LoginData>>()> signIn;
    };
    const std::vector<Case> cases = {
        {Provider::Social, LoginProvider::Facebook, DoLoginFacebook},
        {Provider::Account, LoginProvider::Google, DoLoginGoogle},
        {Provider::GameService, LoginProvider::PlayGameService, DoLoginPlayServices},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.expected));
        Identity().SetUser(test.provider, {.id = "user-7", .displayName = "Ann", .email = "ann@example.org"});
        const std::optional<LoginData> record = Await(test.signIn());
        ASSERT_TRUE(record);
        const LoginData data = record.value_or(LoginData{});
        EXPECT_EQ(data.GetLoginProvider(), test.expected);
        EXPECT_EQ(data.f_user_id, "user-7");
        EXPECT_EQ(data.username, "Ann");
        // The record must carry the identity service's token for the user who is signed in now, so
        // the two are compared while that user is current.
        EXPECT_EQ(data.ftoken, Identity().IdToken(Identity().CurrentUser().value_or(IdentityService::User{})));

        // One outcome for each of the next two attempts, which therefore end at the provider's own
        // step.
        Identity().Script(test.provider, {Cancel, Fail});
        EXPECT_FALSE(Await(test.signIn()));
        EXPECT_FALSE(Await(test.signIn()));
        // The provider's script is used up, so these attempts get as far as the federated step.
        // Both outcomes must be spent here, or the next provider's first sign-in, which has to
        // succeed, would meet them.
        Identity().ScriptFederated({Cancel, Fail});
        EXPECT_FALSE(Await(test.signIn()));
        EXPECT_FALSE(Await(test.signIn()));
    }
    // The failed attempts that followed the social sign-in have not cleared its user.
    EXPECT_EQ(MyFacebookUtil::GetFBUserInfo().m_FBID, "user-7");
}

TEST_F(SignInProviders, TheGameServiceNeedsTheNetworkToBeSetUp) {
    // Must be set before the set-up runs, since it is the set-up that needs the network.
    Services::Get<Device>().m_IsOnline = false;
    PlayGameServices::getInstance().InitPlayServices();
    EXPECT_FALSE(PlayGameServices::getInstance().IsConfigured());
    EXPECT_FALSE(Await(DoLoginPlayServices()));
}

TEST_F(SignInProviders, TheLoginHelperHearsWhetherTheSocialLoginWorked) {
    std::vector<bool> heard;
    // One outcome for each of the two logins below, in order.
    Identity().Script(Provider::Social, {Succeed, Cancel});
    LoginFBHelper helper;
    helper.LoginFacebook([&](bool success) { heard.push_back(success); });
    RunFrames(2);
    EXPECT_EQ(Identity().GrantedPermissions(Provider::Social), (std::vector<std::string>{"public_profile", "email"}));
    helper.LoginFacebook([&](bool success) { heard.push_back(success); });
    RunFrames(2);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(SignInProviders, ASecondSocialLoginTakesOverTheCallbacks) {
    std::vector<std::string> heard;
    MyFacebookUtil& social = MyFacebookUtil::getInstance();
    social.DoLoginFB([&](const FBUserInfo&) { heard.push_back("first"); }, {});
    // No frame has run since the first login, so both are under way when the callback is replaced.
    // Both then report to the second callback, which is why "second" is heard twice and "first"
    // not at all.
    social.DoLoginFB([&](const FBUserInfo&) { heard.push_back("second"); }, {});
    RunFrames(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "second"}));
}

// A login replaces the two callbacks, so the user's widget follows the sign-in through an event of its own: its own
// sign-in button, which logs in anew, would otherwise drop it.
TEST_F(SignInProviders, TheUsersWidgetFollowsTheSignInItStartsItself) {
    Node& node = Node::Create("FBUserUI");
    FBUserUI& widget = node.Add<FBUserUI>();
    // The widget's parts are wired by hand before the first frame, so that it finds them when it
    // first shows its state.
    widget.m_LbUserName = node.AddChild("LbUserName").Add<UiLabel>();
    widget.m_BtnLogin = node.AddChild("BtnLogin");
    RunFrames();
    EXPECT_TRUE(widget.m_BtnLogin->IsActiveSelf());
    EXPECT_FALSE(widget.m_LbUserName->GetNode().IsActiveSelf());

    Identity().SetUser(Provider::Social, {.id = "fb-1"});
    widget.OnClickLogin();
    // The login state changes first and the widget follows, so more frames run before the widget
    // is checked.
    ASSERT_TRUE(RunUntil([] { return MyFacebookUtil::IsLoginFB(); }));
    RunFrames();
    EXPECT_FALSE(widget.m_BtnLogin->IsActiveSelf());
    EXPECT_TRUE(widget.m_LbUserName->GetNode().IsActiveSelf());
}

TEST_F(SignInProviders, TheVendorAlwaysAnswersItsCallback) {
    std::vector<std::optional<LoginData>> heard;
    // Collects what the callback hears. This is kept apart from the task's result, because the two
    // can differ for the same call.
    const auto listen = [&](std::optional<LoginData> record) { heard.push_back(std::move(record)); };

    // A platform without the vendor's sign-in answers none at once.
    EXPECT_FALSE(Await(DoLoginIOS(listen)));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0]);

    // Drops the instance that the call above made while the vendor was not supported, so that the
    // next call starts with a new one.
    MyAppleUtil::getInstance().RemoveFromNode();
    Identity().m_VendorSupported = true;
    Identity().SetUser(Provider::Vendor, {.id = "v-1", .displayName = "", .photoUrl = "http://127.0.0.1/p.png"});
    heard.clear();
    // The task answers with the record of an earlier sign-in, here none, while the new record goes
    // to the callback some frames later.
    EXPECT_FALSE(Await(DoLoginIOS(listen)));  // no vendor sign-in has completed before
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    ASSERT_TRUE(heard[0]);
    const LoginData first = heard[0].value_or(LoginData{});
    EXPECT_EQ(first.GetLoginProvider(), LoginProvider::IOS);
    EXPECT_EQ(first.f_user_id, "v-1");
    // The vendor's record leaves the picture out, even though the user was given a photo address.
    EXPECT_EQ(first.avatar_url, "");
    // Now an earlier record exists, so the task returns it. The empty callback is allowed.
    EXPECT_EQ(Await(DoLoginIOS({})).value_or(LoginData{}).f_user_id, "v-1");

    // The player cancels at the vendor; the federated step fails; the federated step is cancelled.
    Identity().Script(Provider::Vendor, {Cancel});
    // Only two of the three attempts below reach the federated step. The extra Succeed is for the
    // sign-in that the previous call left running, and the three frames let it finish before the
    // loop starts.
    Identity().ScriptFederated({Succeed, Fail, Cancel});
    RunFrames(3);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Cleared each time, or the answer of the attempt before would end the wait at once.
        heard.clear();
        // The result is not checked, as it may still be the record of the earlier sign-in; only
        // the callback tells how this attempt went.
        Await(DoLoginIOS(listen));
        ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
        EXPECT_FALSE(heard[0]) << attempt;
    }
}

// The vendor's older sign-in answers whatever happens, and keeps the user it signed in.
TEST_F(SignInProviders, TheVendorsOlderSignInAlwaysCompletes) {
    // Without vendor support the task must still complete, with a failure, or its caller would
    // wait for ever.
    EXPECT_FALSE(Await(MyAppleUtil::getInstance().DoLoginFB()).success);

    MyAppleUtil::getInstance().RemoveFromNode();
    Identity().m_VendorSupported = true;
    Identity().SetUser(Provider::Vendor, {.id = "v-2", .displayName = "Cai", .email = "cai@example.org"});
    // Makes the new instance and gives it a frame before the first sign-in.
    MyAppleUtil::getInstance();
    RunFrames(1);
    Identity().Script(Provider::Vendor, {Cancel});
    EXPECT_FALSE(Await(MyAppleUtil::getInstance().DoLoginFB()).success);
    const LoginAppleResult result = Await(MyAppleUtil::getInstance().DoLoginFB());
    EXPECT_TRUE(result.success);
    // The result and the kept account are separate records: the result has the placeholder name,
    // while the account has the name, id and address that the service gave.
    EXPECT_EQ(result.userInfo.m_AppleName, "Unknow");
    EXPECT_TRUE(MyAppleUtil::IsLoginApple());
    EXPECT_EQ(MyAppleUtil::getInstance()._AppleAccountInfo._ID, "v-2");
    EXPECT_EQ(MyAppleUtil::getInstance()._AppleAccountInfo._Name, "Cai");
    EXPECT_EQ(MyAppleUtil::getInstance()._AppleAccountInfo._Email, "cai@example.org");
}

// The older vendor path's own copies of the social steps keep their user apart from the social network's.
TEST_F(SignInProviders, TheVendorsOlderPathAsksTheSocialGraphForItsOwnUser) {
    FileHost graph;
    graph.Put("/me", R"({"name": "Bea"})");
    graph.Put("/me/picture", Bitmap(4, 4).EncodePng());
    // Set before anything asks the graph, so that the requests go to the local host and can be
    // counted.
    Identity().m_Settings.socialGraphHost = graph.Url();
    MyAppleUtil& vendor = MyAppleUtil::getInstance();
    std::vector<std::string> heard;
    vendor.OnLoginSuccess = [&](const AppleUserInfo& user) {
        heard.push_back(user.m_AppleID + ":" + user.m_AppleName);
    };
    vendor.OnLoginFail = [&](const std::string& error) { heard.push_back("failed: " + error); };

    // Without the network's session the older sign-in runs, which this platform lacks.
    vendor.DoGetUserInfo();
    // No frame has run since the call, so the failure is reported at once, and the graph has not
    // been asked.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_THAT(heard[0], testing::StartsWith("failed: "));
    EXPECT_TRUE(graph.TakeRequests().empty());

    // Hands results in directly, as if a login had ended. The first stores the id "v-9"; the
    // cancelled one passes its message on and leaves that id in place.
    vendor.OnLoginFBResult({.outcome = Succeed, .userId = "v-9"});
    vendor.OnLoginFBResult({.outcome = Cancel, .message = "closed"});
    EXPECT_EQ(heard.back(), "failed: closed");
    EXPECT_EQ(MyAppleUtil::GetAppleUserInfo().m_AppleID, "v-9");

    // With a social session open, the same call now goes to the graph instead of the older
    // sign-in.
    Identity().SetUser(Provider::Social, {.id = "fb-1"});
    Await(MyFacebookUtil::getInstance().DoLoginFB());
    heard.clear();
    vendor.DoGetUserInfo();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    // The id comes from the vendor's stored user and the name from the graph, so "fb-1" must not
    // appear here.
    EXPECT_EQ(heard[0], "v-9:Bea");
    EXPECT_EQ(MyAppleUtil::GetAppleUserInfo().m_AppleName, "Bea");
    EXPECT_EQ(MyFacebookUtil::GetFBUserInfo().m_FBName, "") << "the social network's user is its own";
    // The picture arrives after the name, so the requests are counted only once its file is there.
    ASSERT_TRUE(RunUntil([] { return MyUtils::GetTextureFromFile("Avatar").has_value(); }));
    EXPECT_EQ(graph.TakeRequests(), (std::vector<std::string>{"GET /me", "GET /me/picture"}));

    // A graph that does not know the user tells the failure callback.
    graph.Put("/me", "");
    heard.clear();
    vendor.DoGetUserInfo();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard[0], testing::StartsWith("failed: "));
}

// The user's name and picture come from the social network's graph once the player has logged in.
TEST_F(SignInProviders, TheSocialNetworkGivesTheUsersNameAndPicture) {
    FileHost graph;
    graph.Put("/me", R"({"name": "Ann"})");
    graph.Put("/me/picture", Bitmap(4, 4).EncodePng());
    Identity().m_Settings.socialGraphHost = graph.Url();
    MyFacebookUtil& social = MyFacebookUtil::getInstance();
    std::vector<std::string> heard;
    social.OnLoginSuccess = [&](const FBUserInfo& user) { heard.push_back(user.m_FBName); };
    social.OnLoginFail = [&](const std::string& error) { heard.push_back("failed: " + error); };
    // This first answer comes from the login itself, so only its arrival is awaited; the second
    // call is the one that brings the graph's name.
    social.DoGetUserInfo();  // not logged in yet, so it logs in
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 1; }));
    social.DoGetUserInfo();
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    EXPECT_EQ(heard[1], "Ann");
    EXPECT_EQ(MyFacebookUtil::GetFBUserInfo().m_FBName, "Ann");
    ASSERT_TRUE(RunUntil([] { return MyUtils::GetTextureFromFile("Avatar").has_value(); }));
    // One request for each path over both calls: the login at the start did not ask the graph.
    EXPECT_EQ(graph.TakeRequests(), (std::vector<std::string>{"GET /me", "GET /me/picture"}));
}

}  // namespace
