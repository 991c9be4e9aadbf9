#pragma once

#include <optional>
#include <string>

#include "backend/records/sign_in_record.h"
#include "backend/signin/identity_results.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_object.h"
#include "platform/identity_service.h"

struct HttpResponse;

// The game's side of the platform vendor's sign-in. The vendor answers through a manager that delivers once a frame;
// its credential goes on to the federated sign-in, whose record reaches the caller through the result callback.
class MyAppleUtil : public SingletonObject<MyAppleUtil> {
public:
    using LoginData = ExternalModules::LoginManager::LoginData;
    using LoginCallback = Action<std::optional<LoginData>>;

    static MyAppleUtil& getInstance() { return SingletonObject::getInstance("MyAppleUtil"); }

    void OnStart() override { InitApple(); }
    void Update() override;

    // Starts the vendor's sign-in and gives, at once, the record of the last one that completed. The callback hears
    // this sign-in's record, or none when it was cancelled or failed; on a platform without the vendor's sign-in it
    // hears none at once.
    Task<std::optional<LoginData>> DoLogin(LoginCallback callback);
    // Keeps a finished sign-in's record.
    void GetLoginData(const LoginData& record);

    // The older sign-in, without nonce or federated step: it keeps the vendor's account in _AppleAccountInfo and
    // answers through the callbacks, or the task, whatever the outcome.
    Task<LoginAppleResult> DoLoginFB();
    void DoLoginApple(Action<AppleUserInfo> onSuccess, Action<std::string> onFail);

    // The older path's steps over the social network, as its own wrapper has them, keeping the user under "apple_id"
    // and "apple_name". The network's session is the social wrapper's.
    void OnLoginFBResult(const IdentityService::ProviderAnswer& answer);
    // Signs in with the older sign-in when the network has no session; else asks it for the name and picture.
    void DoGetUserInfo();
    void OnGetUserInfoCallback(const HttpResponse& answer);
    void OnGetAvatarCallback(const HttpResponse& answer);
    void OnInitComplete();
    void OnHideUnity(bool isGameShown);
    void DoShareFBLink(const std::string& url);
    static void OnShareCallback(const IdentityService::ShareAnswer& answer);

    static AppleUserInfo GetAppleUserInfo();
    static void SaveAppleUserInfo(const AppleUserInfo& info);
    static bool IsLoginApple() { return !GetAppleUserInfo().m_AppleID.empty(); }

    Action<AppleUserInfo> OnLoginSuccess;
    Action<std::string> OnLoginFail;
    AppleAccountInfo _AppleAccountInfo;

    // The nonce of the sign-in under way: hashed for the vendor, raw for the federated credential. Never logged.
    std::string _Nonce;
    std::string _RawNonce;
    bool _OnRunning = false;
    std::optional<LoginData> _LoginData;

private:
    void InitApple();

    bool m_HasManager = false;
};
