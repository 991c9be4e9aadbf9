#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    // For the whole exchange. 0 allows any length, but still gives up on a transfer that has stalled.
    float timeoutSeconds = 30;
    // Told each frame in which more of the answer has come. `total` is 0 while the length is unknown.
    std::function<void(int64_t received, int64_t total)> onProgress;
};

struct HttpResponse {
    // 0 when no whole answer came, and then `error` says why.
    int status = 0;
    std::string error;
    bool timedOut = false;
    HttpHeaders headers;
    std::string body;

    bool IsSuccess() const { return status >= 200 && status < 300; }
    // Case is ignored; empty when the answer has no such header.
    std::string Header(std::string_view name) const;
};

// Web requests that never hold up a frame: Services::Get<HttpClient>(). Certificates are verified, and plain HTTP is
// spoken only to this machine. Every callback runs on the main thread, from a later poll and never from Send.
class HttpClient {
public:
    enum class Mode {
        Live,
        // For tests and scripted play. Only this machine is reachable, and the frame waits for each answer, which
        // then arrives at the very next poll, so that runs repeat.
        Lockstep,
        // Every request fails.
        Offline,
    };
    using RequestId = uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Mode mode = Mode::Lockstep);
    // Requests under way are dropped without their callbacks.
    ~HttpClient();

    void SetMode(Mode mode) { m_Mode = mode; }

    RequestId Send(HttpRequest request, Callback done);
    // The request's callbacks will not run. Does nothing for a finished one.
    void Cancel(RequestId id);
    bool IsIdle() const;

    // Moves the transfers on and runs the callbacks that are due, oldest first. It runs at the start of each frame.
    void Poll();

    // Percent-encodes a value for use inside an address.
    static std::string Escape(std::string_view text);

private:
    struct Transfers;

    Mode m_Mode;
    std::unique_ptr<Transfers> m_Transfers;
};
