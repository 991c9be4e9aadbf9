/*
 * Launches the game with different options and checks which server it talks to: it runs its own
 * only when it is neither offline nor given an address. The second test keeps that server from
 * starting and reads the notice left for the player.
 */
#include <httplib.h>

#include "app/launch/launch.h"
#include "backend/api/api_service.h"
#include "engine/reflect/json_value.h"
#include "local_backend/local_backend.h"
#include "platform/data_folder.h"
#include "platform/notices.h"
#include "platform/translations.h"
#include "support/engine_test.h"

namespace {

using LaunchTest = EngineTest;

TEST_F(LaunchTest, WithNoServerTheGameRunsItsOwnOnLoopback) {
    LaunchGame({.offline = true});
    EXPECT_FALSE(Services::Find<LocalBackend>());
    LaunchGame({.server = "https://example.invalid"});
    EXPECT_FALSE(Services::Find<LocalBackend>());
    EXPECT_EQ(APIService::getInstance().API_ENDPOINT, "https://example.invalid");

    LaunchGame({});
    ASSERT_TRUE(Services::Find<LocalBackend>());
    const std::string address = Services::Find<LocalBackend>()->Address();
    EXPECT_TRUE(address.starts_with("http://127.0.0.1:")) << address;
    EXPECT_EQ(APIService::getInstance().API_ENDPOINT, address);
    // A real request over the socket shows that the server listens at that address, beyond being
    // registered as a service.
    const httplib::Result answer = httplib::Client(address).Get("/v2/info");
    ASSERT_TRUE(answer);
    EXPECT_EQ(Json::Parse(answer->body)["success"].AsInt(), 1);
}

// A server that cannot open its file says so in the player's language, chosen after the start, with the file named.
TEST_F(LaunchTest, AServerThatCannotStartIsToldOfInThePlayersLanguage) {
    const std::filesystem::path file = Services::Get<DataFolder>().Path() / LocalBackend::kFileName;
    // A folder standing where the server's file belongs makes opening that file fail.
    std::filesystem::create_directories(file);
    LaunchGame({});
    EXPECT_FALSE(Services::Find<LocalBackend>());
    Translations& translations = Services::Get<Translations>();
    // The language changes between the launch and Take, so a notice worded at launch would come
    // out in English and fail below.
    ASSERT_TRUE(translations.SetLanguage("pt"));
    const std::vector<std::string> told = Services::Get<Notices>().Take();
    // English returns before the size check, since a failed ASSERT leaves the test at once.
    ASSERT_TRUE(translations.SetLanguage("en"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_THAT(told[0], testing::AllOf(testing::StartsWith("O servidor local não consegue abrir seu arquivo " +
                                                            file.string() + "."),
                                        testing::EndsWith("Até lá, o jogo roda sem o seu servidor."),
                                        testing::Not(testing::HasSubstr("cannot"))));
}

}  // namespace
