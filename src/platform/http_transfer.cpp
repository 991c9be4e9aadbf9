/*
 * Carries one web request through a libcurl multi handle that is passed in and not freed here.
 * Start turns away what the address, headers or mode rule out, then sets up an easy handle and
 * joins it to the set. While the set is driven, OnBody gathers the body, and Finish takes the end
 * result. Finish and Fail both mark the transfer finished, but a failure keeps an error and no
 * body. The request's callbacks run only from ReportProgress and ReportAnswer, not from inside the
 * library's write callback.
 */
#include "platform/http_transfer.h"

#include <arpa/inet.h>

#include <curl/curl.h>

#include "engine/core/math.h"

namespace {

constexpr long kStallSeconds = 60;
constexpr long kMaxRedirects = 5;
// Answers are held in memory, so an endless one has to be cut off.
constexpr size_t kMaxBodyBytes = 512 << 20;

// Empty when the address does not parse.
std::string UrlPart(const std::string& address, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // With no flags the library guesses no scheme, so an address without one fails here and Start
    // sees an empty scheme.
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) || curl_url_get(url.get(), part, &text, 0))
        return {};
    // The library allocated the text, so curl_free must release it, after the return has copied
    // it.
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    // The whole loopback block counts: 0x7F000001 in host order, shifted right by 24, leaves 127.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

bool HasLineBreak(const HttpHeaders::value_type& header) {
    // A break in a name or value would end the header early and turn the rest into another one.
    return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request, HttpClient::Callback done)
    : m_Request(std::move(request)), m_Done(std::move(done)) {}

HttpTransfer::~HttpTransfer() {
    // The handle must leave the set before it is freed, and the header list must outlive the
    // handle that points to it.
    if (m_Multi) curl_multi_remove_handle(m_Multi, m_Handle);
    curl_easy_cleanup(m_Handle);
    curl_slist_free_all(m_Headers);
}

void HttpTransfer::Start(void* multi, HttpClient::Mode mode) {
    const std::string scheme = UrlPart(m_Request.url, CURLUPART_SCHEME);
    const bool isLoopback = IsLoopback(UrlPart(m_Request.url, CURLUPART_HOST));
    if (scheme != "http" && scheme != "https") return Fail("Not a web address");
    if (scheme == "http" && !isLoopback) return Fail("Plain HTTP is allowed only to this machine");
    if (std::ranges::any_of(m_Request.headers, HasLineBreak)) return Fail("A header holds a line break");
    if (mode == HttpClient::Mode::Offline || (mode == HttpClient::Mode::Lockstep && !isLoopback)) {
        return Fail("No network");
    }

    m_Handle = curl_easy_init();
    if (m_Handle) Configure(isLoopback);
    // m_Multi is still null on this path, so the destructor does not remove a handle that never
    // joined.
    if (!m_Handle || curl_multi_add_handle(multi, m_Handle) != CURLM_OK) return Fail("Cannot start the request");
    m_Multi = multi;
}

// A timeout of 2.5 seconds becomes 2500 ms. Zero or less becomes 0, which sets no overall limit,
// though the stall rule still ends a transfer that stays under 1 byte a second for 60 seconds.
void HttpTransfer::Configure(bool isLoopback) {
    // The library reads the value as a variadic argument, so its type must match the option
    // exactly: long, curl_off_t or a pointer, not int.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(m_Handle, option, value); };
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, m_Request.url.c_str());
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0, CeilToInt(m_Request.timeoutSeconds * 1000.0))));
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    if (isLoopback) set(CURLOPT_PROXY, "");

    // Only bare requests follow redirects: our own headers carry the player's token, which must not reach another host.
    set(CURLOPT_FOLLOWLOCATION, m_Request.headers.empty() && m_Request.body.empty() ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");

    // The library does not copy the posted body but reads it from m_Request, which must stay
    // unchanged until the transfer ends.
    if (m_Request.method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (m_Request.method != "GET") {
        set(CURLOPT_CUSTOMREQUEST, m_Request.method.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
        set(CURLOPT_POSTFIELDS, m_Request.body.data());
    }

    // "Expect:" saves the round trip before a long body, and "Name;" is how the library spells an empty value.
    m_Headers = curl_slist_append(m_Headers, "Expect:");
    for (const auto& [name, value] : m_Request.headers) {
        m_Headers = curl_slist_append(m_Headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    set(CURLOPT_HTTPHEADER, m_Headers);
}

size_t HttpTransfer::OnBody(char* bytes, size_t, size_t count, void* self) {
    std::string& body = static_cast<HttpTransfer*>(self)->m_Response.body;
    // Returning fewer bytes than were offered makes the library abort with a write error, which
    // then reaches Finish.
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

void HttpTransfer::Finish(int result) {
    if (result != CURLE_OK) {
        m_Response.timedOut = result == CURLE_OPERATION_TIMEDOUT;
        return Fail(curl_easy_strerror(static_cast<CURLcode>(result)));
    }
    // An HTTP error such as 404 still comes this way, with its status, headers and body kept.
    long status = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    m_Response.status = static_cast<int>(status);
    // Request -1 is the last one, so after redirects only the final answer's headers are kept.
    // Repeated names stay separate entries.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(m_Handle, CURLH_HEADER, -1, header));) {
        m_Response.headers.emplace_back(header->name, header->value);
    }
    m_IsFinished = true;
}

void HttpTransfer::Fail(std::string reason) {
    m_Response.error = std::move(reason);
    m_Response.body.clear();
    m_IsFinished = true;
}

void HttpTransfer::ReportProgress() {
    const int64_t received = std::ssize(m_Response.body);
    // Skips calls that bring no new bytes, and a transfer refused in Start, whose body is empty
    // and whose handle is null.
    if (!m_Request.onProgress || received <= m_Reported) return;
    m_Reported = received;
    curl_off_t total = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // The library gives -1 for an unknown length, which is reported as 0.
    m_Request.onProgress(received, std::max<int64_t>(total, 0));
}

void HttpTransfer::ReportAnswer() const {
    if (m_Done) m_Done(m_Response);
}
