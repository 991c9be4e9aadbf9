/*
 * Sets one fault after another on the running backend and checks what a client gets from it, from
 * no answer at all to well-formed JSON with fields of the wrong type. SetFault replaces the fault
 * before it, so each check belongs to the call just above it, and an empty fault at the end brings
 * the normal answers back.
 */
#include "local_backend/backend_fixture.h"

namespace {

using FaultTest = LocalBackendTest;

TEST_F(FaultTest, TestsCanMakeTheBackendSlowDropAnswersOrAnswerWrongly) {
    const std::string token = CreatePlayer("uid-1");
    const std::string path = "/v2/player/load_player_data";

    // Far slower than the client waits, and let go as soon as the backend stops.
    Backend().SetFault({.kind = BackendFault::Kind::Slow, .seconds = 3600, .path = path});
    // Half a second against the fault's 3600, so the client gives up first; status 0 means that no
    // answer came.
    m_GiveUpAfter = 0.5f;
    EXPECT_EQ(Get(path, token).status, 0);
    m_GiveUpAfter.reset();
    EXPECT_EQ(Get("/v2/info").Success(), 1);  // the others answer as usual

    // With no path given, the fault covers this route too.
    Backend().SetFault({.kind = BackendFault::Kind::Slow, .seconds = 0.05f});
    EXPECT_EQ(Get(path, token).Success(), 1);

    Backend().SetFault({.kind = BackendFault::Kind::Drop});
    EXPECT_EQ(Get(path, token).status, 0);

    Backend().SetFault({.kind = BackendFault::Kind::ServerError});
    EXPECT_EQ(Get(path, token).status, 500);

    Backend().SetFault({.kind = BackendFault::Kind::Truncated});
    const Answer truncated = Get(path, token);
    EXPECT_EQ(truncated.status, 200);
    EXPECT_FALSE(Json::TryParse(truncated.body));

    Backend().SetFault({.kind = BackendFault::Kind::WrongTypes});
    const Answer wrong = Get(path, token);
    ASSERT_TRUE(wrong.json.IsObject());
    EXPECT_FALSE(wrong.json["success"].IsNumber());
    EXPECT_FALSE(wrong.json["data"].IsObject());

    Backend().SetFault({});
    EXPECT_EQ(Get(path, token).Success(), 1);
}

}  // namespace
