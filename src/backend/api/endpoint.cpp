/*
 * Turns an endpoint's description and the values of one call into a hashed upload, a JSON POST or
 * a GET.
 */
#include "backend/api/endpoint.h"

namespace APIService::detail {

void Send(const Endpoint& endpoint, Call call, const AnswerCodec& codec, AnyCallback callback) {
    const Client& client = getInstance();
    std::string address = client.API_ENDPOINT + std::string(endpoint.path) + call.pathSuffix;
    if (endpoint.verb == Endpoint::Verb::Hashed) {
        // SendHashed adds the token to the query and headers itself, so the endpoint's query and
        // tokenHeader settings are not consulted here.
        return SendHashed(address, call.token, std::move(call.body), codec, std::move(callback));
    }
    if (endpoint.query == Endpoint::Query::Form) address += "?" + call.query.Encode();
    HttpHeaders headers;
    if (endpoint.tokenHeader) headers.emplace_back("token", call.token);
    if (endpoint.verb == Endpoint::Verb::Post) {
        return SendBasePost(std::move(address), std::move(call.body), codec, std::move(callback), std::move(headers));
    }
    // The -1 makes SendBaseRequest use REQUEST_TIME_OUT.
    SendBaseRequest(std::move(address), codec, std::move(callback), endpoint.syncTimeOut ? client.UPDATE_TIME_OUT : -1,
                    std::move(headers));
}

}  // namespace APIService::detail
