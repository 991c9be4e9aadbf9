/*
 * Sends the requests to the game server and turns each response into one callback. GETs and POSTs
 * gather their headers and meet in Send; the response then passes through ProcessResponse, which
 * checks the HTTP status, ProcessData, which logs it, and ParseAndAnswer, which reads the record
 * on a worker. A failure at any of these stages reaches the callback as NO_ANSWER, while a refusal
 * by the server keeps its own code.
 */
#include "backend/api/api_service.h"

#include <fmt/core.h>

#include "backend/api/log_masking.h"
#include "backend/api/player_token.h"
#include "backend/api/web_form.h"
#include "data/config/build_configs.h"
#include "engine/async/task.h"
#include "engine/async/worker.h"
#include "engine/core/services.h"
#include "foundation/bundles/assets_host.h"
#include "foundation/constants.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/util/encodings.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/simple_log.h"

namespace APIService {

void TKAPILogger::LogTime(const std::string& path, float time) {
    SimpleLog::Log("API Log: ", LogMasking::PathOf(path), time);
    TKGameLog::LogTime(path, time);
}

Client::Client() {
    // Without build settings both addresses stay empty, and start-up has to set them before the
    // first request.
    if (const Shared<BuildConfigs> configs = BuildConfigs::NullableInstance()) {
        API_ENDPOINT = configs->SERVER_LIVE;
        ASSETS_ENDPOINT = configs->ASSETS_ENDPOINT_LIVE;
    }
}

Client& getInstance() {
    return Services::Get<Client>();
}

namespace detail {

namespace {

constexpr int kSucceeded = 1;

// The comparison is exact, case included: a caller that brings its own token must name the header
// "token", or the stored one is added as well.
bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    return std::ranges::any_of(headers, [name](const auto& header) { return header.first == name; });
}

// The caller's headers first, then the standard ones.
HttpHeaders StandardHeaders(HttpHeaders headers) {
    // A caller's token header wins even when its value is empty.
    if (!HasHeader(headers, "token")) headers.emplace_back("token", APIHelper::GetPlayerToken());
    headers.emplace_back("_tk_platform", MyUtils::GetCurrentRuntimePlatform());
    headers.emplace_back("_tk_version", std::to_string(Constants::CONFIG_VERSION));
    return headers;
}

void Send(HttpRequest request, const AnswerCodec& codec, AnyCallback callback) {
    // Copied out first, because the request is moved away in the same call that builds the
    // handler. The handler owns the URL and the callback but only refers to the codec, which must
    // therefore outlive the whole exchange.
    std::string url = request.url;
    Services::Get<HttpClient>().Send(
        std::move(request), [url = std::move(url), &codec, callback = std::move(callback)](
                                const HttpResponse& response) { ProcessResponse(url, response, codec, callback); });
}

// Nothing that the worker touches belongs to anybody else.
std::shared_ptr<BaseResponse> Parse(const std::string& data, const AnswerCodec& codec) {
    // An empty body and a body that the codec rejects both become null, which ParseAndAnswer
    // reports as NO_ANSWER. No exception of the codec leaves the worker.
    if (data.empty()) return nullptr;
    try {
        return codec.read(data);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The parameters are taken by value because the coroutine suspends while the caller's own
// variables go away; the codec is a bare pointer and has to stay alive.
Task<> ParseAndAnswer(std::string url, std::string data, const AnswerCodec* codec, AnyCallback callback) {
    const std::shared_ptr<BaseResponse> answer =
        co_await Workers::Compute([data = std::move(data), codec] { return Parse(data, *codec); });
    if (!answer) {
        SimpleLog::LogWarning("API no record from", LogMasking::PathOf(url));
        CallIfSet(callback, false, ErrorCode::NO_ANSWER, nullptr);
    } else if (answer->success == kSucceeded) {
        CallIfSet(callback, true, ErrorCode::NONE, answer);
    } else {
        // The record goes along with a refusal too, so the callback can read more than the code:
        // an answer with success 0 and error_code 7 arrives as (false, 7, answer).
        CallIfSet(callback, false, answer->error_code, answer);
    }
}

}  // namespace

void SendBaseRequest(std::string url, const AnswerCodec& codec, AnyCallback callback, int timeout,
                     HttpHeaders customHeader) {
    // The default of -1, like 0, takes the client's time-out, 5 seconds unless changed; a timeout
    // of 12 is used as 12.
    const int seconds = timeout >= 1 ? timeout : getInstance().REQUEST_TIME_OUT;
    SimpleLog::Log("API Request:", LogMasking::PathOf(url), "API Set Time out", seconds);
    Send({.url = std::move(url),
          .headers = StandardHeaders(std::move(customHeader)),
          .timeoutSeconds = static_cast<float>(seconds)},
         codec, std::move(callback));
}

void SendBasePost(std::string url, std::string jsonBody, const AnswerCodec& codec, AnyCallback callback,
                  HttpHeaders customHeader) {
    const int seconds = getInstance().REQUEST_TIME_OUT;
    // Masking reads the whole text, so it is done only for a line that is written.
    if (SimpleLog::IsOn()) {
        SimpleLog::Log("API Post:", LogMasking::PathOf(url), LogMasking::MaskSecrets(jsonBody), "API Set Time out",
                       seconds);
    }
    // The content type comes first, then the caller's headers, then the standard ones.
    HttpHeaders headers{{"Content-Type", "application/json; charset=utf-8"}};
    for (auto& header : StandardHeaders(std::move(customHeader))) headers.push_back(std::move(header));
    Send({.method = "POST",
          .url = std::move(url),
          .headers = std::move(headers),
          .body = std::move(jsonBody),
          .timeoutSeconds = static_cast<float>(seconds)},
         codec, std::move(callback));
}

void SendHashed(const std::string& address, const std::string& token, std::string data, const AnswerCodec& codec,
                AnyCallback callback) {
    // The hash is taken before the data is moved below, and over the exact text that becomes the
    // body, so nothing may alter the body after this. The token header given here keeps
    // StandardHeaders from adding the stored token.
    HttpHeaders headers{{"hash", MyUtils::Md5Sum(data)}, {"token", token}};
    SendBasePost(address + "?" + WebForm().Add("token", token).Encode(), std::move(data), codec, std::move(callback),
                 std::move(headers));
}

void ProcessResponse(std::string url, const HttpResponse& response, const AnswerCodec& codec, AnyCallback callback) {
    // With any other status the body is not parsed, so an error code inside it does not reach the
    // callback.
    if (response.status != 200 && response.status != 201 && response.status != 304) {
        SimpleLog::LogWarning("API failed:", LogMasking::PathOf(url), response.status,
                              response.timedOut ? "timed out" : response.error);
        return CallIfSet(callback, false, ErrorCode::NO_ANSWER, nullptr);
    }
    ProcessData(std::move(url), response.body, codec, std::move(callback));
}

void ProcessData(std::string url, std::string data, const AnswerCodec& codec, AnyCallback callback) {
    // An answer may hold all the synced tables: with the log off it is not even read here.
    if (SimpleLog::IsOn()) SimpleLog::Log("API Answer:", LogMasking::PathOf(url), LogMasking::MaskSecrets(data));
    // Moves the text away, so the logging has to come before it.
    ParseAndAnswer(std::move(url), std::move(data), &codec, std::move(callback));
}

}  // namespace detail

void V2_BaseUpdate(const std::string& token, const std::string& url_path, std::string data,
                   Callback<BaseResponse> callback) {
    detail::SendHashed(getInstance().API_ENDPOINT + url_path, token, std::move(data), CodecOf<BaseResponse>(),
                       detail::Erase(std::move(callback)));
}

}  // namespace APIService

namespace {

// Registers the source while static objects are initialised. The lambda asks the client only when
// it is called, so it needs no client this early and follows a later change of the address. The
// comma expression just gives the constant its value.
[[maybe_unused]] const bool kAssetsHost =
    (AssetsHost::SetSource([] { return APIService::getInstance().ASSETS_ENDPOINT; }), true);

}  // namespace
