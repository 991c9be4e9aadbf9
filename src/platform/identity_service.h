#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// How a stand-in sign-in answers. Tests script it; left alone, every sign-in succeeds.
enum class SignInOutcome { Succeed, Cancel, Fail };

// The identity services of a phone: Services::Get<IdentityService>(). The providers (a social network, the platform
// vendor's sign-in, the platform's game service with its account sign-in) and the federated authentication service
// that turns any of their credentials into one user. The stand-in reaches no host: each provider answers on a later
// frame as scripted, and the federated service accepts exactly the credentials that the providers handed out, for
// the user that the test set (by default one per installation and provider).
class IdentityService {
public:
    enum class Provider { Social, Vendor, GameService, Account };

    // Where the real services would be reached; empty, and unused by the stand-in.
    struct Settings {
        std::string socialAppId;
        std::string socialGraphHost;
        std::string vendorServiceId;
        std::string gameServiceClientId;
        std::string federatedApiKey;
    };

    struct User {
        std::string id;
        std::string displayName;
        std::string email;
        std::string photoUrl;
    };

    // What a provider hands over: for the vendor, its identity token and authorisation code; for the others, a token.
    struct ProviderAnswer {
        SignInOutcome outcome = SignInOutcome::Fail;
        std::string token;
        std::string authorizationCode;
        std::string userId;
        // The vendor's only, and only what the player let it share.
        std::string email;
        std::string givenName;
        std::string message;  // why it did not succeed
    };
    using ProviderCallback = std::function<void(const ProviderAnswer&)>;

    // What the federated service makes of a credential.
    struct Credential {
        Provider provider = Provider::Social;
        std::string token;
        std::string rawNonce;  // the vendor's only
        std::string authorizationCode;
    };
    struct FederatedAnswer {
        bool isCanceled = false;
        bool isFaulted = false;
        std::optional<User> user;
    };

    IdentityService();
    virtual ~IdentityService() = default;

    // Sets the outcomes of a provider's next sign-ins, one a sign-in; later ones succeed.
    void Script(Provider provider, std::vector<SignInOutcome> outcomes);
    void ScriptFederated(std::vector<SignInOutcome> outcomes);
    // The user that the provider's sign-ins give from now on.
    void SetUser(Provider provider, User user);
    // This build has no vendor sign-in, as on the phones it stands in for.
    bool m_VendorSupported = false;
    Settings m_Settings;

    // The providers' sign-ins. The vendor's takes the SHA-256 form of the nonce that its credential must later carry
    // in raw form; the social network's takes the permissions to read, such as "public_profile". The answer comes from
    // a later Deliver, never from inside the call.
    virtual void SignIn(Provider provider, std::string hashedNonce, std::vector<std::string> permissions,
                        ProviderCallback done);
    // What the provider's latest successful sign-in let the game read; the stand-in grants all that was asked.
    std::vector<std::string> GrantedPermissions(Provider provider) const;
    // Posts a link to the social network, which answers like a social sign-in: as scripted, on a later frame.
    struct ShareAnswer {
        SignInOutcome outcome = SignInOutcome::Fail;
        std::string postId;
        std::string message;
    };
    void ShareLink(std::string url, std::function<void(const ShareAnswer&)> done);
    // Runs the answers that are due. The wrappers call it every frame.
    void Deliver();

    // These may be called from any thread; the real service answers on a thread of its own.
    virtual FederatedAnswer SignInWithCredential(const Credential& credential);
    std::optional<User> CurrentUser() const;
    // Never written to a log.
    std::string IdToken(const User& user) const;
    void SignOut();

private:
    struct Issued {
        Provider provider;
        std::string token;
        std::string hashedNonce;
        std::vector<std::string> permissions;
        User user;
    };

    SignInOutcome Next(std::deque<SignInOutcome>& script);

    const std::string m_TokenKey;
    mutable std::mutex m_Lock;
    std::deque<SignInOutcome> m_Scripts[4];
    std::deque<SignInOutcome> m_FederatedScript;
    std::optional<User> m_Users[4];
    std::vector<Issued> m_Issued;
    std::optional<User> m_Current;
    std::vector<std::function<void()>> m_Due;
};
