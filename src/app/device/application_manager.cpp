#include "app/device/application_manager.h"

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/android_memory_checker.h"
#include "app/remote_config/my_firebase.h"
#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "platform/device.h"

void ApplicationManager::InitApp() {
    AdMediationMgr::InitAds();
}

bool ApplicationManager::CheckIsLowBattery() {
    const float level = Services::Get<Device>().BatteryLevel();
    SimpleLog::Log(fmt::format("System info: battery level {}%", level * 100));
    return level > 0 && level <= MyFirebase::GetRemoteConfigFloat("low_battery", 0.1f);
}

bool ApplicationManager::CheckIsLowMem() {
    return AndroidMemoryChecker::IsDeviceWeak(MyFirebase::GetRemoteConfigInt("low_mem_warning", 250));
}

bool ApplicationManager::CheckIsLowDevice() {
    return Services::Get<Device>().m_TotalMemoryMb < MyFirebase::GetRemoteConfigInt("low_mem_device", 4096);
}

std::string ApplicationManager::GetCountryCode() {
    return StringUtils::ToLower(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_COUNTRY));
}

void ApplicationManager::SetCountryCode(std::string_view code) {
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_MY_COUNTRY, StringUtils::ToLower(code));
}
