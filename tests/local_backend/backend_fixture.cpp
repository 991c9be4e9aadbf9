/*
 * Runs a LocalBackend for each test and speaks to it through an HTTP client. Settings gathers the
 * fixture's members for the backend, both at construction and at Restart, so a test changes a
 * member first and then restarts. Get, Post and Upload differ in where they put the token and
 * hash, and all end in Send, which turns the reply into an Answer.
 */
#include "local_backend/backend_fixture.h"

#include <httplib.h>

#include "engine/assets/package.h"
#include "platform/crypto.h"
#include "platform/data_folder.h"
#include "platform/http_client.h"

namespace {

// The dates are chosen around the fixture's clock, 10 February 2026: mail 3 has expired by then
// and the code LATER has not opened yet.
constexpr char kContent[] = R"({
    "mails": [
        {"id": 1, "email_type": 1, "title": "Welcome", "gift": {"gold": 100}},
        {"id": 2, "title": "News"},
        {"id": 3, "title": "Old news", "expire_time": "2026-01-01T00:00:00"}
    ],
    "gift_codes": [
        {"id": 1, "giftcode": "HELLO", "reward": {"ruby": 50}},
        {"id": 2, "giftcode": "ONCE", "max_users": 1, "reward": {"gold": 10}},
        {"id": 3, "giftcode": "LATER", "time_from": "2027-01-01T00:00:00", "reward": {"gold": 10}}
    ],
    "endless_seasons": {"first_start": "2026-01-05T00:00:00", "days": 14},
    "endless_rivals": [{"username": "Rival", "avatar": "/images/rivals/brannoc.png", "floor": 12, "time_play": 280, "team_formation": [{"name_code": "Yeti"}]}]
})";

}  // namespace

LocalBackendTest::LocalBackendTest() : m_ShippedTables(Package::Folder() / "vrk_database.db") {
    // Built in the body, when the members that Settings reads already have their values.
    m_Backend = std::make_unique<LocalBackend>(Settings());
}

LocalBackendTest::~LocalBackendTest() {
    // The backend's clock reads m_Now through this, so the backend goes before any member does.
    m_Backend.reset();
}

LocalBackend::Settings LocalBackendTest::Settings() {
    // The clock is a callback, so a change to m_Now reaches a running backend at once. An identity
    // token passes when it is "id-token-of-" plus the user: "id-token-of-ann" for "ann".
    return {.dataFolder = Services::Get<DataFolder>().Path(),
            .shippedTables = m_ShippedTables,
            .content = kContent,
            .testerContent = m_TesterContent,
            .utcNow = [this] { return m_Now; },
            .verifyIdentity = [](const std::string& user,
                                 const std::string& token) { return token == "id-token-of-" + user; },
            .requestSeconds = m_RequestSeconds,
            .pictures = m_Pictures};
}

void LocalBackendTest::Restart() {
    // The old backend must be gone before the new one opens the same folder; assigning alone would
    // build the new one first.
    m_Backend.reset();
    m_Backend = std::make_unique<LocalBackend>(Settings());
}

LocalBackendTest::Answer LocalBackendTest::Send(const std::string& method, const std::string& target,
                                                const std::string& body,
                                                const std::vector<std::pair<std::string, std::string>>& headers) {
    httplib::Client client(m_Backend->Address());
    if (m_GiveUpAfter) client.set_read_timeout(std::chrono::duration<float>(*m_GiveUpAfter));
    httplib::Headers sent;
    for (const auto& [name, value] : headers) sent.emplace(name, value);
    const httplib::Result result =
        method == "GET" ? client.Get(target, sent) : client.Post(target, sent, body, "application/json; charset=utf-8");
    Answer answer;
    // Without a result the status stays 0, which tells a lost answer from an HTTP error.
    if (!result) return answer;
    answer.status = result->status;
    answer.body = result->body;
    // A body that is not JSON, such as a picture, leaves an empty Json and is no failure here.
    answer.json = Json::TryParse(result->body).value_or(Json());
    return answer;
}

LocalBackendTest::Answer LocalBackendTest::Get(const std::string& path, const std::string& token, Query query) {
    // With a name and a token T the target becomes "/v2/player/check_name?name=Rowan&token=T".
    // Only values are escaped, so keys must be plain.
    if (!token.empty()) query.emplace_back("token", token);
    std::string target = path;
    for (size_t i = 0; i < query.size(); ++i)
        target += (i == 0 ? "?" : "&") + query[i].first + "=" + HttpClient::Escape(query[i].second);
    return Send("GET", target, "", {{"token", token}});
}

LocalBackendTest::Answer LocalBackendTest::Post(const std::string& path, const std::string& body,
                                                const std::string& token) {
    return Send("POST", path, body, {{"token", token}});
}

LocalBackendTest::Answer LocalBackendTest::Upload(const std::string& path, const std::string& body,
                                                  const std::string& token, const std::optional<std::string>& hash) {
    // The path must not have a query of its own, as one is added here. The hash covers exactly the
    // bytes sent.
    return Send("POST", path + "?token=" + HttpClient::Escape(token), body,
                {{"token", token}, {"hash", hash.value_or(Crypto::Hex(Crypto::Md5(body)))}});
}

std::string LocalBackendTest::CreatePlayer(const std::string& uid, const std::string& name) {
    const Answer answer =
        Post("/v2/player/create_player", Json::Object({{"uid", uid}, {"name", name}, {"os_type", "android"}}).Dump());
    // Googletest's ASSERT macros need a void function, so a failure is noted here and the test
    // goes on.
    EXPECT_EQ(answer.Success(), 1) << answer.body;
    return answer.json["data"]["token"].AsString();
}
