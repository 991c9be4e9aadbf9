#pragma once

#include "backend/records/sign_in_record.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiButton;

// Lets the player choose how to sign in, offering the providers that this platform and the configuration allow.
// The social network is always offered.
class PopupLoginSelect : public SingletonPopup<PopupLoginSelect> {
public:
    using LoginProvider = ExternalModules::LoginManager::LoginProvider;
    static constexpr const char* kPath = "Prefabs/UI/Home/PopupLoginSelect";
    static PopupLoginSelect& getInstance() { return SingletonPopup::getInstance(kPath, "PopupLoginSelect"); }

    using SingletonPopup::Show;
    void Show(Action<LoginProvider> callback);
    // None when the popup was closed.
    Task<LoginProvider> ShowAsync();

    void ClickFB() { Choose(LoginProvider::Facebook); }
    void ClickIOSLogin() { Choose(LoginProvider::IOS); }
    void ClickPlayGameServices() { Choose(LoginProvider::PlayGameService); }
    void ClickGoogle() { Choose(LoginProvider::Google); }
    void ClickClose() { Choose(LoginProvider::None); }

    Ref<UiButton> btnLoginGoogle, btnPlayService, btnIOS;
    Action<LoginProvider> ClickLogin;

private:
    void Choose(LoginProvider provider);
};
