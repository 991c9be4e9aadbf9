#pragma once

#include <functional>
#include <string>

#include "platform/identity_service.h"

struct HttpResponse;

// What the sign-in wrappers ask of the social network's graph and how they read its answers.
namespace SocialGraph {

// A GET of a path of the graph, with the access token in a header rather than in the address.
void Ask(const std::string& path, const std::string& token, std::function<void(const HttpResponse&)> done);

// The user's display name in the answer to "/me", or why there is none.
struct Me {
    std::string error;
    std::string name;
};
Me ReadMe(const HttpResponse& answer);

// Keeps the picture of an answer as the cached image "Avatar"; an error or no picture keeps nothing.
void KeepAvatar(const HttpResponse& answer);

// What the network said of a shared link, in the debug log.
void LogShare(const IdentityService::ShareAnswer& answer);

}  // namespace SocialGraph
