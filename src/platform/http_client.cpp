#include "platform/http_client.h"

#include <strings.h>

#include <curl/curl.h>

#include "engine/core/guard.h"
#include "engine/core/services.h"
#include "engine/scene/world.h"
#include "platform/http_transfer.h"

struct HttpClient::Transfers {
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }

    ~Transfers() {
        open.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    // Does all that needs no waiting, and tells how many transfers are still running.
    int Advance() {
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
        }
        return running;
    }

    CURLM* multi = nullptr;
    // Shared, because a callback may cancel the very transfer that it belongs to.
    std::map<RequestId, std::shared_ptr<HttpTransfer>> open;
    RequestId lastId = 0;
};

std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
    }
    return {};
}

HttpClient::HttpClient(Mode mode) : m_Mode(mode), m_Transfers(std::make_unique<Transfers>()) {
    World::AddSystem(Phase::Begin, [this] {
        if (Services::Find<HttpClient>() == this) Poll();
    });
}

HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback done) {
    const RequestId id = ++m_Transfers->lastId;
    m_Transfers->open[id] = std::make_shared<HttpTransfer>(std::move(request), std::move(done));
    m_Transfers->open[id]->Start(m_Transfers->multi, m_Mode);
    // One at a time, so that the server also sees the same order in every run.
    if (m_Mode == Mode::Lockstep) {
        while (m_Transfers->Advance() > 0) curl_multi_poll(m_Transfers->multi, nullptr, 0, 100, nullptr);
    }
    return id;
}

void HttpClient::Cancel(RequestId id) {
    m_Transfers->open.erase(id);
}

bool HttpClient::IsIdle() const {
    return m_Transfers->open.empty();
}

void HttpClient::Poll() {
    if (IsIdle()) return;
    m_Transfers->Advance();

    // A copy: what the callbacks send waits for the next frame, and what they cancel is skipped.
    auto& open = m_Transfers->open;
    for (const auto& [id, transfer] : std::map(open)) {
        if (open.contains(id)) Guarded(nullptr, "a download's progress", [&] { transfer->ReportProgress(); });
        if (transfer->IsFinished() && open.erase(id)) {
            Guarded(nullptr, "an answer", [&] { transfer->ReportAnswer(); });
        }
    }
}

std::string HttpClient::Escape(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}
