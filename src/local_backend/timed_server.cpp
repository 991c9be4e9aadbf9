/*
 * Serves one request per connection and gives the client a limited time to send it and another to
 * take the answer. The server wraps the accepted socket in a stream, through which httplib reads
 * and writes; the stream polls before it touches the socket and reports failure once the deadline
 * has passed. Reading has a fixed end, while the answer's time starts with the first write.
 */
#include "local_backend/timed_server.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

void Describe(const sockaddr_storage& address, std::string& ip, int& port) {
    // Large enough for either family's text. For another family the address comes out empty and
    // the port is left as it was.
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

// A socket read through a buffer, each way against its deadline.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, Clock::time_point readBy, Clock::duration answerTime)
        : m_Socket(socket), m_ReadBy(readBy), m_AnswerTime(answerTime) {}

    bool is_readable() const override { return m_Start < m_End || Wait(POLLIN, m_ReadBy); }
    bool is_writable() const override { return Wait(POLLOUT, WriteBy()); }

    ssize_t read(char* ptr, size_t size) override {
        // The socket is asked again only when the buffer is used up. If 300 bytes arrive and the
        // caller takes one at a time, the next 299 reads need no system call.
        if (m_Start == m_End) {
            if (!Wait(POLLIN, m_ReadBy)) return -1;
            const ssize_t received = recv(m_Socket, m_Buffer.data(), m_Buffer.size(), 0);
            if (received <= 0) return received;
            m_Start = 0;
            m_End = static_cast<size_t>(received);
        }
        const size_t taken = std::min(size, m_End - m_Start);
        std::copy_n(m_Buffer.data() + m_Start, taken, ptr);
        m_Start += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* ptr, size_t size) override {
        // Set once, at the first write, so the time a route takes to work out its answer is not
        // counted against the client, and later writes do not extend it.
        if (!m_WriteBy) m_WriteBy = Clock::now() + m_AnswerTime;
        if (!Wait(POLLOUT, *m_WriteBy)) return -1;
        // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise
        // SIGPIPE, which ends the process by default.
        return send(m_Socket, ptr, size, MSG_NOSIGNAL);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (getpeername(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) Describe(address, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        if (getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) Describe(address, ip, port);
    }
    socket_t socket() const override { return m_Socket; }

private:
    Clock::time_point WriteBy() const { return m_WriteBy.value_or(Clock::now() + m_AnswerTime); }

    // False once the deadline has passed or the socket failed.
    bool Wait(short events, Clock::time_point deadline) const {
        for (;;) {
            // Rounded up, so that 0.4 ms left becomes a poll of 1 ms and not a zero that reads as
            // expired. A poll interrupted by a signal comes back here and waits for the remainder
            // only.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd watched{.fd = m_Socket, .events = events, .revents = 0};
            const int ready = poll(&watched, 1, static_cast<int>(left));
            // A hang-up counts as ready, so that recv can deliver what is still pending or report
            // the end itself.
            if (ready > 0) return (watched.revents & (events | POLLHUP)) != 0;
            if (ready == 0 || errno != EINTR) return false;
        }
    }

    socket_t m_Socket;
    Clock::time_point m_ReadBy;
    Clock::duration m_AnswerTime;
    std::optional<Clock::time_point> m_WriteBy;
    std::array<char, 4096> m_Buffer{};
    size_t m_Start = 0;
    size_t m_End = 0;
};

}  // namespace

bool TimedServer::process_and_close_socket(socket_t socket) {
    // The read deadline is fixed here for the whole request; sending it byte by byte gains a
    // client no time.
    DeadlineStream stream(socket, Clock::now() + m_RequestTime, m_AnswerTime);
    bool closed = false;
    // The true asks httplib to close after this answer, which fits the socket being closed below
    // whatever the outcome.
    const bool answered = process_request(stream, true, closed, nullptr);
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return answered;
}
