#pragma once

#include <optional>

#include "backend/records/sign_in_record.h"
#include "engine/scene/component.h"

class UiButton;

// The first-run choice: play at once as a guest, or sign in with a provider. A sign-in comes back through the
// splash, which then loads the account from the backend.
class SceneLogin : public Component {
public:
    using LoginData = ExternalModules::LoginManager::LoginData;

    void ClickPlayNow();
    void ClickLogin();
    // The vendor's sign-in hands its record over here.
    void SynchronizeWithFireBase(std::optional<LoginData> record);
    void GoToFlashScreen();

    Ref<UiButton> btnLogin, btnPlayNow;

private:
    Routine ClickLoginTask();
    Routine SignInWithServer(LoginData record, bool nameIfNew);
};
