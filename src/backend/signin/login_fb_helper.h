#pragma once

#include "backend/signin/identity_results.h"
#include "engine/core/callback.h"

// Logs in to the social network for a screen that only needs to know whether it worked.
class LoginFBHelper {
public:
    // The callback hears whether the login succeeded, once it has answered.
    void LoginFacebook(Action<bool> callback);

    Action<bool> LoginFacebookComplete;
};
