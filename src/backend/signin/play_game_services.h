#pragma once

#include <string>

#include "backend/signin/identity_results.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_object.h"

// The game's side of the platform's game service and of the account sign-in that goes through it.
class PlayGameServices : public SingletonObject<PlayGameServices> {
public:
    static PlayGameServices& getInstance() { return SingletonObject::getInstance("PlayGameServices"); }

    void Init() { InitPlayServices(); }
    // Sets the client up, asking for the e-mail address, a server code and an ID token; only while online.
    void InitPlayServices();
    bool IsConfigured() const { return m_Configured; }

    Task<PlayServiceResult> LoginPlayServicesAsync();
    void SignInWithPlayServices(Action<PlayServiceResult> done);
    Task<LoginGoogleResult> LoginGoogleAsync();
    void SignInWithGoogle(Action<LoginGoogleResult> done);
    // The code that the federated service trades for the player; empty before a sign-in. Never logged.
    const std::string& GetServerAuthCode() const { return m_ServerAuthCode; }

    void Update() override;

private:
    bool m_Configured = false;
    std::string m_ServerAuthCode;
};
