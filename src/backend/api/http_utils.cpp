/*
 * Fetches a URL through the shared HttpClient and splits the outcome into two callbacks.
 */
#include "backend/api/http_utils.h"

#include "engine/core/services.h"
#include "platform/http_client.h"

namespace HttpUtils {

void GetText(const std::string& url, Action<std::string> action, Action<> onFailed) {
    Services::Get<HttpClient>().Send(
        {.url = url}, [action = std::move(action), onFailed = std::move(onFailed)](const HttpResponse& response) {
            // Other success codes, such as 204, count as failures too.
            if (response.status == 200) return CallIfSet(action, response.body);
            CallIfSet(onFailed);
        });
}

}  // namespace HttpUtils
