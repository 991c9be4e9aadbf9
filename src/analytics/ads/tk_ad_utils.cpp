/*
 * Holds the parts of the ad facade that answer at once: remove-ads ownership and its pack, the
 * time stamps, the unfinished-interstitial flag and the tests for a banner. The state lives in
 * user properties, the saved game and the device's preferences, so nothing is kept here between
 * calls. ShouldShowBanner joins the tests, while showing and hiding go through AdMediationMgr.
 */
#include "analytics/ads/tk_ad_utils.h"

#include <charconv>

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/ad_prefs.h"
#include "analytics/segments/user_segment_manager.h"
#include "data/ad_rewards/data_ad_rewards.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "data/save/user_properties.h"
#include "data/shop/shop.h"
#include "engine/core/services.h"
#include "foundation/util/simple_log.h"
#include "platform/device.h"

namespace TKAdUtils {

bool CheckRemoveAds() {
    return DBHelper::GetUserPropertyInt("remove_ad") > 0;
}

void SetRemoveAds(int owned) {
    DBHelper::SetUserProperty("remove_ad", std::to_string(owned));
}

void IncreaseAdWatchedToday() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return;
    ++gameData->data->GetAdRewards()->ad_watched_today;
    DBHelper::SaveGameData(gameData);
}

Shared<DBShopItem> GetRemoveAdShopItem() {
    if (DBHelper::GetConfigInt("remove_ads_reduce", 1) > 0) {
        // A setting of zero or less falls back to the built-in step.
        const auto atLeast1 = [](int value, int fallback) { return value < 1 ? fallback : value; };
        const int a = atLeast1(DBHelper::GetConfigInt("remove_ads_reduce_25_times", 3), 3);
        const int b = atLeast1(DBHelper::GetConfigInt("remove_ads_reduce_50_times", 6), 6);
        const Shared<DBGameData> gameData = DBHelper::GetGameData();
        const int shown = gameData ? gameData->data->total_remove_ads_show : 0;
        // With steps 3 and 6, showings 0 to 2 give the plain pack, 3 to 5 the first reduction and
        // 6 onwards the second. Taking min and max keeps the steps in order when the two settings
        // are swapped.
        const char* nameCode = shown < std::min(a, b)   ? "RemoveAds"
                               : shown < std::max(a, b) ? "RemoveAds_Reduce25"
                                                        : "RemoveAds_Reduce50";
        // A reduced pack missing from the shop falls through to the plain one below.
        if (Shared<DBShopItem> item = DBHelper::GetShopByNameCode(nameCode)) return item;
    }
    return DBHelper::GetShopByNameCode("RemoveAds");
}

void LogIntersCloseTime() {
    AdPrefs::Stamp(GamePlayerPrefs::PREF_INTERS_LAST_CLOSE_TIME);
}

void LogWatchRewardTime() {
    AdPrefs::Stamp(GamePlayerPrefs::PREF_WATCH_REWARD_TIME);
}

void LogPauseTime() {
    AdPrefs::Stamp(GamePlayerPrefs::PREF_TIME_PAUSE_GAME);
}

void LogIntersFinish(int finished) {
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, finished);
}

bool CheckIntersAd() {
    // The default of 1 makes a device that never stored the flag count as finished; a stored 0
    // marks one under way.
    return GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CHECK_INTERS_FINISH, 1) == 0;
}

bool ShowBanner() {
    return AdMediationMgr::ShowBanner();
}

void HideBanner() {
    AdMediationMgr::HideBanner();
}

bool ShouldShowBanner() {
    return GameConfigManager::getInstance().CheckEnable_Ad_Banner() && CheckBannerPace() && !CheckRemoveAds() &&
           UserSegmentManager::getInstance().m_EnableBannerAdByCountry;
}

bool CheckBannerPace() {
    const int chapter = DBHelper::GetConfigInt("chapter_show_banner", 1);
    if (UserData::GetBestWorld() < chapter) {
        SimpleLog::Log(fmt::format("Banner: best world {} below {}", UserData::GetBestWorld(), chapter));
        return false;
    }
    const double minutes = AdPrefs::MinutesSinceStart();
    SimpleLog::Log(fmt::format("Banner: {} minutes since start", minutes));
    // With the default of 1, 0.9 minutes since the start refuses the banner and 1.0 allows it.
    return minutes >= DBHelper::GetConfigInt("banner_delay_start", 1);
}

int GetAndroidSDKVersion() {
    const std::string& system = Services::Get<Device>().m_OperatingSystem;
    const size_t at = system.find("API-");
    int level = 0;
    // Two characters after the marker are read, so "API-33" gives 33. The npos test comes first
    // because adding 6 to npos would wrap round to 5 and could pass the size test.
    if (at == std::string::npos || at + 6 > system.size() ||
        std::from_chars(system.data() + at + 4, system.data() + at + 6, level).ec != std::errc()) {
        return 0;
    }
    SimpleLog::Log(fmt::format("os {} android api level {}", system, level));
    return level;
}

}  // namespace TKAdUtils
