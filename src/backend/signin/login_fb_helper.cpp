#include "backend/signin/login_fb_helper.h"

#include "backend/signin/my_facebook_util.h"

void LoginFBHelper::LoginFacebook(Action<bool> callback) {
    LoginFacebookComplete = std::move(callback);
    // The answer goes to a copy, so that it may come after this helper is gone.
    MyFacebookUtil::getInstance().DoLoginFB(
        [done = LoginFacebookComplete](const FBUserInfo&) { CallIfSet(done, true); },
        [done = LoginFacebookComplete](const std::string&) { CallIfSet(done, false); });
}
