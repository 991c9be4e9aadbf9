#pragma once

#include "platform/http_client.h"

struct curl_slist;

// One request of HttpClient on its way: the library's handle, and the answer as it comes in.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest request, HttpClient::Callback done);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    // Joins the library's set of transfers, or finishes at once when the address is not allowed in this mode.
    void Start(void* multi, HttpClient::Mode mode);
    // Takes the library's result code.
    void Finish(int result);
    bool IsFinished() const { return m_IsFinished; }

    void ReportProgress();
    void ReportAnswer() const;

private:
    void Fail(std::string reason);
    void Configure(bool isLoopback);

    static size_t OnBody(char* bytes, size_t, size_t count, void* self);

    HttpRequest m_Request;
    HttpClient::Callback m_Done;
    HttpResponse m_Response;
    void* m_Multi = nullptr;
    void* m_Handle = nullptr;
    curl_slist* m_Headers = nullptr;
    int64_t m_Reported = 0;
    bool m_IsFinished = false;
};
