/*
 * Runs the HTTP client against a real server on loopback, which lives on its own thread, and
 * checks when answers arrive and which requests are refused. Callbacks gather the answers in
 * m_Answers while the test runs frames. The client's mode decides the rest: in Lockstep the
 * answers are there after one frame, in Live frames go on while a request is pending, and Offline
 * refuses even the loopback server.
 */
#include "platform/http_client.h"

#include <future>

#include <httplib.h>

#include "platform/link_opener.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Http : public EngineTest {
protected:
    Http() {
        // Returns the body as it came and the token header as X-Seen, so a test can see what
        // reached the server.
        m_Server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 201;
            response.set_header("X-Seen", request.get_header_value("token"));
            response.set_content(request.body, "text/plain");
        });
        // Holds its answer back until Release. The future is shared because the handler is copied
        // and can run for several requests, whereas a promise gives out its future only once.
        m_Server.Get("/held", [released = m_Release.get_future().share()](const auto&, httplib::Response& response) {
            released.wait();
            response.set_content("at last", "text/plain");
        });
        // The port is bound before the thread starts, so the address is known and no fixed port is
        // needed.
        m_Address = fmt::format("http://127.0.0.1:{}", m_Server.bind_to_any_port("127.0.0.1"));
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }

    ~Http() override {
        EndWorld();
        // A handler still waiting in /held would keep the server's thread from finishing, so it is
        // let go before stop and join.
        Release();
        m_Server.stop();
        m_Thread.join();
    }

    void Release() {
        // Both a test and the destructor may call this, and a second set_value on a promise would
        // throw.
        if (!std::exchange(m_Released, true)) m_Release.set_value();
    }
    HttpClient& Client() { return Services::Get<HttpClient>(); }
    HttpClient::RequestId Send(HttpRequest request) {
        return Client().Send(std::move(request), [this](const HttpResponse& answer) { m_Answers.push_back(answer); });
    }
    // Waits until the client has nothing pending, so the last answer is this request's own as long
    // as no other was under way.
    HttpResponse Fetch(HttpRequest request) {
        Send(std::move(request));
        while (!Client().IsIdle()) RunFrames();
        return m_Answers.back();
    }

    httplib::Server m_Server;
    std::promise<void> m_Release;
    bool m_Released = false;
    std::thread m_Thread;
    std::string m_Address;
    std::vector<HttpResponse> m_Answers;
};

TEST_F(Http, InLockstepAnswersComeInOrderOnTheNextFrame) {
    // 200,004 bytes with a zero byte inside: a body handled as a C string would come back cut to
    // 200,000.
    const std::string body = std::string(200'000, 'x') + '\0' + "end";
    std::vector<int64_t> progress;
    Send({"POST",
          m_Address + "/echo",
          {{"token", "abc"}, {"Content-Type", "application/json"}},
          body,
          30,
          [&](int64_t received, int64_t total) { progress = {received, total}; }});
    // Three requests are sent but two answers expected, since a cancelled one never calls back.
    Client().Cancel(Send({.url = m_Address + "/cancelled"}));
    Send({.url = m_Address + "/missing"});
    EXPECT_TRUE(m_Answers.empty());

    RunFrames();
    ASSERT_EQ(m_Answers.size(), 2u);
    EXPECT_TRUE(m_Answers[0].IsSuccess());
    EXPECT_EQ(m_Answers[0].body, body);
    EXPECT_EQ(m_Answers[0].Header("x-seen"), "abc");
    EXPECT_THAT(progress, ElementsAre(body.size(), body.size()));
    EXPECT_EQ(m_Answers[1].status, 404);
}

TEST_F(Http, LiveFramesGoOnWhileTheServerThinksAndASlowOneTimesOut) {
    Client().SetMode(HttpClient::Mode::Live);
    // The server is still holding this request when the client gives up after 0.05 seconds.
    const HttpResponse late = Fetch({.url = m_Address + "/held", .timeoutSeconds = 0.05f});
    EXPECT_TRUE(late.timedOut);
    EXPECT_EQ(late.status, 0);

    Send({.url = m_Address + "/held"});
    RunFrames(10);
    EXPECT_FALSE(Client().IsIdle());
    Release();
    while (!Client().IsIdle()) RunFrames();
    EXPECT_EQ(m_Answers.back().body, "at last");
}

TEST_F(Http, RefusesWhatIsUnsafeOrOutOfReach) {
    Client().SetMode(HttpClient::Mode::Live);
    EXPECT_THAT(Fetch({.url = "file:///etc/passwd"}).error, HasSubstr("Not a web address"));
    // What stands before the @ is user information, so the host here is host.invalid. The next
    // address merely begins with the loopback digits. Neither may pass as loopback, where plain
    // HTTP is accepted.
    EXPECT_THAT(Fetch({.url = "http://127.0.0.1@host.invalid/"}).error, HasSubstr("Plain HTTP"));
    EXPECT_THAT(Fetch({.url = "http://127.0.0.1.host.invalid/"}).error, HasSubstr("Plain HTTP"));
    // Sent as it is, the line break would end the token header and start another, "admin: 1".
    EXPECT_THAT(Fetch({.url = m_Address, .headers = {{"token", "a\r\nadmin: 1"}}}).error, HasSubstr("line break"));
    Client().SetMode(HttpClient::Mode::Lockstep);
    EXPECT_EQ(Fetch({.url = "https://host.invalid/"}).error, "No network");
    Client().SetMode(HttpClient::Mode::Offline);
    EXPECT_EQ(Fetch({.url = m_Address}).error, "No network");
}

TEST(LinkOpener, TakesOnlyWebAndMailAddresses) {
    LinkOpener opener;
    for (const char* address : {"", "file:///etc/passwd", "--help", "javascript:x", "https://a\nb",
                                "HTTPS://a.example/?q=$(x)", "mailto:help@a.example"}) {
        opener.Open(address);
    }
    // The scheme is matched without regard to case, and the https address with a line break in it
    // is dropped like the other schemes.
    EXPECT_THAT(opener.Opened(), ElementsAre("HTTPS://a.example/?q=$(x)", "mailto:help@a.example"));
}

}  // namespace
