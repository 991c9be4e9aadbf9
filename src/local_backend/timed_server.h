#pragma once

#include <chrono>

#include <httplib.h>

// An HTTP server that ends slow connections. Each connection carries one request, which must arrive whole within
// `requestTime` of the server taking it up, and its answer must be taken within `answerTime` of its first byte: a
// client that trickles its request, or opens a connection and sends nothing, holds a thread no longer than that.
class TimedServer : public httplib::Server {
public:
    using Duration = std::chrono::steady_clock::duration;

    TimedServer(Duration requestTime, Duration answerTime) : m_RequestTime(requestTime), m_AnswerTime(answerTime) {}

private:
    bool process_and_close_socket(socket_t socket) override;

    Duration m_RequestTime;
    Duration m_AnswerTime;
};
