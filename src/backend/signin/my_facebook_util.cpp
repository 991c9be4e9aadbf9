#include "backend/signin/my_facebook_util.h"

#include <nlohmann/json.hpp>

#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"
#include "engine/render/bitmap.h"
#include "foundation/util/image_cache.h"
#include "foundation/util/simple_log.h"
#include "platform/http_client.h"
#include "platform/identity_service.h"
#include "platform/json_file.h"

namespace {

constexpr const char* kIdKey = "fb_id";
constexpr const char* kNameKey = "fb_name";

IdentityService& Identity() {
    return Services::Get<IdentityService>();
}

// A request of the network's graph, with the access token in a header rather than in the address.
void AskGraph(const std::string& path, const std::string& token, std::function<void(const HttpResponse&)> done) {
    HttpRequest request{.url = Identity().m_Settings.socialGraphHost + path,
                        .headers = {{"Authorization", "Bearer " + token}}};
    Services::Get<HttpClient>().Send(std::move(request), std::move(done));
}

}  // namespace

void MyFacebookUtil::InitFacebook() {
    if (!m_Initialized) {
        m_Initialized = true;
        SimpleLog::Log("Social network initialised");
    }
    SimpleLog::Log("Social network: app activated");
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
    Identity().SignIn(IdentityService::Provider::Social, "", {"public_profile", "email"},
                      Bind(this, [this](const IdentityService::ProviderAnswer& answer) {
                          if (answer.outcome != SignInOutcome::Succeed) return CallIfSet(OnLoginFail, answer.message);
                          m_AccessToken = answer.token;
                          FBUserInfo user = GetFBUserInfo();
                          user.m_FBID = answer.userId;
                          SaveFBUserInfo(user);
                          OnSignedIn();
                          CallIfSet(OnLoginSuccess, user);
                      }));
}

void MyFacebookUtil::DoGetUserInfo() {
    if (m_AccessToken.empty()) return DoLoginFB(OnLoginSuccess, OnLoginFail);
    AskGraph("/me", m_AccessToken, Bind(this, [this](const HttpResponse& answer) {
                 if (!answer.IsSuccess()) return OnUserInfo(answer.error.empty() ? "No answer" : answer.error, "");
                 const nlohmann::json me = JsonFile::Parse(answer.body);
                 const bool named = me.is_object() && me.contains("name") && me["name"].is_string();
                 OnUserInfo(named ? "" : "The answer has no name", named ? me["name"].get<std::string>() : "");
             }));
}

void MyFacebookUtil::OnUserInfo(const std::string& error, const std::string& name) {
    if (!error.empty()) return CallIfSet(OnLoginFail, error);
    FBUserInfo user = GetFBUserInfo();
    user.m_FBName = name;
    SaveFBUserInfo(user);
    AskGraph("/me/picture?type=large&width=720&height=720", m_AccessToken,
             Bind(this, [this](const HttpResponse& answer) {
                 if (answer.IsSuccess()) OnAvatar(answer.body);
             }));
    OnSignedIn();
    CallIfSet(OnLoginSuccess, user);
}

void MyFacebookUtil::OnAvatar(const std::string& bytes) {
    if (const std::optional<Bitmap> picture = Bitmap::Decode(bytes)) MyUtils::SaveTextureToFile(*picture, "Avatar");
}

void MyFacebookUtil::DoShareFBLink(const std::string& url) {
    Identity().ShareLink(url, [](const IdentityService::ShareAnswer& answer) {
        if (answer.outcome != SignInOutcome::Succeed) return SimpleLog::Log("ShareLink Error: " + answer.message);
        SimpleLog::Log(answer.postId.empty() ? "ShareLink success!" : answer.postId);
    });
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
    Identity().Deliver();
}
