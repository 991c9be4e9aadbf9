#include "backend/signin/my_apple_util.h"

#include "backend/signin/login_manager.h"
#include "backend/signin/my_facebook_util.h"
#include "backend/signin/social_graph.h"
#include "data/config/game_player_prefs.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "foundation/util/simple_log.h"
#include "platform/identity_service.h"

namespace {

IdentityService& AppleIdentity() {
    return Services::Get<IdentityService>();
}

}  // namespace

void MyAppleUtil::InitApple() {
    // The e-mail address and the full name are asked for at each sign-in.
    m_HasManager = AppleIdentity().m_VendorSupported;
}

void MyAppleUtil::Update() {
    if (!m_HasManager) return;
    AppleIdentity().Deliver();
    _OnRunning = true;
}

Task<std::optional<MyAppleUtil::LoginData>> MyAppleUtil::DoLogin(LoginCallback callback) {
    co_await RealSeconds(0.5f);
    if (!m_HasManager) {
        CallIfSet(callback, std::nullopt);
        co_return std::nullopt;
    }
    AppleIdentity().SignIn(IdentityService::Provider::Vendor, _Nonce, {},
                           Bind(this, [this, callback](const IdentityService::ProviderAnswer& answer) {
                               if (answer.outcome != SignInOutcome::Succeed) {
                                   Log::Warning("The vendor's sign-in did not complete: {}", answer.message);
                                   return CallIfSet(callback, std::nullopt);
                               }
                               ExternalModules::LoginManager::PerformFirebaseAuthentication(
                                   {.identityToken = answer.token, .authorizationCode = answer.authorizationCode},
                                   _RawNonce, Bind(this, &MyAppleUtil::GetLoginData), callback);
                           }));
    co_return _LoginData;
}

void MyAppleUtil::GetLoginData(const LoginData& record) {
    _LoginData = LoginData{.ftoken = record.ftoken,
                           .username = record.username,
                           .email = record.email,
                           .f_user_id = record.f_user_id,
                           .login_provider = static_cast<int>(ExternalModules::LoginManager::LoginProvider::IOS)};
}

Task<LoginAppleResult> MyAppleUtil::DoLoginFB() {
    const Completion<LoginAppleResult> done;
    DoLoginApple([done](const AppleUserInfo& user) { done.Complete({true, user, ""}); },
                 [done](const std::string& error) { done.Complete({false, {}, error}); });
    co_return co_await done.GetTask();
}

void MyAppleUtil::DoLoginApple(Action<AppleUserInfo> onSuccess, Action<std::string> onFail) {
    OnLoginSuccess = std::move(onSuccess);
    OnLoginFail = std::move(onFail);
    if (!m_HasManager) return CallIfSet(OnLoginFail, std::string("The vendor's sign-in is not on this platform."));
    AppleIdentity().SignIn(IdentityService::Provider::Vendor, "", {},
                           Bind(this, [this](const IdentityService::ProviderAnswer& answer) {
                               if (answer.outcome != SignInOutcome::Succeed)
                                   return CallIfSet(OnLoginFail, answer.message);
                               _AppleAccountInfo = {._ID = answer.userId,
                                                    ._Name = answer.givenName,
                                                    ._Email = answer.email,
                                                    ._IdentityToken = answer.token,
                                                    ._AuthorizationCode = answer.authorizationCode};
                               const AppleUserInfo user(answer.userId, "");
                               SaveAppleUserInfo(user);
                               CallIfSet(OnLoginSuccess, user);
                           }));
}

void MyAppleUtil::OnLoginFBResult(const IdentityService::ProviderAnswer& answer) {
    if (answer.outcome != SignInOutcome::Succeed) return CallIfSet(OnLoginFail, answer.message);
    AppleUserInfo user = GetAppleUserInfo();
    user.m_AppleID = answer.userId;
    SaveAppleUserInfo(user);
    CallIfSet(OnLoginSuccess, user);
}

void MyAppleUtil::DoGetUserInfo() {
    const std::string& token = MyFacebookUtil::getInstance().AccessToken();
    if (token.empty()) return DoLoginApple(OnLoginSuccess, OnLoginFail);
    SocialGraph::Ask("/me", token, Bind(this, &MyAppleUtil::OnGetUserInfoCallback));
}

void MyAppleUtil::OnGetUserInfoCallback(const HttpResponse& answer) {
    const SocialGraph::Me me = SocialGraph::ReadMe(answer);
    if (!me.error.empty()) return CallIfSet(OnLoginFail, me.error);
    AppleUserInfo user = GetAppleUserInfo();
    user.m_AppleName = me.name;
    SaveAppleUserInfo(user);
    SocialGraph::Ask("/me/picture?type=large&width=720&height=720", MyFacebookUtil::getInstance().AccessToken(),
                     Bind(this, &MyAppleUtil::OnGetAvatarCallback));
    CallIfSet(OnLoginSuccess, user);
}

void MyAppleUtil::OnGetAvatarCallback(const HttpResponse& answer) {
    SocialGraph::KeepAvatar(answer);
}

void MyAppleUtil::OnInitComplete() {
    SimpleLog::Log(fmt::format("Vendor sign-in initialised: {}", m_HasManager));
    SimpleLog::Log("Vendor sign-in: app activated");
}

void MyAppleUtil::OnHideUnity(bool isGameShown) {
    SimpleLog::Log(fmt::format("Vendor sign-in: the game is {}", isGameShown ? "shown" : "hidden"));
}

void MyAppleUtil::DoShareFBLink(const std::string& url) {
    AppleIdentity().ShareLink(url, &MyAppleUtil::OnShareCallback);
}

void MyAppleUtil::OnShareCallback(const IdentityService::ShareAnswer& answer) {
    SocialGraph::LogShare(answer);
}

AppleUserInfo MyAppleUtil::GetAppleUserInfo() {
    AppleUserInfo user;
    user.m_AppleID = GamePlayerPrefs::GetString("apple_id");
    user.m_AppleName = GamePlayerPrefs::GetString("apple_name");
    return user;
}

void MyAppleUtil::SaveAppleUserInfo(const AppleUserInfo& info) {
    GamePlayerPrefs::SetString("apple_id", info.m_AppleID);
    GamePlayerPrefs::SetString("apple_name", info.m_AppleName);
}
