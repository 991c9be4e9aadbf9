/*
 * Holds the remote keys with their defaults and the typed getters over them. The first call of
 * Service hands the defaults to the platform's remote configuration, and Read goes through
 * Service, so that no getter can run before they are in place. The number getters parse the text
 * strictly and turn to the caller's default, with a logged warning, when that fails. Keys marked
 * for testing are registered with the test prefix, and whoever reads one must put the same prefix
 * before the name.
 */
#include "foundation/remote_config/my_firebase.h"

#include <charconv>
#include <cmath>
#include <map>

#include "data/config/build_configs.h"
#include "data/config/game_player_prefs.h"
#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "foundation/constants.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "platform/remote_config.h"
#include "platform/translations.h"

namespace {

// A default the build's settings give, for the keys whose values are ids and addresses.
using Setting = std::string (*)(const BuildConfigs&);

// One key the game knows. Those without a default are listed too, so that this table is the whole of the remote
// configuration: their reads fall back to the caller's default.
struct RemoteKey {
    // The bare name; the test prefix is added at registration.
    const char* name;
    // Null means that the row has no fixed text; a row with a text never asks its setting.
    const char* defaultText = nullptr;
    // When set, the default is registered under GetTestPrefix() + name, so in test mode a read of
    // the bare name does not find it.
    bool testPrefix = false;
    // Called once, at registration, and only when the build's settings are there.
    Setting setting = nullptr;
};

// Names the bare true in the rows below.
constexpr bool kTest = true;

// The ids and keys are empty unless the build's settings name them.
const RemoteKey kKeys[] = {
    {"app_update_message"},
    {"policy_url"},
    {"tos_url"},
    {"support_url"},
    {"facebook_url", nullptr, false, [](const BuildConfigs& build) { return build.URL_FANPAGE; }},
    {"discord_url"},
    {"mail_feedback", nullptr, false, [](const BuildConfigs& build) { return build.MAIL_FEEDBACK; }},
    {"world_show_rate", "5"},
    {"server_maintain", "0"},
    {"server_maintain_msg", "Hello"},
    {"server_maintain_link"},
    {"api_host"},
    {"show_btn_gift_code", "0"},
    {"show_button_event", "0", kTest},
    {"interstitial_end_game", "0"},
    {MyFirebase::REQUEST_TIME_OUT, "15"},
    {MyFirebase::LOG_LAST_EVENT, "3"},
    {MyFirebase::UPDATE_TIME_OUT, "5"},
    {"interstitial_end_quarrow", "0"},
    {"interstitial_end_strike", "0"},
    {MyFirebase::AUTO_CHECK_LANGUAGE, "1"},
    {"login_only_agree_term", "1"},
    {"enable_all_features", "0"},
    {"inter_end_game_exclude_ads_count", "30"},
    {"inter_end_game_lose_count", "0"},
    {"inter_end_game_win_count", "0"},
    {"inters_player_level", "4"},
    {MyFirebase::LANGUAGE_ENABLE, "en,pt", kTest},
    {"force_update", "0"},
    {"reload_ad_all", "1"},
    {"retry_ad_time", "1"},
    {"retry_ad_delay", "2"},
    {"user_segment_filter", nullptr, kTest,
     [](const BuildConfigs&) { return Package::Find("Data/user_segment_filter.json").value_or(""); }},
    {MyFirebase::CHOOSE_REWARD, "0", kTest},
    {"offer_show_time", "1"},
    {"sync_data_interval", "2"},
    {"sync_max_retry", "5"},
    {"disable_power_require", "0", kTest},
    {"gear_cache_batch_count", "5"},
    {"popup_chest", "0"},
    {"popup_shop", "1"},
    {"appsflyer_key", nullptr, false, [](const BuildConfigs& build) { return build.AdjustKey; }},
    {"mission_btn_home", "1"},
    {"log_appsflyer", "0"},
    {"log_facebook", "0"},
    {"btn_leaderboard", "1", kTest},
    {"time_tutorial_skip", "5"},
    {"time_tutorial_next", "0"},
    {"btn_leaderboard_time", "20/05/2020"},
    {"override_segment", "", kTest},
    {"map_segment", "0", kTest},
    {"time_show_banner", "2"},
    {"ad_close_wait", "1.5"},
    {"auto_receive_reward", "0.1"},
    {"arena_scale_hp", "5.0"},
    {"arena_competitor_normal", "1000"},
    {"arena_competitor_hard", "10000"},
    {"arena_competitor_easy", "5000"},
    {"arena_hero_bot", nullptr, false,
     [](const BuildConfigs&) { return Package::Find("Data/arena_hero_bot.json").value_or(""); }},
    {"shop_tab", "0"},
    {"home_ads_ruby", "0"},
    {"buy_gold_ad", "1"},
    {"popup_buy_gold_status", "0"},
    {"buy_material_ad", "0"},
    {"arena_matching_power", "40000"},
    {"equip_require_level", "1"},
    {"enable_ui_hitted_effect", "0"},
    {"applovin_key"},
    {MyFirebase::CLIENT_NAME},
    {"max_inter_id", nullptr, false, [](const BuildConfigs& build) { return build.MaxInterAndroid; }},
    {"max_reward_id", nullptr, false, [](const BuildConfigs& build) { return build.MaxRewardAndroid; }},
    {"max_inter_id_ios", nullptr, false, [](const BuildConfigs& build) { return build.MaxInterIOS; }},
    {"max_reward_id_ios", nullptr, false, [](const BuildConfigs& build) { return build.MaxRewardIOS; }},
    {"reroll_ruby", "0"},
    {"claim_all_perk_ruby", "0"},
    {"init_ruby", "150"},
    {"init_gold", "500"},
    {"init_revive", "0"},
    {"max_re_roll", "3"},
    {"level_re_roll", "1"},
    {"require_online", ""},
    {"saved_game_start_15", "0"},
    {"ruby_inter_reward", "5"},
    {"shop_lock_shard_tut", "Hero"},
    {"shop_lock_chest_tut", "Equipment"},
    {"disable_exit_first_run", "0"},
    {"disable_jump_before_tut", "0"},
    {"disable_tut", "0"},
    {"irs_rv_wait", "0.3"},
    {"ad_boost_type", "1"},
    {"disable_inter_sdk27", "0"},
    {"perk_btn_position", "right"},
    {"merchant_reroll", "1"},
    {"mediation_type", "1"},
    {"perk_2nd_angel", "PerkHeal"},
    {"att_location", "splash"},
    {"room_gacha_type", "1"},
    {"bp_require_internet", "1"},
    {"endless_require_internet", "1"},
    {"event_require_internet", "1"},
    {MyFirebase::PREDICTION_TYPE, "none"},
    {MyFirebase::CHEST_FREE_FIRST, "0"},
    {"chest_open_type", "1"},
    {"daily_gift_x2", "0"},
    {"enable_daily_gift", "1"},
};

// The defaults of the keys made from parts.
std::map<std::string, std::string, std::less<>> BuiltKeyDefaults() {
    // The platform is part of this key's name, so it cannot stand in the constant table. Its
    // default is this build's own version.
    return {{MyFirebase::KEY_APP_VERSION(), std::to_string(Constants::CONFIG_VERSION)}};
}

}  // namespace

// Both steps run on each call, but the work sits in the constructor of Registered, which runs when
// that service is first made.
RemoteConfig& MyFirebase::Service() {
    struct Registered {
        Registered() {
            // The built keys go in first, and emplace keeps an entry that is already there, so a
            // row of the same name would not replace one.
            std::map<std::string, std::string, std::less<>> defaults = BuiltKeyDefaults();
            const Shared<BuildConfigs> build = BuildConfigs::NullableInstance();
            for (const RemoteKey& key : kKeys) {
                // In test mode "language_enable" is registered as "test_language_enable";
                // otherwise the prefix is empty and the name stays as it is.
                const std::string name = key.testPrefix ? MyFirebase::GetTestPrefix() + key.name : key.name;
                // This tests the pointer, not the length of the text. A row with neither a text
                // nor a usable setting registers nothing, which leaves the answer to the caller's
                // default.
                if (key.defaultText) {
                    defaults.emplace(name, key.defaultText);
                } else if (key.setting && build) {
                    defaults.emplace(name, key.setting(*build));
                }
            }
            // Asks for the service directly: going through Service() here would come back to this
            // constructor before it is done.
            Services::Get<RemoteConfig>().SetDefaults(std::move(defaults));
        }
    };
    // Must stay before the return, so that the caller gets a service that already knows the
    // defaults.
    Services::Get<Registered>();
    return Services::Get<RemoteConfig>();
}

namespace {

std::optional<std::string> Read(std::string_view key) {
    return MyFirebase::Service().GetValue(key);
}

// Takes the text only if all of it is one number: "15" gives 15, while "15s", " 15" and "+15" give
// nothing. As an integer "5.0" fails too, because reading stops at the point. A number outside the
// range of the type is an error, not a clamped value.
template <class Number>
std::optional<Number> Parse(const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Serves a missing value and one that does not parse alike, so the warning can also appear for a
// key that has a text.
template <class Number>
Number Fallback(std::string_view key, Number defaultValue) {
    SimpleLog::LogWarning(fmt::format("RemoteConfig: key not found {}", key));
    return defaultValue;
}

}  // namespace

std::string MyFirebase::GetTestPrefix() {
    return Constants::Get().TEST_MODE ? "test_" : "";
}

std::string MyFirebase::KEY_ADS_CONFIG() {
    return fmt::format("{}ad_config_{}", GetTestPrefix(), MyUtils::GetCurrentRuntimePlatform());
}

// Takes no test prefix, unlike KEY_ADS_CONFIG, so test builds share this key with the others.
std::string MyFirebase::KEY_CONFIG_SET_OVERRIDE() {
    return fmt::format("configset_{}_{}", MyUtils::GetCurrentRuntimePlatform(), Constants::CONFIG_VERSION);
}

std::string MyFirebase::KEY_STORE_URL() {
    return "appstore_url_" + MyUtils::GetCurrentRuntimePlatform();
}

std::string MyFirebase::KEY_APP_VERSION() {
    return MyUtils::GetCurrentRuntimePlatform() + "_version";
}

// No default is registered for this key, unlike KEY_APP_VERSION, so without a remote value the
// caller's default decides.
std::string MyFirebase::KEY_APP_VERSION_CODE() {
    return MyUtils::GetCurrentRuntimePlatform() + "_version_code";
}

// Parses in 64 bits and keeps the low 32, so a larger number wraps instead of falling back:
// 4294967295 gives -1 and 3000000000 gives -1294967296. Only a number beyond 64 bits gives the
// default.
int MyFirebase::GetRemoteConfigInt(std::string_view key, int defaultValue) {
    const std::optional<int64_t> value = Parse<int64_t>(Read(key).value_or(""));
    return value ? static_cast<int>(static_cast<uint32_t>(*value)) : Fallback(key, defaultValue);
}

// The parser accepts "inf" and "nan" as numbers; the finite check sends those to the default as
// well.
float MyFirebase::GetRemoteConfigFloat(std::string_view key, float defaultValue) {
    const std::optional<double> value = Parse<double>(Read(key).value_or(""));
    return value && std::isfinite(*value) ? static_cast<float>(*value) : Fallback(key, defaultValue);
}

// The caller's default plays no part here; GetRemoteConfigStringvalue is the getter that applies
// it.
std::string MyFirebase::GetRemoteConfigString(std::string_view key, std::string_view) {
    return Read(key).value_or("");
}

std::string MyFirebase::GetRemoteConfigStringvalue(std::string_view key, std::string_view defaultValue) {
    const std::string value = GetRemoteConfigString(key, defaultValue);
    return value.empty() ? std::string(defaultValue) : value;
}

// The stored "config_test" wins, then the remote value, then a name made from the version, such as
// "update_12" for a version of 12.
std::string MyFirebase::GetConfigSetName() {
    std::string name = GamePlayerPrefs::GetString("config_test");
    if (name.empty())
        name =
            GetRemoteConfigStringvalue(KEY_CONFIG_SET_OVERRIDE(), fmt::format("update_{}", Constants::CONFIG_VERSION));
    Log::Info("ConfigSet: {}", name);
    return name;
}

std::vector<std::string> MyFirebase::GetEnableLanguages() {
    // A language without texts of its own would show English under another name.
    const std::vector<std::string> shipped = Services::Get<Translations>().Languages();
    // The "en" here counts only when the service gives no text; the table registers a default of
    // its own under the same prefixed key.
    std::vector<std::string> enabled =
        StringUtils::Split(GetRemoteConfigStringvalue(GetTestPrefix() + LANGUAGE_ENABLE, "en"), ',');
    // Keeps the configured order and compares codes exactly, case included. With "en,pt"
    // configured and texts for en alone, the result is en; it is empty when nothing matches.
    std::erase_if(enabled, [&shipped](const std::string& code) { return std::ranges::count(shipped, code) == 0; });
    return enabled;
}

// A number above 0 means yes; a missing or unreadable value counts as 0.
bool MyFirebase::IsChooseReward() {
    return GetRemoteConfigInt(GetTestPrefix() + CHOOSE_REWARD, 0) > 0;
}
