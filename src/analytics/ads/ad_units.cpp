#include "analytics/ads/ad_units.h"

#include "data/config/build_configs.h"
#include "data/config/config_values.h"

namespace AdUnits {
namespace {

struct Unit {
    AdFormat format;
    bool lowDevice;
    const char* configKey;
    std::string BuildConfigs::* buildField;
    const char* builtIn;
};

// The built-in units are those of the deployment; configuration and the build override them.
constexpr Unit kUnits[] = {
    {AdFormat::Interstitial, false, "ad_unit_inter_android", &BuildConfigs::MaxInterAndroid, "5c1e0f7a9b3d2e41"},
    {AdFormat::Interstitial, true, "ad_unit_inter_low_device_android", &BuildConfigs::MaxInterAndroid_LowDevice,
     "8d2a6b4c0e9f1a37"},
    {AdFormat::Rewarded, false, "ad_unit_reward_android", &BuildConfigs::MaxRewardAndroid, "a7f3c91e5d0b2468"},
    {AdFormat::Rewarded, true, "ad_unit_reward_low_device_android", &BuildConfigs::MaxRewardAndroid_LowDevice,
     "3b9e7d1f6a2c0d85"},
    {AdFormat::Banner, false, "ad_unit_banner_android", &BuildConfigs::MaxBannerAndroid, "e0c4a8f2b6d19357"},
    {AdFormat::Banner, true, "ad_unit_banner_low_device_android", &BuildConfigs::MaxBannerAndroid_LowDevice,
     "1f5d9b3e7c0a4862"},
};

}  // namespace

std::string Pick(AdFormat format, bool lowDevice) {
    const Shared<BuildConfigs> build = BuildConfigs::NullableInstance();
    for (const Unit& unit : kUnits) {
        if (unit.format != format || unit.lowDevice != lowDevice) continue;
        const std::string picked = DBHelper::GetConfigString(unit.configKey, build ? (*build).*unit.buildField : "");
        return picked.empty() ? unit.builtIn : picked;
    }
    return "";
}

}  // namespace AdUnits
