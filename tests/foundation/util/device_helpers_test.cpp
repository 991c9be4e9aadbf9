/*
 * Sets fields of the shared Device service and checks what the helpers make of them, from the
 * game's language code to the screen's size in inches, along with the clipboard and the unit
 * conversions.
 */
#include "engine/core/services.h"
#include "engine/render/screen.h"
#include "foundation/util/platform_utils.h"
#include "platform/clipboard.h"
#include "platform/device.h"
#include "support/engine_test.h"

namespace {

class DeviceHelpers : public EngineTest {
protected:
    Device& m_Device = Services::Get<Device>();
};

TEST_F(DeviceHelpers, TheLanguageCodeIsTheGamesOwn) {
    // Region and encoding are dropped, and some codes are replaced, such as vi by vn and he by iw.
    // A bare zh gives cn, but with a region or script it gives en, as do unknown and empty
    // locales.
    const std::pair<const char*, const char*> cases[] = {
        {"vi_VN", "vn"}, {"pt_BR", "pt"}, {"he_IL", "iw"},       {"id", "in"}, {"be_BY", "by"}, {"sr_RS", "sh"},
        {"nb_NO", "no"}, {"eu_ES", "eu"}, {"de_DE.UTF-8", "de"}, {"zh", "cn"}, {"zh_CN", "en"}, {"zh-Hant", "en"},
        {"C", "en"},     {"", "en"},      {"xx_YY", "en"},
    };
    for (const auto& [locale, code] : cases) {
        m_Device.m_Locale = locale;
        EXPECT_EQ(MyUtils::GetLanguageCode(), code) << locale;
    }
}

TEST_F(DeviceHelpers, PlatformFactsComeFromTheDevice) {
    m_Device.m_AppIdentifier = "com.gorvask.beta";
    m_Device.m_AppVersionCode = 42;
    m_Device.m_IsOnline = false;
    m_Device.m_Dpi = 160;
    Screen::SetSize(960, 1280);

    EXPECT_THAT(MyUtils::GetAppstoreURL(), testing::EndsWith("=com.gorvask.beta"));
    EXPECT_EQ(MyUtils::GetCurrentRuntimePlatform(), "android");
    EXPECT_EQ(MyUtils::GetAndroidVersionCode(), 42);
    EXPECT_FALSE(MyUtils::CheckInternet());
    // The diagonal in pixels over the dots per inch: 960 and 1280 give a diagonal of 1600, and
    // 1600 / 160 = 10.
    EXPECT_FLOAT_EQ(MyUtils::GetScreenSizeInInches(), 10);
    MyUtils::CopyToClipboard("GV-7Q2K");
    EXPECT_EQ(Services::Get<Clipboard>().GetText(), "GV-7Q2K");
    EXPECT_EQ(MyUtils::ConvertBytesToMb(1048576), 1.0);
    EXPECT_EQ(MyUtils::ConvertKbToMb(1536), 1.5);
}

}  // namespace
