/*
 * Sends authorised requests to the social network's graph and turns the answers into a name, a
 * cached picture or a log line.
 */
#include "backend/signin/social_graph.h"

#include <nlohmann/json.hpp>

#include "engine/core/services.h"
#include "engine/render/bitmap.h"
#include "foundation/util/image_cache.h"
#include "foundation/util/simple_log.h"
#include "platform/http_client.h"
#include "platform/json_file.h"

namespace SocialGraph {

// The path is joined to the host as it stands, so it brings its own leading slash, as "/me" does.
void Ask(const std::string& path, const std::string& token, std::function<void(const HttpResponse&)> done) {
    HttpRequest request{.url = Services::Get<IdentityService>().m_Settings.socialGraphHost + path,
                        .headers = {{"Authorization", "Bearer " + token}}};
    Services::Get<HttpClient>().Send(std::move(request), std::move(done));
}

Me ReadMe(const HttpResponse& answer) {
    if (!answer.IsSuccess()) return {.error = answer.error.empty() ? "No answer" : answer.error};
    const nlohmann::json me = JsonFile::Parse(answer.body);
    // The order matters: contains and the type test guard the indexing, because reading a missing
    // key of a const JSON object is undefined.
    if (!me.is_object() || !me.contains("name") || !me["name"].is_string()) return {.error = "The answer has no name"};
    return {.name = me["name"].get<std::string>()};
}

void KeepAvatar(const HttpResponse& answer) {
    if (!answer.IsSuccess()) return;
    if (const std::optional<Bitmap> picture = Bitmap::Decode(answer.body))
        MyUtils::SaveTextureToFile(*picture, "Avatar");
}

// A success without a post id still gets a line of its own.
void LogShare(const IdentityService::ShareAnswer& answer) {
    if (answer.outcome != SignInOutcome::Succeed) return SimpleLog::Log("ShareLink Error: " + answer.message);
    SimpleLog::Log(answer.postId.empty() ? "ShareLink success!" : answer.postId);
}

}  // namespace SocialGraph
