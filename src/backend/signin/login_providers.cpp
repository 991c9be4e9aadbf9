// The provider half of signing in: from a provider's credential to a record that the backend takes.

#include "backend/signin/login_manager.h"
#include "backend/signin/my_apple_util.h"
#include "backend/signin/my_facebook_util.h"
#include "backend/signin/play_game_services.h"
#include "backend/signin/popup_login_select.h"
#include "backend/signin/raw_nonce.h"
#include "engine/core/services.h"
#include "foundation/util/simple_log.h"

namespace ExternalModules::LoginManager {
namespace {

using Provider = IdentityService::Provider;

IdentityService& Identity() {
    return Services::Get<IdentityService>();
}

LoginData BuildRecord(const IdentityService::User& user, LoginProvider provider) {
    return {.ftoken = Identity().IdToken(user),
            .username = user.displayName,
            .avatar_url = user.photoUrl,
            .email = user.email,
            .f_user_id = user.id,
            .login_provider = static_cast<int>(provider)};
}

// The record of a finished federated sign-in, or none with its reason in the debug log.
std::optional<LoginData> Finish(const SdkLoginResult& signIn, LoginProvider provider) {
    if (signIn.isCanceled || signIn.isFaulted || !signIn.firebaseUser) {
        SimpleLog::Log("Sign-in", EnumName(provider), signIn.isCanceled ? "cancelled" : "failed");
        return std::nullopt;
    }
    SimpleLog::Log("Signed in as", signIn.firebaseUser->displayName, signIn.firebaseUser->id);
    return BuildRecord(*signIn.firebaseUser, provider);
}

}  // namespace

Task<LoginProvider> ShowLoginSelect() {
    co_return co_await PopupLoginSelect::getInstance().ShowAsync();
}

Task<SdkLoginResult> DoLoginTask(IdentityService::Credential credential) {
    const IdentityService::FederatedAnswer answer = Identity().SignInWithCredential(credential);
    co_await NextFrame();  // as the service's own thread would, it answers later
    co_return SdkLoginResult{answer.isCanceled, answer.isFaulted, answer.user};
}

Task<std::optional<LoginData>> DoLoginFacebook() {
    MyFacebookUtil& social = MyFacebookUtil::getInstance();
    const LoginFBResult login = co_await social.DoLoginFB();
    if (!login.success) {
        SimpleLog::Log("Social sign-in not successful:", login.error_msg);
        co_return std::nullopt;
    }
    co_return Finish(co_await DoLoginTask({.provider = Provider::Social, .token = social.AccessToken()}),
                     LoginProvider::Facebook);
}

Task<std::optional<LoginData>> DoLoginGoogle() {
    const LoginGoogleResult login = co_await PlayGameServices::getInstance().LoginGoogleAsync();
    if (!login.success) {
        SimpleLog::Log("Account sign-in not successful");
        co_return std::nullopt;
    }
    co_return Finish(co_await DoLoginTask({.provider = Provider::Account, .token = login.googleIdToken}),
                     LoginProvider::Google);
}

Task<std::optional<LoginData>> DoLoginPlayServices() {
    PlayGameServices& games = PlayGameServices::getInstance();
    const PlayServiceResult login = co_await games.LoginPlayServicesAsync();
    if (!login.success) {
        SimpleLog::Log("Game service sign-in not successful");
        co_return std::nullopt;
    }
    co_return Finish(co_await DoLoginTask({.provider = Provider::GameService, .token = games.GetServerAuthCode()}),
                     LoginProvider::PlayGameService);
}

Task<std::optional<LoginData>> DoLoginWith(LoginProvider provider) {
    switch (provider) {
        case LoginProvider::Facebook:
            co_return co_await DoLoginFacebook();
        case LoginProvider::PlayGameService:
            co_return co_await DoLoginPlayServices();
        case LoginProvider::Google:
            co_return co_await DoLoginGoogle();
        default:
            co_return std::nullopt;
    }
}

Task<std::optional<LoginData>> DoLoginIOS(Action<std::optional<LoginData>> callback) {
    MyAppleUtil& vendor = MyAppleUtil::getInstance();
    vendor._RawNonce = RawNonce::GenerateRandomString(32);
    vendor._Nonce = RawNonce::GenerateSHA256NonceFromRawNonce(vendor._RawNonce);
    co_return co_await vendor.DoLogin(std::move(callback));
}

Task<std::optional<LoginData>> PerformFirebaseAuthentication(VendorCredential credential, std::string rawNonce,
                                                             Action<LoginData> keepRecord,
                                                             Action<std::optional<LoginData>> result) {
    const SdkLoginResult signIn = co_await DoLoginTask({.provider = Provider::Vendor,
                                                        .token = credential.identityToken,
                                                        .rawNonce = std::move(rawNonce),
                                                        .authorizationCode = credential.authorizationCode});
    if (signIn.isCanceled || signIn.isFaulted || !signIn.firebaseUser) {
        SimpleLog::Log("Vendor sign-in", signIn.isCanceled ? "cancelled" : "failed");
        CallIfSet(result, std::nullopt);
        co_return std::nullopt;
    }
    IdentityService::User user = *signIn.firebaseUser;
    if (user.displayName.empty()) {
        if (const auto current = Identity().CurrentUser()) user.displayName = current->displayName;
    }
    user.photoUrl.clear();
    const LoginData record = BuildRecord(user, LoginProvider::IOS);
    CallIfSet(keepRecord, record);
    CallIfSet(result, std::optional(record));
    co_return record;
}

Task<std::optional<LoginData>> HandleSignInWithUser(SdkLoginResult signIn) {
    std::optional<LoginData> record = Finish(signIn, LoginProvider::None);
    if (record) record->avatar_url.clear();
    co_return record;
}

}  // namespace ExternalModules::LoginManager
