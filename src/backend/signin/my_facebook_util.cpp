#include "backend/signin/my_facebook_util.h"

#include "backend/signin/social_graph.h"
#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"
#include "foundation/util/simple_log.h"
#include "platform/http_client.h"
#include "platform/identity_service.h"

namespace {

constexpr const char* kIdKey = "fb_id";
constexpr const char* kNameKey = "fb_name";

IdentityService& FacebookIdentity() {
    return Services::Get<IdentityService>();
}

}  // namespace

void MyFacebookUtil::InitFacebook() {
    if (m_Initialized) return SimpleLog::Log("Social network: app activated");
    m_Initialized = true;
    OnInitComplete();
}

void MyFacebookUtil::OnInitComplete() {
    SimpleLog::Log(fmt::format("Social network initialised: {}", m_Initialized));
    SimpleLog::Log("Social network: app activated");
}

void MyFacebookUtil::OnHideUnity(bool isGameShown) {
    SimpleLog::Log(fmt::format("Social network: the game is {}", isGameShown ? "shown" : "hidden"));
}

Task<LoginFBResult> MyFacebookUtil::DoLoginFB() {
    const Completion<LoginFBResult> done;
    DoLoginFB([done](const FBUserInfo& user) { done.Complete({true, user, ""}); },
              [done](const std::string& error) { done.Complete({false, std::nullopt, error}); });
    co_return co_await done.GetTask();
}

void MyFacebookUtil::DoLoginFB(Action<FBUserInfo> onSuccess, Action<std::string> onFail) {
    OnLoginSuccess = std::move(onSuccess);
    OnLoginFail = std::move(onFail);
    FacebookIdentity().SignIn(IdentityService::Provider::Social, "", {"public_profile", "email"},
                              Bind(this, &MyFacebookUtil::OnLoginFBResult));
}

void MyFacebookUtil::OnLoginFBResult(const IdentityService::ProviderAnswer& answer) {
    if (answer.outcome != SignInOutcome::Succeed) return CallIfSet(OnLoginFail, answer.message);
    m_AccessToken = answer.token;
    FBUserInfo user = GetFBUserInfo();
    user.m_FBID = answer.userId;
    SaveFBUserInfo(user);
    OnSignedIn();
    CallIfSet(OnLoginSuccess, user);
}

void MyFacebookUtil::DoGetUserInfo() {
    if (m_AccessToken.empty()) return DoLoginFB(OnLoginSuccess, OnLoginFail);
    SocialGraph::Ask("/me", m_AccessToken, Bind(this, &MyFacebookUtil::OnGetUserInfoCallback));
}

void MyFacebookUtil::OnGetUserInfoCallback(const HttpResponse& answer) {
    const SocialGraph::Me me = SocialGraph::ReadMe(answer);
    if (!me.error.empty()) return CallIfSet(OnLoginFail, me.error);
    FBUserInfo user = GetFBUserInfo();
    user.m_FBName = me.name;
    SaveFBUserInfo(user);
    SocialGraph::Ask("/me/picture?type=large&width=720&height=720", m_AccessToken,
                     Bind(this, &MyFacebookUtil::OnGetAvatarCallback));
    OnSignedIn();
    CallIfSet(OnLoginSuccess, user);
}

void MyFacebookUtil::OnGetAvatarCallback(const HttpResponse& answer) {
    SocialGraph::KeepAvatar(answer);
}

void MyFacebookUtil::DoShareFBLink(const std::string& url) {
    FacebookIdentity().ShareLink(url, &MyFacebookUtil::OnShareCallback);
}

void MyFacebookUtil::OnShareCallback(const IdentityService::ShareAnswer& answer) {
    SocialGraph::LogShare(answer);
}

FBUserInfo MyFacebookUtil::GetFBUserInfo() {
    FBUserInfo user;
    user.m_FBID = GamePlayerPrefs::GetString(kIdKey);
    user.m_FBName = GamePlayerPrefs::GetString(kNameKey);
    return user;
}

void MyFacebookUtil::SaveFBUserInfo(const FBUserInfo& info) {
    GamePlayerPrefs::SetString(kIdKey, info.m_FBID);
    GamePlayerPrefs::SetString(kNameKey, info.m_FBName);
}

void MyFacebookUtil::Update() {
    FacebookIdentity().Deliver();
}
