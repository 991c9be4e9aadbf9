/*
 * Reads what every route needs out of a call and builds the plain answers. Caller turns a call's
 * token into an account through the store, ObjectBody turns its text into a JSON object, and both
 * give nothing where the call does not qualify, so a route must test them before it goes on.
 */
#include "engine/reflect/json.h"
#include "local_backend/backend_call.h"
#include "local_backend/backend_store.h"
#include "platform/crypto.h"

// A missing parameter and an empty one look the same to the caller.
std::string BackendCall::Query(std::string_view name) const {
    const auto value = query.find(name);
    return value == query.end() ? std::string() : value->second;
}

namespace BackendReply {

BackendAnswer Done() {
    return Done(BaseResponse());
}

BackendAnswer Refused(int errorCode) {
    BaseResponse answer;
    answer.error_code = errorCode;
    return WriteAnswer(answer);
}

std::optional<DBPlayer> Caller(BackendContext& context, const BackendCall& call) {
    const std::string inQuery = call.Query("token");
    // Tokens in both places must agree, or the call has no caller.
    if (!call.headerToken.empty() && !inQuery.empty() && call.headerToken != inQuery) return std::nullopt;
    return context.store.AccountOfToken(call.Token());
}

bool HashMatches(const BackendCall& call) {
    std::string hash = call.hash;
    for (char& letter : hash) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return hash == Crypto::Hex(Crypto::Md5(call.body));
}

std::optional<Json> ObjectBody(const BackendCall& call) {
    std::optional<Json> json = Json::TryParse(call.body);
    if (json && !json->IsObject()) return std::nullopt;
    return json;
}

}  // namespace BackendReply
