#include <httplib.h>

#include "app/launch/launch.h"
#include "engine/reflect/json_value.h"
#include "local_backend/local_backend.h"
#include "support/engine_test.h"

namespace {

using LaunchTest = EngineTest;

TEST_F(LaunchTest, WithNoServerTheGameRunsItsOwnOnLoopback) {
    LaunchGame({.server = "https://example.invalid"});
    EXPECT_FALSE(Services::Find<LocalBackend>());
    LaunchGame({.offline = true});
    EXPECT_FALSE(Services::Find<LocalBackend>());

    LaunchGame({});
    ASSERT_TRUE(Services::Find<LocalBackend>());
    const std::string address = Services::Find<LocalBackend>()->Address();
    EXPECT_TRUE(address.starts_with("http://127.0.0.1:")) << address;
    const httplib::Result answer = httplib::Client(address).Get("/v2/info");
    ASSERT_TRUE(answer);
    EXPECT_EQ(Json::Parse(answer->body)["success"].AsInt(), 1);
}

}  // namespace
