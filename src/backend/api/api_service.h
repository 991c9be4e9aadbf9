#pragma once

#include <memory>
#include <string>
#include <utility>

#include "backend/records/answer_codec.h"
#include "engine/core/callback.h"
#include "engine/reflect/enum.h"
#include "platform/http_client.h"

// Every exchange with the game server. A request goes out at once and never holds up a frame; its answer is read on a
// worker, and the callback gets (success, error code, answer) on the main thread, exactly once: (false, -1, none) when
// no usable answer came. Nothing is retried here. The endpoints are in backend/api/endpoints/.
namespace APIService {

GV_ENUM(ServerMode, Dev, Staging, Live);

template <class T>
using Callback = Action<bool, int, Shared<T>>;

// Where the time of a request is reported.
class APILogger {
public:
    virtual ~APILogger() = default;
    virtual void LogTime(const std::string& path, float time) = 0;
};
// Writes the time to the debug log and passes it to the game's log.
class TKAPILogger final : public APILogger {
public:
    void LogTime(const std::string& path, float time) override;
};

// The long-lived client. Its addresses come from the build's settings, which leave them empty unless configured;
// start-up points it at the server that it chose.
struct Client {
    Client();

    ServerMode m_ServerMode = ServerMode::Live;
    // Scheme and host, with no "/" at the end: every request's address starts with it.
    std::string API_ENDPOINT;
    // The asset host, for the picture loaders.
    std::string ASSETS_ENDPOINT;
    // In seconds: every request's but the configuration sync's, and the sync's.
    int REQUEST_TIME_OUT = 5;
    int UPDATE_TIME_OUT = 5;
    std::unique_ptr<APILogger> logger;
};
Client& getInstance();

namespace detail {
using AnyCallback = Action<bool, int, std::shared_ptr<BaseResponse>>;

template <class T>
AnyCallback Erase(Callback<T> callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](bool success, int errorCode, std::shared_ptr<BaseResponse> answer) {
        callback(success, errorCode, Shared<T>(std::static_pointer_cast<T>(std::move(answer))));
    };
}

void SendBaseRequest(std::string url, const AnswerCodec& codec, AnyCallback callback, int timeout,
                     HttpHeaders customHeader);
void SendBasePost(std::string url, std::string jsonBody, const AnswerCodec& codec, AnyCallback callback,
                  HttpHeaders customHeader);
// `address` is the endpoint's whole address before its query.
void SendHashed(const std::string& address, const std::string& token, std::string data, const AnswerCodec& codec,
                AnyCallback callback);
void ProcessResponse(std::string url, const HttpResponse& response, const AnswerCodec& codec, AnyCallback callback);
void ProcessData(std::string url, std::string data, const AnswerCodec& codec, AnyCallback callback);
}  // namespace detail

// GET of a whole address, query included. A time-out below 1 second means REQUEST_TIME_OUT. The custom headers come
// first; the stored token is added unless they hold one.
template <class T>
void SendBaseRequest(std::string url, Callback<T> callback, int timeout = -1, HttpHeaders customHeader = {}) {
    detail::SendBaseRequest(std::move(url), CodecOf<T>(), detail::Erase(std::move(callback)), timeout,
                            std::move(customHeader));
}

// POST of JSON text, always with REQUEST_TIME_OUT.
template <class T>
void SendBasePost(std::string url, std::string jsonBody, Callback<T> callback, HttpHeaders customHeader = {}) {
    detail::SendBasePost(std::move(url), std::move(jsonBody), CodecOf<T>(), detail::Erase(std::move(callback)),
                         std::move(customHeader));
}

// The two stages of reading an answer: the HTTP status, then the record, parsed on a worker.
template <class T>
void ProcessResponse(std::string url, const HttpResponse& response, Callback<T> callback) {
    detail::ProcessResponse(std::move(url), response, CodecOf<T>(), detail::Erase(std::move(callback)));
}
template <class T>
void ProcessData(std::string url, std::string data, Callback<T> callback) {
    detail::ProcessData(std::move(url), std::move(data), CodecOf<T>(), detail::Erase(std::move(callback)));
}

// The upload whose body the backend checks: POST of `data` to the path with the token in the query and in a header,
// and the body's MD5 in the header "hash".
void V2_BaseUpdate(const std::string& token, const std::string& url_path, std::string data,
                   Callback<BaseResponse> callback);

}  // namespace APIService
