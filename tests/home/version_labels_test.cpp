/*
 * Checks the version label, which joins the player's name, the app version, the config set and the
 * server into one text, in its short form, its test mode form and its form off Android.
 */
#include "home/settings/version_labels.h"

#include "backend/api/api_service.h"
#include "backend/helper/config_sync.h"
#include "data/config/build_configs.h"
#include "engine/core/services.h"
#include "foundation/constants.h"
#include "platform/device.h"
#include "support/data_test.h"

namespace {

class VersionLabelsTest : public DataTest {};

TEST_F(VersionLabelsTest, TheLabelNamesThePlayerTheBuildTheSetAndTheServer) {
    Services::Get<Device>().m_AppVersion = "1.0.0";
    APIHelper::CONFIG_SET_NAME() = "update_32";
    // The name is empty without an account, so the text begins with the hyphen that would follow
    // it.
    EXPECT_EQ(AppVersionLabel::VersionText(), "-1.0.0-update_32-Test") << "no account yet";
    CreatePlayer();
    BuildConfigs::NullableInstance()->SERVER_LIVE = "https://live.example";
    // The endpoint now equals SERVER_LIVE, which turns "Test" into "Live".
    APIService::getInstance().API_ENDPOINT = "https://live.example";
    EXPECT_EQ(AppVersionLabel::VersionText(), "Guest-1.0.0-update_32-Live");

    Constants::Get().TEST_MODE = true;
    EXPECT_THAT(AppVersionLabel::VersionText(),
                testing::StartsWith("Guest:Version Live-1.0.0.32(update_32) Date:03/28/2024 18:14:26 Map: 0"));
    // Test mode replaces the whole label, so it has to be off again for the short form below.
    Constants::Get().TEST_MODE = false;

    // Off Android the build's number follows its version.
    Services::Get<Device>().m_AppVersionCode = 10000;
    // The code follows the version with nothing between them: "1.0.0" and 10000 give "1.0.010000".
    Services::Get<Device>().m_Platform = RuntimePlatform::Linux;
    EXPECT_EQ(AppVersionLabel::VersionText(), "Guest-1.0.010000-update_32-Live");
}

}  // namespace
