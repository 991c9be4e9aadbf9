/*
 * Answers HTTP requests from a map of files in memory, on threads of its own. The handler and the
 * test's calls share the files, the stalled paths and the request list, all under one mutex. The
 * constructor returns only once the server runs, so Url can be used at once.
 */
#include "support/file_host.h"

#include <future>

#include <httplib.h>

struct FileHost::Server {
    httplib::Server http;
    int port = 0;
    std::thread thread;
    std::promise<void> closing;

    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::set<std::string> stalling;
    std::vector<std::string> requests;
};

FileHost::FileHost() : m_Server(std::make_unique<Server>()) {
    Server& server = *m_Server;
    // Each connection closes after one request, so none stays open idle.
    server.http.set_keep_alive_max_count(1);
    // A shared future, because several stalled answers may wait for the same promise.
    const auto answer = [&server, closed = server.closing.get_future().share()](const auto& request, auto& response) {
        std::unique_lock lock(server.mutex);
        server.requests.push_back(request.method + " " + request.path);
        if (request.method == "GET" && server.stalling.contains(request.path) && server.files.contains(request.path)) {
            // A copy, since the provider runs after the handler has released the lock, when Put
            // may replace the file.
            const std::string bytes = server.files[request.path];
            response.set_content_provider(bytes.size(), "application/octet-stream",
                                          [bytes, closed](size_t offset, size_t, httplib::DataSink& sink) {
                                              // For 10 bytes the answer announces 10 and sends 5.
                                              // The next call comes with offset 5 and blocks until
                                              // the host closes, then false breaks the answer off.
                                              if (offset == 0) return sink.write(bytes.data(), bytes.size() / 2);
                                              closed.wait();
                                              return false;
                                          });
        } else if (server.files.contains(request.path)) {
            response.set_content(server.files[request.path], "application/octet-stream");
        } else {
            response.status = 404;
        }
    };
    server.http.Get(".*", answer);
    server.http.Post(".*", httplib::Server::Handler(answer));
    server.port = server.http.bind_to_any_port("127.0.0.1");
    server.thread = std::thread([&server] { server.http.listen_after_bind(); });
    while (!server.http.is_running()) std::this_thread::yield();
}

FileHost::~FileHost() {
    // Comes first: a stalled answer holds a server thread until this is set, and the join would
    // wait for it.
    m_Server->closing.set_value();
    m_Server->http.stop();
    m_Server->thread.join();
}

std::string FileHost::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", m_Server->port, path);
}

void FileHost::Put(const std::string& path, std::string bytes) {
    const std::scoped_lock lock(m_Server->mutex);
    m_Server->files[path] = std::move(bytes);
}

void FileHost::Stall(const std::string& path) {
    const std::scoped_lock lock(m_Server->mutex);
    m_Server->stalling.insert(path);
}

std::vector<std::string> FileHost::TakeRequests() {
    const std::scoped_lock lock(m_Server->mutex);
    return std::exchange(m_Server->requests, {});
}
