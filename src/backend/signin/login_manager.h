#pragma once

#include <optional>
#include <string>

#include "backend/records/sign_in_record.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "platform/identity_service.h"

// Signing the player in: choose a provider, sign in with it and with the federated service behind it, then with the
// backend, settling the conflict when the identity already has an account with progress of its own. The provider
// steps give none when cancelled or failed, and say why in the debug log only; no token is ever logged.
namespace ExternalModules::LoginManager {

// How a sign-in with the backend went. With need_reload the local data was dropped, and the game restarts at the
// splash to load the account from the backend.
struct LoginFirebaseResult {
    bool success = false;
    int error_code = 0;
    bool need_reload = false;
};

struct SdkLoginResult {
    bool isCanceled = false;
    bool isFaulted = false;
    std::optional<IdentityService::User> firebaseUser;
};

// What the vendor hands over, read as text.
struct VendorCredential {
    std::string identityToken;
    std::string authorizationCode;
};

// None when the choice was closed.
Task<LoginProvider> ShowLoginSelect();
Task<std::optional<LoginData>> DoLoginFacebook();
Task<std::optional<LoginData>> DoLoginGoogle();
Task<std::optional<LoginData>> DoLoginPlayServices();
// Facebook, Google or Play Services by the choice; none for any other provider, which has its own step.
Task<std::optional<LoginData>> DoLoginWith(LoginProvider provider);
// The vendor's sign-in answers through the callback; the task gives the record of the last one that completed.
Task<std::optional<LoginData>> DoLoginIOS(Action<std::optional<LoginData>> callback);
Task<SdkLoginResult> DoLoginTask(IdentityService::Credential credential);
// The second half of the vendor's sign-in. The result callback hears the record, or none when the federated sign-in
// was cancelled or failed, so that a flow waiting on it always goes on.
Task<std::optional<LoginData>> PerformFirebaseAuthentication(VendorCredential credential, std::string rawNonce,
                                                             Action<LoginData> keepRecord,
                                                             Action<std::optional<LoginData>> result);
Task<std::optional<LoginData>> HandleSignInWithUser(SdkLoginResult signIn);

// The backend's sign-in from the account screens. When the identity already has an account with progress of its
// own, a device at level 1 takes that account; another asks the player which progress to keep. Shows the loading
// box and leaves it to the caller to hide.
Task<LoginFirebaseResult> LoginToServer(LoginData record);
// The first sign-in, from the login scene: it always takes the backend's account.
Task<LoginFirebaseResult> LoginToServerFirst(LoginData record);

// For an identity that the backend holds no account for: this device's account takes on its id, name, e-mail and
// picture (a name from the address, or one of the game's own, when it brings none), which are stored and queued for
// upload.
void LinkLocalAccount(LoginData record);

}  // namespace ExternalModules::LoginManager
