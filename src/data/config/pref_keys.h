/*
 * Holds the texts under which preferences are stored on the device, shared so that readers and
 * writers can't drift apart. The text is what counts: a constant can be renamed freely, but
 * changing its text leaves the values already stored under the old one unread. Two constants with
 * the same text would share one value. The last group are beginnings of keys and end in an
 * underscore, so that a number or name can follow directly.
 */
#pragma once

// The keys of the preferences that more than one place uses.
namespace GamePlayerPrefs {

inline constexpr char PREF_GAME_PLAYER_ID[] = "game_player_id";
// GetString and SetString compare against this key to decide whether to encrypt. Code that goes
// straight to Preferences would get the protected text.
inline constexpr char PREF_GAME_PLAYER_TOKEN[] = "game_token";
inline constexpr char PREF_PUSH_USER_ID[] = "one_signal_user_id";
// Kept as an int, where above 0 means yes.
inline constexpr char PREF_PUSH_USER_ID_SAVED[] = "is_save_one_signal_user_id";
inline constexpr char PREF_CHECK_INTERS_FINISH[] = "check_inters_finish";
inline constexpr char PREF_INTERS_LAST_CLOSE_TIME[] = "time_inters_last_close";
inline constexpr char PREF_TIME_PAUSE_GAME[] = "time_pause_game";
inline constexpr char PREF_WATCH_REWARD_TIME[] = "time_watch_reward";
inline constexpr char PREF_MY_COUNTRY[] = "my_country";
// A language code such as "en", which is also the default; TutorialMgr::GetMessage looks up a
// step's text by it.
inline constexpr char PREF_MY_LOCALIZE[] = "my_localize";
inline constexpr char PREF_FB_ID[] = "fb_id";
inline constexpr char PREF_FB_NAME[] = "fb_name";
inline constexpr char PREF_APPLE_ID[] = "apple_id";
inline constexpr char PREF_APPLE_NAME[] = "apple_name";
inline constexpr char PREF_CUR_HERO[] = "cur_hero";
// Reads as 60 through GetConfigFPS until one is set.
inline constexpr char PREF_CONFIG_FPS[] = "config_fps";
inline constexpr char PREF_CONFIG_DISABLE_TEST_MODE[] = "config_disable_test_mode";
inline constexpr char PREF_CURRENT_GAME_DATE[] = "pref_current_game_date";
inline constexpr char PREF_ADVERTISING_ID[] = "pref_advertising_id";
inline constexpr char PREF_SENT_ADS_ID_TO_SERVER[] = "pref_sent_ads_id_to_server";
inline constexpr char PREF_SHOW_UPDATE_MSG[] = "pref_show_update_msg";
inline constexpr char PREF_CLICK_RATE[] = "pref_click_rate";
inline constexpr char PREF_FIRST_OPEN[] = "pref_first_open";
inline constexpr char LAST_TIME_STAMINA_ADS[] = "pref_last_time_stamina_ads";
// Missing means 1, so a new installation starts with a reload due.
inline constexpr char PREF_SHOULD_RELOAD_PLAYER_DATA[] = "pref_should_reload_player_data";
inline constexpr char SHOW_WELCOME[] = "pref_show_welcome";
inline constexpr char PREF_USER_MAP_SEGMENT[] = "pref_user_map_segment";
inline constexpr char PREF_LAST_SHOW_ADS_RUBY[] = "pref_last_show_ads_ruby";
inline constexpr char PREF_CUR_MISSION_STATS[] = "pref_cur_mission_stats";
inline constexpr char PREF_FIRST_DROP_FINISH[] = "pref_first_drop_finish";
inline constexpr char UNLOCK_NEW_WORLD[] = "pref_unlock_new_world";
inline constexpr char MIGRATED_PLAYER_UPGRADE[] = "pref_migrated_player_upgrade";
inline constexpr char OPEN_BATTLE_PASS_COUNT[] = "pref_open_battle_pass_count";
// A key of its own, apart from the counts per level: those have an underscore and a number after
// the same words.
inline constexpr char CLICK_PLAY_COUNT[] = "pref_click_play_count";
inline constexpr char CLICK_PLAY_EVENT_COUNT[] = "pref_click_play_event_count";
inline constexpr char SHOULD_SHOW_TUT[] = "pref_should_show_tut";
inline constexpr char CURRENT_ENDLESS_FRAME[] = "pref_current_endless_frame";
inline constexpr char PREF_LOGGING_FB[] = "pref_logging_fb";
inline constexpr char PREF_LAST_PLAY_TIME[] = "pref_last_play_time";
inline constexpr char PREF_CHOOSE_LOGIN_STATUS[] = "pref_choose_login_status";
inline constexpr char PREF_CLICK_LOGOUT[] = "pref_click_logout";
inline constexpr char PREF_CLIENT_LAST_VERSION[] = "pref_client_last_version";
inline constexpr char PREF_LAST_CONFIG[] = "pref_last_config";
inline constexpr char PREF_LAST_PLAY_DIFFICULTY[] = "pref_last_play_difficulty";
// Raised by one on each call of IncreaseOpenGameCount.
inline constexpr char PREF_OPEN_GAME_COUNT[] = "pref_open_game_count";
inline constexpr char PREF_RANK_ENDLESS_REWARD[] = "pref_rank_endless_reward";
inline constexpr char PREF_SPLASH_SCREEN_BG[] = "pref_splash_screen_bg";

// Prefixes, completed by whoever uses them.
inline constexpr char PREF_WATCH_ADS_COUNT[] = "pref_watch_ads_count_";
inline constexpr char PREFT_LOAD_CACHE_IMAGES[] = "pref_load_cache_images_";
inline constexpr char PREF_HOME_NOTICE_CLICK[] = "pref_home_notice_click_";
inline constexpr char ACHIVEMENT_NOTI[] = "pref_achievement_noti_";
// PlayCountKey adds the level's number.
inline constexpr char PREF_PLAY_COUNT_LEVEL[] = "pref_click_play_count_";

}  // namespace GamePlayerPrefs
