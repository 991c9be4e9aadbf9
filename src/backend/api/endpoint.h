#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "backend/api/api_service.h"
#include "backend/api/web_form.h"

namespace APIService {

// How one endpoint of the backend is called. The endpoints are listed in endpoint_table.h, and each operation of
// endpoints/ is one call of Call with that row.
struct Endpoint {
    enum class Verb {
        Get,
        Post,
        // A POST whose body the backend checks against its MD5; the token travels in the query and a header.
        Hashed,
    };
    enum class Query {
        None,  // no "?" at all
        Form,  // "?" and the encoded form, which may be empty
    };

    std::string_view path;
    Verb verb = Verb::Get;
    Query query = Query::Form;
    // The caller's token goes in a header of its own, so the stored one is not added.
    bool tokenHeader = false;
    // The configuration sync waits longer.
    bool syncTimeOut = false;
};

// What one request carries besides the endpoint's fixed shape.
struct Call {
    WebForm query;
    std::string body;
    std::string token;       // for a token header and for hashed uploads
    std::string pathSuffix;  // after the path, such as the id of a line-up edit
};

namespace detail {
void Send(const Endpoint& endpoint, Call call, const AnswerCodec& codec, AnyCallback callback);
}  // namespace detail

template <class T>
void Send(const Endpoint& endpoint, Call call, Callback<T> callback) {
    detail::Send(endpoint, std::move(call), CodecOf<T>(), detail::Erase(std::move(callback)));
}

}  // namespace APIService
