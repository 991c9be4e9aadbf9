#pragma once

#include <string>

#include "backend/signin/identity_results.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_object.h"
#include "platform/identity_service.h"

struct HttpResponse;

// The game's side of the social network's sign-in: turns its callbacks into a task with a plain result, and keeps
// the user's id and name in the preferences.
class MyFacebookUtil : public SingletonObject<MyFacebookUtil> {
public:
    static MyFacebookUtil& getInstance() { return SingletonObject::getInstance("MyFacebookUtil"); }

    void InitFacebook();
    void OnInitComplete();
    void OnHideUnity(bool isGameShown);
    Task<LoginFBResult> DoLoginFB();
    // Replaces both callbacks, whoever set them.
    void DoLoginFB(Action<FBUserInfo> onSuccess, Action<std::string> onFail);
    // Keeps the user's id of a successful login and tells the success callback, or tells the failure callback why.
    void OnLoginFBResult(const IdentityService::ProviderAnswer& answer);
    // Asks the network for the user's name and picture; logs in first when needed.
    void DoGetUserInfo();
    void OnGetUserInfoCallback(const HttpResponse& answer);
    void OnGetAvatarCallback(const HttpResponse& answer);
    // Posts the link, with no title or description; the outcome goes to the debug log.
    void DoShareFBLink(const std::string& url);
    static void OnShareCallback(const IdentityService::ShareAnswer& answer);
    // Of the last login; never logged.
    const std::string& AccessToken() const { return m_AccessToken; }

    static FBUserInfo GetFBUserInfo();
    static void SaveFBUserInfo(const FBUserInfo& info);
    static bool IsLoginFB() { return !GetFBUserInfo().m_FBID.empty(); }

    void Update() override;

    Action<FBUserInfo> OnLoginSuccess;
    Action<std::string> OnLoginFail;
    // Raised after every successful sign-in or name look-up, once the preferences hold the user; unlike the two
    // actions above, whoever listens keeps listening.
    Event<> OnSignedIn;

private:
    bool m_Initialized = false;
    std::string m_AccessToken;
};
