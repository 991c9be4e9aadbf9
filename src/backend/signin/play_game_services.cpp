#include "backend/signin/play_game_services.h"

#include "engine/core/services.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/simple_log.h"
#include "platform/identity_service.h"

namespace {

IdentityService& GamesIdentity() {
    return Services::Get<IdentityService>();
}

}  // namespace

void PlayGameServices::InitPlayServices() {
    if (!MyUtils::CheckInternet()) return;
    m_Configured = true;
    SimpleLog::Log("Game service ready");
}

void PlayGameServices::SignInWithPlayServices(Action<PlayServiceResult> done) {
    if (!m_Configured) {
        SimpleLog::Log("Game service sign-in failed: the service is not set up");
        return CallIfSet(done, PlayServiceResult{});
    }
    GamesIdentity().SignIn(IdentityService::Provider::GameService, "", {},
                           Bind(this, [this, done](const IdentityService::ProviderAnswer& answer) {
                               if (answer.outcome != SignInOutcome::Succeed) {
                                   SimpleLog::Log("Game service sign-in failed:", answer.message);
                                   return CallIfSet(done, PlayServiceResult{});
                               }
                               m_ServerAuthCode = answer.token;
                               CallIfSet(done, PlayServiceResult{.success = true});
                           }));
}

void PlayGameServices::SignInWithGoogle(Action<LoginGoogleResult> done) {
    GamesIdentity().SignIn(IdentityService::Provider::Account, "", {},
                           [done](const IdentityService::ProviderAnswer& answer) {
                               if (answer.outcome != SignInOutcome::Succeed) {
                                   SimpleLog::Log("Account sign-in failed:", answer.message);
                                   return CallIfSet(done, LoginGoogleResult{});
                               }
                               CallIfSet(done, LoginGoogleResult{.success = true, .googleIdToken = answer.token});
                           });
}

Task<PlayServiceResult> PlayGameServices::LoginPlayServicesAsync() {
    const Completion<PlayServiceResult> done;
    SignInWithPlayServices([done](const PlayServiceResult& result) { done.Complete(result); });
    co_return co_await done.GetTask();
}

Task<LoginGoogleResult> PlayGameServices::LoginGoogleAsync() {
    const Completion<LoginGoogleResult> done;
    SignInWithGoogle([done](const LoginGoogleResult& result) { done.Complete(result); });
    co_return co_await done.GetTask();
}

void PlayGameServices::Update() {
    GamesIdentity().Deliver();
}
