#include <httplib.h>

#include "app/launch/launch.h"
#include "backend/api/api_service.h"
#include "engine/reflect/json_value.h"
#include "local_backend/local_backend.h"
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
    const httplib::Result answer = httplib::Client(address).Get("/v2/info");
    ASSERT_TRUE(answer);
    EXPECT_EQ(Json::Parse(answer->body)["success"].AsInt(), 1);
}

}  // namespace
