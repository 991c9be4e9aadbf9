/*
 * Plays the sign-in providers and the federated service from scripted outcomes. SignIn takes the
 * provider's next outcome, records what it hands out in m_Issued and queues the answer in m_Due,
 * which Deliver later runs. SignInWithCredential answers at once, matching the credential against
 * m_Issued and making its user the current one. m_Lock guards the scripts, users, records and
 * queue, and is not held while callbacks run.
 */
#include "platform/identity_service.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/services.h"
#include "platform/crypto.h"
#include "platform/device.h"

namespace {

// Indexed by the Provider value, so the order must follow the enum: GameService is 2 and gives
// "games".
constexpr const char* kProviderNames[] = {"social", "vendor", "games", "account"};

std::string RandomToken() {
    return Crypto::Hex(Crypto::RandomBytes(16));
}

}  // namespace

// The key is drawn anew for each instance, so an IdToken holds only within the instance that made
// it.
IdentityService::IdentityService() : m_TokenKey(Crypto::RandomBytes(16)) {}

void IdentityService::Script(Provider provider, std::vector<SignInOutcome> outcomes) {
    // The new outcomes replace any still waiting from an earlier script.
    const std::scoped_lock lock(m_Lock);
    m_Scripts[static_cast<int>(provider)].assign(outcomes.begin(), outcomes.end());
}

void IdentityService::ScriptFederated(std::vector<SignInOutcome> outcomes) {
    const std::scoped_lock lock(m_Lock);
    m_FederatedScript.assign(outcomes.begin(), outcomes.end());
}

void IdentityService::SetUser(Provider provider, User user) {
    const std::scoped_lock lock(m_Lock);
    m_Users[static_cast<int>(provider)] = std::move(user);
}

SignInOutcome IdentityService::Next(std::deque<SignInOutcome>& script) {
    // Callers already hold m_Lock, which cannot be taken twice. After a script of Cancel and Fail,
    // the third call finds it empty and succeeds.
    if (script.empty()) return SignInOutcome::Succeed;
    const SignInOutcome next = script.front();
    script.pop_front();
    return next;
}

void IdentityService::SignIn(Provider provider, std::string hashedNonce, std::vector<std::string> permissions,
                             ProviderCallback done) {
    const int index = static_cast<int>(provider);
    const std::string installation = Services::Get<Device>().UniqueId();
    const std::scoped_lock lock(m_Lock);
    ProviderAnswer answer{.outcome = Next(m_Scripts[index])};
    if (answer.outcome == SignInOutcome::Succeed) {
        // Without a set user, the id is the provider's name and the first 12 characters of the
        // installation's id, so it stays the same from one sign-in to the next.
        const User user = m_Users[index].value_or(User{
            .id = fmt::format("{}-{}", kProviderNames[index], installation.substr(0, 12)), .displayName = "Player"});
        answer.token = RandomToken();
        answer.userId = user.id;
        if (provider == Provider::Vendor) {
            answer.authorizationCode = RandomToken();
            answer.email = user.email;
            answer.givenName = user.displayName;
        }
        // Keeps a copy of the user, so a later SetUser does not change whom this token stands for.
        m_Issued.push_back({provider, answer.token, std::move(hashedNonce), std::move(permissions), user});
    } else {
        answer.message = answer.outcome == SignInOutcome::Cancel ? "The player closed the sign-in."
                                                                 : "The sign-in service cannot be reached.";
    }
    // The answer is copied into the queue, and done must be callable, since Deliver calls it
    // without a check.
    m_Due.push_back([done = std::move(done), answer] { done(answer); });
}

std::vector<std::string> IdentityService::GrantedPermissions(Provider provider) const {
    const std::scoped_lock lock(m_Lock);
    // Searches from the newest record back. Canceled and failed sign-ins leave no record, so the
    // permissions of the last success still count.
    const auto latest = std::ranges::find(m_Issued.rbegin(), m_Issued.rend(), provider, &Issued::provider);
    return latest == m_Issued.rend() ? std::vector<std::string>() : latest->permissions;
}

void IdentityService::ShareLink(std::string /*url*/, std::function<void(const ShareAnswer&)> done) {
    const std::scoped_lock lock(m_Lock);
    // Shares draw on the same script as social sign-ins: with Succeed then Cancel, a sign-in
    // succeeds and the share after it is canceled.
    ShareAnswer answer{.outcome = Next(m_Scripts[static_cast<int>(Provider::Social)])};
    if (answer.outcome == SignInOutcome::Succeed) {
        answer.postId = RandomToken();
    } else {
        answer.message = answer.outcome == SignInOutcome::Cancel ? "The player closed the post." : "The post failed.";
    }
    m_Due.push_back([done = std::move(done), answer] { done(answer); });
}

void IdentityService::Deliver() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(m_Lock);
        // Taking the queue out first lets a callback call SignIn without a deadlock; its answer
        // then waits for the next Deliver.
        due.swap(m_Due);
    }
    for (const auto& answer : due) answer();
}

IdentityService::FederatedAnswer IdentityService::SignInWithCredential(const Credential& credential) {
    const std::scoped_lock lock(m_Lock);
    // The outcome is used up before the credential is looked at, so a credential that matches
    // nothing still costs one.
    switch (Next(m_FederatedScript)) {
        case SignInOutcome::Cancel:
            return {.isCanceled = true};
        case SignInOutcome::Fail:
            return {.isFaulted = true};
        case SignInOutcome::Succeed:
            break;
    }
    // Only what a provider handed out is taken, and the vendor's only with the nonce that it was given in hashed form.
    const auto issued = std::ranges::find_if(m_Issued, [&](const Issued& given) {
        return given.provider == credential.provider && given.token == credential.token &&
               (given.provider != Provider::Vendor ||
                given.hashedNonce == Crypto::Hex(Crypto::Sha256(credential.rawNonce)));
    });
    // A fault leaves the user signed in before as the current one.
    if (issued == m_Issued.end()) return {.isFaulted = true};
    m_Current = issued->user;
    return {.user = issued->user};
}

std::optional<IdentityService::User> IdentityService::CurrentUser() const {
    const std::scoped_lock lock(m_Lock);
    return m_Current;
}

std::string IdentityService::IdToken(const User& user) const {
    // The same user gets the same token each time. No lock is needed, as the key is const.
    return Crypto::Hex(Crypto::Sha256(m_TokenKey + user.id));
}

void IdentityService::SignOut() {
    const std::scoped_lock lock(m_Lock);
    // The issued records stay, so a credential handed out earlier can sign its user in again.
    m_Current.reset();
}
