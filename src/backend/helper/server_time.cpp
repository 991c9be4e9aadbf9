#include "backend/helper/account.h"
#include "foundation/time/my_time_manager.h"

// The game's clock asks the server for its time through the backend, which registers the request before main.
namespace {

void RequestServerTime(Action<bool, const std::string&> answer) {
    APIHelper::RequestDate([answer](bool ok, int, Shared<RequestServerTimeResponse> response) {
        answer(ok, ok ? response->data->timestamp : std::string());
    });
}

[[maybe_unused]] const bool kServerTime = (MyTimeManager::SetServerRequest(&RequestServerTime), true);

}  // namespace
