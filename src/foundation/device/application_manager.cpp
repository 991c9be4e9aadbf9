/*
 * Compares battery and memory readings with limits from the remote config, and keeps the player's
 * country code in the preferences. CheckBatteryStatusChange turns the battery and free memory
 * checks into one of two sets of time steps read from the game's config. It acts only when called,
 * as nothing here polls the device. The check of total memory stands apart and has no part in that
 * choice.
 */
#include "foundation/device/application_manager.h"

#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "foundation/device/android_memory_checker.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "platform/device.h"

// What the device tells of itself: its battery, its memory and its country. The start of its services is the app's.

bool ApplicationManager::CheckIsLowBattery() {
    const float level = Services::Get<Device>().BatteryLevel();
    SimpleLog::Log(fmt::format("System info: battery level {}%", level * 100));
    // A reading of zero or less never counts as low. With a limit of 0.1, a level of 0.08 is low
    // and 0.11 is not.
    return level > 0 && level <= MyFirebase::GetRemoteConfigFloat("low_battery", 0.1f);
}

bool ApplicationManager::CheckIsLowMem() {
    return AndroidMemoryChecker::IsDeviceWeak(MyFirebase::GetRemoteConfigInt("low_mem_warning", 250));
}

bool ApplicationManager::CheckIsLowDevice() {
    const int total = Services::Get<Device>().m_TotalMemoryMb;
    SimpleLog::Log(fmt::format("System info: total mem: {} Mb", total));
    return total < MyFirebase::GetRemoteConfigInt("low_mem_device", 4096);
}

void ApplicationManager::CheckBatteryStatusChange() {
    // Either shortage is enough, and memory is not asked about once the battery has proved low.
    if (CheckIsLowBattery() || CheckIsLowMem()) {
        // At the default 0.04 a second of game time takes 25 physics steps, against 50 at the 0.02
        // of the other branch.
        Time::SetFixedDelta(DBHelper::GetConfigFloat("cf_low_time_rate", 0.04f));
        ParticleSystem::SetMaxStep(DBHelper::GetConfigFloat("cf_low_particle_time_rate", 0.04f));
    } else {
        Time::SetFixedDelta(DBHelper::GetConfigFloat("cf_high_time_rate", 0.02f));
        ParticleSystem::SetMaxStep(DBHelper::GetConfigFloat("cf_high_particle_time_rate", 0.03f));
        GameConfigManager::getInstance().SetupFPS();
    }
}

std::string ApplicationManager::GetCountryCode() {
    return StringUtils::ToLower(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_COUNTRY));
}

void ApplicationManager::SetCountryCode(std::string_view code) {
    // Lowered on the way in and again on the way out, so a code stored in capitals by other means
    // still reads the same.
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_MY_COUNTRY, StringUtils::ToLower(code));
}
