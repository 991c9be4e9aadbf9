/*
 * Runs an httplib server on its own thread and answers every GET and POST through one handler. The
 * handler records the request, then picks a fault, a body by path, a queued body or the standing
 * answer, in that order. The test's thread changes this script and takes the recorded requests
 * under the mutex that the handler holds while it chooses. The constructor returns once the server
 * runs, and the destructor wakes waiting handlers before it stops the server and joins the thread.
 */
#include "backend/scripted_backend.h"

#include <future>

#include <httplib.h>

namespace {

// Blanks, then an answer: what a JSON reader takes whole.
constexpr size_t kHugeSize = 200 << 20;
constexpr std::string_view kHugeEnd = R"({"success": 0, "error_code": 2})";

// Called again with a growing offset until the whole length is out. The padding is 209,715,200 -
// 31 = 209,715,169 bytes, sent a block of 1 MiB at a time, the last one 31 bytes short; the next
// call then sends the 31 bytes of the answer.
bool WriteHuge(size_t offset, httplib::DataSink& sink) {
    static const std::string blanks(1 << 20, ' ');
    const size_t padding = kHugeSize - kHugeEnd.size();
    if (offset < padding) return sink.write(blanks.data(), std::min(blanks.size(), padding - offset));
    return sink.write(kHugeEnd.data() + (offset - padding), kHugeSize - offset);
}

}  // namespace

struct ScriptedBackend::Server {
    httplib::Server http;
    int port = 0;
    std::thread thread;
    // Set once, by the destructor. Handlers hold shared futures of it, so one signal ends every
    // wait.
    std::promise<void> closing;

    // Guards the fields below it. The port needs no lock, as it is written before the thread
    // starts and not changed after.
    std::mutex mutex;
    int status = 200;
    std::string body = R"({"success": 1})";
    Fault fault = Fault::None;
    std::deque<std::string> inTurn;
    std::map<std::string, std::string> byPath;
    std::vector<Seen> requests;
};

ScriptedBackend::ScriptedBackend() : m_Server(std::make_unique<Server>()) {
    Server& server = *m_Server;
    server.http.set_tcp_nodelay(true);
    const auto answer = [&server, closed = server.closing.get_future().share()](const httplib::Request& request,
                                                                                httplib::Response& response) {
        std::unique_lock lock(server.mutex);
        Seen seen{.method = request.method, .target = request.target, .body = request.body};
        // Headers may repeat: the map keeps the last value, so the counter is what shows a token
        // sent twice.
        for (const auto& [name, value] : request.headers) {
            seen.headers[name] = value;
            if (name == "token") ++seen.tokenHeaders;
        }
        server.requests.push_back(std::move(seen));
        if (server.fault == Fault::Hang) {
            // Waiting with the lock held would block a test that calls TakeRequests or Answer
            // meanwhile.
            lock.unlock();
            closed.wait();
        } else if (server.fault == Fault::Drop) {
            // 1000 bytes are promised and 15 are sent; returning false then breaks the connection
            // off.
            response.set_content_provider(1000, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write(R"({"success": 1, )", 15);
                return false;
            });
        } else if (server.fault == Fault::CloseEarly) {
            response.set_content_provider(1000, "application/json",
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
        } else if (server.fault == Fault::Trickle) {
            // A whole minute of it at most, so that the server always stops.
            response.set_content_provider(
                1200, "application/json", [closed](size_t offset, size_t, httplib::DataSink& sink) {
                    // The wait is both the pause between bytes and the check for shutdown: 1200
                    // bytes at 50 ms make the minute.
                    if (closed.wait_for(std::chrono::milliseconds(50)) == std::future_status::ready) return false;
                    return sink.write(offset == 0 ? "{" : " ", 1);
                });
        } else if (server.fault == Fault::Huge) {
            response.set_content_provider(kHugeSize, "application/json",
                                          [closed](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (closed.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
                                                  return false;
                                              return WriteHuge(offset, sink);
                                          });
        } else if (server.fault == Fault::Redirect) {
            // Loopback too, so that a client that followed would reach nothing off this machine.
            response.set_redirect("https://127.0.0.2:1/v2/info");
        } else if (const auto found = std::ranges::find_if(
                       server.byPath, [&](const auto& entry) { return request.path.starts_with(entry.first); });
                   found != server.byPath.end()) {
            // The map is searched in key order, so the shorter of two fitting prefixes wins: with
            // "/v2" and "/v2/info" set, a request for "/v2/info" gets the body of "/v2".
            response.set_content(found->second, "application/json");
        } else if (!server.inTurn.empty()) {
            response.set_content(server.inTurn.front(), "application/json");
            server.inTurn.pop_front();
        } else {
            response.status = server.status;
            response.set_content(server.body, "application/json");
        }
    };
    server.http.Get(".*", answer);
    server.http.Post(".*", httplib::Server::Handler(answer));
    // One request a connection, so that no idle kept-alive connection holds the server open after the test. The wait
    // for a connection's first request stays as it is: a request that comes late under a loaded machine is still
    // answered, where a wait of zero would hang up on it unanswered.
    server.http.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the system's choice of a free port known to Url().
    server.port = server.http.bind_to_any_port("127.0.0.1");
    server.thread = std::thread([&server] { server.http.listen_after_bind(); });
    while (!server.http.is_running()) std::this_thread::yield();
}

ScriptedBackend::~ScriptedBackend() {
    // The signal must come first: the join waits for running handlers, and one that hangs returns
    // only after it.
    m_Server->closing.set_value();
    m_Server->http.stop();
    m_Server->thread.join();
}

std::string ScriptedBackend::Url() const {
    return fmt::format("http://127.0.0.1:{}", m_Server->port);
}

// Also ends a fault, but leaves the bodies by path and in turn, which still go before this answer.
void ScriptedBackend::Answer(int status, std::string body) {
    const std::scoped_lock lock(m_Server->mutex);
    m_Server->status = status;
    m_Server->body = std::move(body);
    m_Server->fault = Fault::None;
}

void ScriptedBackend::AnswerInTurn(std::vector<std::string> bodies) {
    const std::scoped_lock lock(m_Server->mutex);
    m_Server->inTurn.assign(bodies.begin(), bodies.end());
}

void ScriptedBackend::AnswerAt(std::string path, std::string body) {
    const std::scoped_lock lock(m_Server->mutex);
    m_Server->byPath[std::move(path)] = std::move(body);
}

// The fault holds for all later requests, which are still recorded, until Answer or another Fail
// replaces it.
void ScriptedBackend::Fail(Fault fault) {
    const std::scoped_lock lock(m_Server->mutex);
    m_Server->fault = fault;
}

std::vector<ScriptedBackend::Seen> ScriptedBackend::TakeRequests() {
    const std::scoped_lock lock(m_Server->mutex);
    return std::exchange(m_Server->requests, {});
}
