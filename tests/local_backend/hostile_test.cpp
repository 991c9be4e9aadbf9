#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <thread>

#include "data/rewards/error_code.h"
#include "local_backend/account_quota.h"
#include "local_backend/backend_fixture.h"

namespace {

using HostileTest = LocalBackendTest;
using Clock = std::chrono::steady_clock;

// A connection to the backend that sends only what it is given.
class RawConnection {
public:
    explicit RawConnection(const std::string& address) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in to{.sin_family = AF_INET,
                       .sin_port = htons(static_cast<uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))))};
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        EXPECT_EQ(connect(m_Socket, reinterpret_cast<const sockaddr*>(&to), sizeof(to)), 0);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(m_Socket); }

    void Send(std::string_view bytes) { send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    // Whether the backend closed the connection within that time, whatever it said first.
    bool ClosedWithin(float seconds) {
        const auto until =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            pollfd watched{.fd = m_Socket, .events = POLLIN, .revents = 0};
            if (left < 0 || poll(&watched, 1, static_cast<int>(left)) <= 0) return false;
            char said[512];
            if (recv(m_Socket, said, sizeof(said), 0) <= 0) return true;
        }
    }

private:
    int m_Socket;
};

// Clients that send half a request, or trickle one a byte at a time, would each hold one of the backend's threads
// for as long as they liked, and with those taken it would answer no one else.
TEST_F(HostileTest, SlowClientsAreCutOffAndTheGameIsStillAnswered) {
    m_RequestSeconds = 1;
    Restart();
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int i = 0; i < 12; ++i) {
        stalled.push_back(std::make_unique<RawConnection>(Backend().Address()));
        stalled.back()->Send(
            "POST /v2/player/create_player HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 64\r\n\r\n{");
    }
    RawConnection idle(Backend().Address());
    RawConnection trickling(Backend().Address());
    const std::string request = "GET /v2/info HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: " + std::string(200, 'a');
    size_t sent = 0;
    while (sent < request.size() && !trickling.ClosedWithin(0.05f)) trickling.Send(request.substr(sent++, 1));
    EXPECT_LT(sent, request.size()) << "ten seconds of trickling and still open";

    EXPECT_EQ(Get("/v2/info").Success(), 1);
    EXPECT_TRUE(idle.ClosedWithin(10));
    for (const auto& connection : stalled) EXPECT_TRUE(connection->ClosedWithin(10));
}

// The game sends a create request again when its answer is slow to come; the two meet in the backend.
TEST_F(HostileTest, CreatesOfOneAccountAtOnceAllOpenIt) {
    const std::string body = R"({"uid": "uid-1", "name": "Aster"})";
    std::vector<Answer> answers(8);
    std::vector<std::thread> senders;
    for (Answer& answer : answers) senders.emplace_back([&] { answer = Post("/v2/player/create_player", body); });
    for (std::thread& sender : senders) sender.join();
    for (const Answer& answer : answers) {
        ASSERT_EQ(answer.Success(), 1) << answer.status << " " << answer.body;
        EXPECT_EQ(Get("/auth/login_device", answer.json["data"]["token"].AsString()).Success(), 1);
    }
    EXPECT_EQ(answers[0].json["data"]["player"]["game_id"].AsString(),
              answers[7].json["data"]["player"]["game_id"].AsString());

    // Once the account holds something, its uid alone opens it no more.
    const std::string first = answers[0].json["data"]["token"].AsString();
    EXPECT_EQ(Upload("/v2/game_data/update_game_data", R"({"gold": 1})", first).Success(), 1);
    EXPECT_EQ(Post("/v2/player/create_player", body).Error(), ErrorCode::AUTHENTICATION_ERROR);
}

TEST_F(HostileTest, EachRouteTakesABodyOfItsOwnSizeAtMost) {
    const std::string token = CreatePlayer("uid-1");
    const auto feedback = [](size_t length) {
        return Json::Object({{"content", std::string(length, 'x')}, {"data", Json::Object()}}).Dump();
    };
    const auto progress = [](size_t length) { return Json::Object({{"uid", std::string(length, 'g')}}).Dump(); };
    const std::string nested(100'000, '[');
    const struct {
        const char* what;
        const char* path;
        std::string body;
        int status;
    } cases[] = {
        {"feedback", "/v2/feedback/add_feedback", feedback(2'000), 200},
        {"a long feedback", "/v2/feedback/add_feedback", feedback(20'000), 413},
        {"a player's whole progress", "/v2/game_data/update_game_data", progress(3'000'000), 200},
        {"a hero as large", "/v2/hero/update_hero", progress(3'000'000), 413},
        {"a body that no route takes", "/v2/game_data/update_game_data", progress(5'000'000), 413},
        {"deep nesting", "/v2/game_data/update_game_data", nested + std::string(100'000, ']'), 200},
        {"deep nesting, unclosed", "/v2/hero/update_hero", nested, 200},
    };
    for (const auto& [what, path, body, status] : cases) {
        const Answer answer = Upload(std::string(path), body, token);
        EXPECT_EQ(answer.status, status) << what;
        if (answer.status == 200 && body.starts_with('[')) EXPECT_EQ(answer.Error(), ErrorCode::SERVER_ERROR) << what;
    }
    EXPECT_EQ(Get("/v2/player/load_player_data", token).json["data"]["game_data"]["uid"].AsString().size(), 3'000'000u);

    // Player fields sent a few at a time add up to no more than one request would hold.
    const std::string update = "/v2/player/update_player_data?token=" + token;
    int kept = 0;
    for (int i = 0; i < 10; ++i) {
        const Json fields = Json::Object({{"key_" + std::to_string(i), std::string(5'000, 'f')}, {"avatar", "fox"}});
        kept += Post(update, fields.Dump(), token).Success();
    }
    EXPECT_EQ(kept, 3);
}

// Every route that sets a name holds it to the name rules: check_name, update_player_data and create_player.
TEST_F(HostileTest, NamesFollowTheNameRulesOnEveryRouteThatSetsOne) {
    const auto nameOf = [this](const std::string& token) {
        return Get("/auth/login_device", token).json["data"]["player"]["username"].AsString();
    };
    const std::string token = CreatePlayer("uid-1", "\u202eAster<color=red>!</color>");
    EXPECT_EQ(nameOf(token), "Aster!");

    const Answer checked = Get("/v2/player/check_name", token, {{"name", "Ro\u200bwan\u202e"}});
    ASSERT_EQ(checked.Success(), 1) << checked.body;
    EXPECT_EQ(checked.json["data"]["name"].AsString(), "Rowan");
    EXPECT_EQ(nameOf(token), "Rowan");
    // Nothing left of it is refused as a name, which it is, not as a fault of the server's.
    EXPECT_EQ(Get("/v2/player/check_name", token, {{"name", "<b>\u200b</b>"}}).Error(), ErrorCode::USERNAME_EXIST);
    EXPECT_EQ(nameOf(token), "Rowan");

    const std::string update = "/v2/player/update_player_data?token=" + token;
    EXPECT_EQ(Post(update, Json::Object({{"username", std::string(100'000, 'a')}}).Dump(), token).status, 413);
    EXPECT_EQ(Post(update, Json::Object({{"username", std::string(5'000, 'a')}}).Dump(), token).Success(), 1);
    EXPECT_EQ(nameOf(token), std::string(16, 'a'));
    EXPECT_EQ(Post(update, R"({"username": "<b>\u200b</b>"})", token).Error(), ErrorCode::USERNAME_EXIST);
    EXPECT_EQ(nameOf(token), std::string(16, 'a'));

    // Another player's name is refused to a second account, whose other fields are kept all the same.
    const std::string other = CreatePlayer("uid-2");
    const Answer taken = Post("/v2/player/update_player_data?token=" + other,
                              Json::Object({{"username", std::string(16, 'A')}, {"avatar", "fox"}}).Dump(), other);
    EXPECT_EQ(taken.Error(), ErrorCode::USERNAME_EXIST);
    const Answer login = Get("/auth/login_device", other);
    EXPECT_EQ(login.json["data"]["player"]["username"].AsString(), "guest");
    EXPECT_EQ(login.json["data"]["player"]["avatar"].AsString(), "fox");
    EXPECT_EQ(nameOf(token), std::string(16, 'a'));
}

TEST_F(HostileTest, AClientOpensOnlySoManyAccountsAnHour) {
    for (int i = 0; i < AccountQuota::kPerHour; ++i) CreatePlayer("uid-" + std::to_string(i));
    EXPECT_EQ(Post("/v2/player/create_player", R"({"uid": "one-too-many"})").Error(), ErrorCode::SERVER_ERROR);
    EXPECT_EQ(Post("/v2/player/create_player", R"({})").Error(), ErrorCode::SERVER_ERROR);
    // An account's own create, sent again, is no new account.
    CreatePlayer("uid-0");

    m_Now = m_Now.AddMinutes(61);
    CreatePlayer("one-too-many");
}

}  // namespace
