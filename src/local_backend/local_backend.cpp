#include "local_backend/local_backend.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/backend/svg_drawing.h"
#include "engine/time/wall_clock.h"
#include "local_backend/account_quota.h"
#include "local_backend/backend_call.h"
#include "local_backend/backend_content.h"
#include "local_backend/backend_store.h"
#include "local_backend/shipped_tables.h"
#include "local_backend/timed_server.h"
#include "platform/identity_service.h"

namespace {

constexpr char kJson[] = "application/json; charset=utf-8";
constexpr char kContentName[] = "local_backend/content.json";
constexpr char kPictureFolder[] = "local_backend/images/";
constexpr char kPicturePath[] = R"(/images/(.+)\.png)";
// Enough that a few slow clients leave room for the game, each of whom the server drops after its request time.
constexpr size_t kThreads = 8;

constexpr std::span<const BackendRoute> (*kTopics[])() = {AccountRoutes, ConfigRoutes, MailRoutes, EndlessRoutes,
                                                          UploadRoutes};

std::string_view MethodOf(const APIService::Endpoint& endpoint) {
    return endpoint.verb == APIService::Endpoint::Verb::Get ? "GET" : "POST";
}

// A path ending in a slash is a prefix that wants something after it: "/a/" takes "/a/7" but not
// "/a/" itself. Other paths must match exactly.
bool Matches(const APIService::Endpoint& endpoint, std::string_view path) {
    return endpoint.path.ends_with('/') ? path.starts_with(endpoint.path) && path.size() > endpoint.path.size()
                                        : path == endpoint.path;
}

// One path may be both a plain and a hashed endpoint: a request that carries a hash is taken as the hashed one.
const BackendRoute* FindRoute(std::string_view method, std::string_view path, bool isHashed) {
    const BackendRoute* found = nullptr;
    for (const auto topic : kTopics) {
        for (const BackendRoute& route : topic()) {
            if (MethodOf(route.endpoint) != method || !Matches(route.endpoint, path)) continue;
            if ((route.endpoint.verb == APIService::Endpoint::Verb::Hashed) == isHashed) return &route;
            // Kept as second choice, so an unhashed request to a path with only a hashed endpoint
            // still reaches the hash check in Answer instead of a 404.
            found = &route;
        }
    }
    return found;
}

// What no route takes is not even read.
size_t LargestBody() {
    size_t largest = 0;
    for (const auto topic : kTopics) {
        for (const BackendRoute& route : topic()) largest = std::max(largest, route.maxBody);
    }
    return largest;
}

BackendCall CallOf(const httplib::Request& request) {
    BackendCall call{.client = request.remote_addr,
                     .path = request.path,
                     .headerToken = request.get_header_value("token"),
                     .hash = request.get_header_value("hash"),
                     .body = request.body};
    for (const auto& [name, value] : request.params) call.query.emplace(name, value);
    return call;
}

DateTime SystemUtcNow() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(
        static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()));
}

// It runs on the device, so it keeps the device's time: a clock that a play moves moves the server's too.
std::function<DateTime()> DeviceUtcNow() {
    // The clock is looked up once and held by reference, so it has to outlive the backend.
    return [&clock = Services::Get<WallClock>()] { return clock.ReadUtc(); };
}

}  // namespace

// The settings are declared first because the store, the tables, the content and the timeouts are
// initialised from them. The handlers and the thread refer to this object until the destructor has
// joined the thread.
struct LocalBackend::Server {
    explicit Server(Settings given)
        : settings(std::move(given)),
          store(settings.dataFolder / kFileName),
          tables(settings.shippedTables),
          content(BackendContent::Parse(settings.content)),
          http(
              std::chrono::duration_cast<TimedServer::Duration>(std::chrono::duration<float>(settings.requestSeconds)),
              std::chrono::duration_cast<TimedServer::Duration>(std::chrono::duration<float>(settings.answerSeconds))) {
        if (!settings.testerContent.empty()) content.Add(BackendContent::Parse(settings.testerContent));
    }

    void Answer(const httplib::Request& request, httplib::Response& response);
    // The PNG of a picture, drawn on its first asking; none for a name it does not have.
    std::optional<std::string> Picture(const std::string& name);
    // False when the server stopped first.
    bool Wait(float seconds);
    BackendFault FaultFor(const std::string& path);

    Settings settings;
    BackendStore store;
    ShippedTables tables;
    BackendContent content;
    AccountQuota accountQuota;

    TimedServer http;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    BackendFault fault;
    std::map<std::string, std::string, std::less<>> drawn;
};

// The lock is held while drawing, so a second request for the same picture waits and takes the
// first one's PNG. FaultFor needs the same mutex and waits as well.
std::optional<std::string> LocalBackend::Server::Picture(const std::string& name) {
    const auto svg = settings.pictures.find(name);
    if (svg == settings.pictures.end()) return std::nullopt;
    const std::scoped_lock lock(mutex);
    auto [png, isNew] = drawn.try_emplace(name);
    if (isNew) {
        const SvgDrawing drawing(name, svg->second);
        png->second =
            drawing.Rasterize(static_cast<int>(drawing.Size().x), static_cast<int>(drawing.Size().y)).EncodePng();
    }
    return png->second;
}

// A fault with an empty path strikes all requests that reach Answer, as every path starts with it;
// pictures have their own handler and are spared.
BackendFault LocalBackend::Server::FaultFor(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return path.starts_with(fault.path) ? fault : BackendFault();
}

// The mutex is released during the sleep, so other requests go on. wait_for returns the
// predicate's value, true for a stop and false once the seconds have run out, hence the negation.
bool LocalBackend::Server::Wait(float seconds) {
    std::unique_lock lock(mutex);
    return !stopping.wait_for(lock, std::chrono::duration<float>(seconds), [this] { return isStopping; });
}

void LocalBackend::Server::Answer(const httplib::Request& request, httplib::Response& response) {
    const BackendFault fault = FaultFor(request.path);
    if (fault.kind == BackendFault::Kind::Slow && !Wait(fault.seconds)) return;
    // ServerError and WrongTypes leave before a route runs, so the request changes nothing in the
    // store. Truncated and Drop come after the route, whose changes are kept although the client
    // gets a broken answer.
    if (fault.kind == BackendFault::Kind::ServerError) {
        response.status = 500;
        return;
    }
    if (fault.kind == BackendFault::Kind::WrongTypes) {
        response.set_content(R"({"success":[1],"error_code":"none","data":"nothing","requestTime":{}})", kJson);
        return;
    }

    const BackendCall call = CallOf(request);
    const BackendRoute* route = FindRoute(request.method, request.path, !call.hash.empty());
    if (!route) {
        response.status = 404;
        return;
    }
    // The limit given to httplib is the largest of all routes; a route with a smaller one is held
    // to it here.
    if (call.body.size() > route->maxBody) {
        response.status = 413;
        return;
    }
    BackendContext context{store,
                           tables,
                           content,
                           accountQuota,
                           settings.utcNow(),
                           settings.verifyIdentity,
                           fmt::format("http://127.0.0.1:{}", port)};
    std::string answer;
    try {
        const bool isHashed = route->endpoint.verb == APIService::Endpoint::Verb::Hashed;
        // A wrong hash gets an ordinary answer with an error code inside, not an HTTP error, and
        // the route does not run.
        answer = isHashed && !BackendReply::HashMatches(call) ? BackendReply::Refused(ErrorCode::MD5_CHECK_FAILED)
                                                              : route->answer(context, call);
    } catch (const std::exception& error) {
        // The path alone: queries and bodies may hold tokens.
        Log::Warning("The local backend failed to answer {}: {}", request.path, error.what());
        response.status = 500;
        return;
    }

    // An answer of 101 bytes is cut to 50 and announced as 50, so the client gets a complete HTTP
    // response whose text breaks off.
    if (fault.kind == BackendFault::Kind::Truncated) answer.resize(answer.size() / 2);
    if (fault.kind != BackendFault::Kind::Drop) {
        response.set_content(answer, kJson);
        return;
    }
    // The length is promised and half of it sent, so the client sees the connection break mid-answer.
    response.set_content_provider(answer.size(), kJson, [answer](size_t offset, size_t, httplib::DataSink& sink) {
        // For 100 bytes, the call at offset 0 sends 50; httplib then asks again from offset 50,
        // and false makes it give up the response.
        if (offset > 0) return false;
        sink.write(answer.data(), answer.size() / 2);
        return true;
    });
}

LocalBackend::Settings LocalBackend::GameSettings(const std::filesystem::path& dataFolder) {
    std::map<std::string, std::string, std::less<>> pictures;
    for (const std::string& file : Package::List(kPictureFolder, ".svg")) {
        // The file local_backend/images/a/b.svg gets the name a/b and is served at
        // /images/a/b.png. One that does not load is left out, so asking for it gives 404.
        const std::string name = file.substr(std::string_view(kPictureFolder).size());
        if (auto text = Package::Load(file)) pictures.emplace(name.substr(0, name.size() - 4), std::move(*text));
    }
    return {.dataFolder = dataFolder,
            .shippedTables = Package::Folder() / "vrk_database.db",
            .content = Package::Load(kContentName).value_or("{}"),
            .utcNow = DeviceUtcNow(),
            .verifyIdentity = [&identity = Services::Get<IdentityService>()](
                                  const std::string& userId,
                                  const std::string& idToken) { return identity.IdToken({.id = userId}) == idToken; },
            .pictures = std::move(pictures)};
}

LocalBackend::LocalBackend(Settings settings) : m_Server(std::make_unique<Server>(std::move(settings))) {
    Server& server = *m_Server;
    // Filled in before the thread starts, since Answer calls it without checking it.
    if (!server.settings.utcNow) server.settings.utcNow = SystemUtcNow;
    const auto answer = [&server](const httplib::Request& request, httplib::Response& response) {
        server.Answer(request, response);
    };
    server.http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.http.set_payload_max_length(LargestBody());
    server.http.set_tcp_nodelay(true);
    // Registered before the catch-all below, because httplib takes the first handler that matches,
    // in the order they were added.
    server.http.Get(kPicturePath, [&server](const httplib::Request& request, httplib::Response& response) {
        try {
            if (const std::optional<std::string> png = server.Picture(request.matches[1].str()))
                return response.set_content(*png, "image/png");
        } catch (const std::exception& error) {
            Log::Warning("The local backend failed to draw {}: {}", request.path, error.what());
        }
        response.status = 404;
    });
    server.http.Get(".*", answer);
    server.http.Post(".*", answer);
    // Bound on the caller's thread, so that a failure can be thrown from here and the port is
    // known before the first request.
    server.port = server.http.bind_to_any_port("127.0.0.1");
    if (server.port <= 0) throw std::runtime_error("the local backend found no free port on 127.0.0.1");
    // listen_after_bind blocks until the server is stopped, hence the thread. The wait below
    // matters to the destructor: httplib's stop does nothing to a server that is not running yet,
    // and the join would then hang.
    server.thread = std::thread([&server] { server.http.listen_after_bind(); });
    while (!server.http.is_running()) std::this_thread::yield();
}

LocalBackend::~LocalBackend() {
    {
        // Set under the mutex, so that a Wait between its check and its sleep cannot miss the
        // wake-up. Without it the join would last until the slow requests' seconds ran out.
        const std::scoped_lock lock(m_Server->mutex);
        m_Server->isStopping = true;
    }
    m_Server->stopping.notify_all();
    m_Server->http.stop();
    m_Server->thread.join();
}

std::string LocalBackend::Address() const {
    return fmt::format("http://127.0.0.1:{}", m_Server->port);
}

std::string LocalBackend::CountryAddress() const {
    return Address() + std::string(kCountryLookup.path);
}

// Replaces the earlier fault; a default BackendFault ends it. Requests that have already taken
// their copy keep the old one.
void LocalBackend::SetFault(BackendFault fault) {
    const std::scoped_lock lock(m_Server->mutex);
    m_Server->fault = std::move(fault);
}
