/*
 * Holds the property keys as text, and the list of those that may go to the analytics service.
 * SetFirebaseUserProperty tells the listener of any key, then compares it with that list before
 * sending. A new key that should reach the service therefore needs both a constant and an entry in
 * ENABLE_PROPERTIES.
 */
#pragma once

#include <string_view>

// The keys of the player's properties at the analytics service.
namespace UserProperty {

// The arrays convert to string_view, which compares characters and not addresses, so a key built
// at run time matches if its text is the same. All keys from here to LAST_CHAPTER_RUN are on the
// list.
inline constexpr char CONFIG_SET_NAME[] = "config_set_name";
inline constexpr char VERSION_CODE[] = "version_code";
// This and PLAYER_ID are on the list, so their values do go to the service once it is available.
inline constexpr char USERNAME[] = "username";
inline constexpr char PLAYER_ID[] = "player_id";
inline constexpr char LEVEL[] = "level";
inline constexpr char STAMINA[] = "stamina";
// The text is shorter than the constant's name: look for "best_time" at the service.
inline constexpr char BEST_WORLD_TIME[] = "best_time";
inline constexpr char BEST_CHAPTER_PVE[] = "best_chapter_pve";
inline constexpr char BEST_CHAPTER_CHALLENGE[] = "best_chapter_challenge";
inline constexpr char LAST_CHAPTER_RUN[] = "last_chapter_run";
// Not on the list, so only the listener hears it.
inline constexpr char TUT_STATUS[] = "tut_status";
inline constexpr char GOLD[] = "gold";
inline constexpr char GOLD_SPENT[] = "gold_spent";
inline constexpr char RUBY[] = "ruby";
inline constexpr char RUBY_SPENT[] = "ruby_spent";
// The three event item keys and EXP are not on the list and stay local.
inline constexpr char EVENT_ITEM_CURRENT[] = "event_item";
inline constexpr char EVENT_ITEM_TOTAL[] = "event_item_total";
inline constexpr char EVENT_ITEM_SPENT[] = "event_item_spent";
inline constexpr char EXP[] = "exp";
// From here to ZONE_STATUS the keys are not on the list either.
inline constexpr char NETWORK[] = "network";
inline constexpr char CAMPAIGN[] = "campaign";
inline constexpr char ADGROUP[] = "adgroup";
inline constexpr char CREATIVE[] = "creative";
inline constexpr char ZONE_STATUS[] = "zone_status";
inline constexpr char USER_SEGMENT[] = "user_segment";
// Written by NoteLastEvent in the log with the joined names of recent events. It is not on the
// list, so the joined text goes to the listener only.
inline constexpr char LAST_EVENT[] = "last_event";
inline constexpr char LOGIN_DAY_COUNT[] = "login_day_count";
inline constexpr char TALENT_UPGRADED[] = "talent_upgraded";
inline constexpr char PURCHASE_COUNT[] = "purchase_count";
inline constexpr char PURCHASE_SUM[] = "purchase_sum";
// Stays local, unlike the purchase keys above and the watch counts below.
inline constexpr char ITEM_COLLECTED[] = "item_collected";
inline constexpr char INTER_WATCHED[] = "inter_watched";
inline constexpr char AD_WATCHED[] = "ad_watched";
inline constexpr char SESSION_COUNT[] = "session_count";
// Of the game counts from here to GAME_PLAY_COUNT, only that last one is on the list.
inline constexpr char GAME_OVER_COUNT[] = "game_over_count";
inline constexpr char GAME_WIN_COUNT[] = "game_win_count";
inline constexpr char GAME_PLAY_PVE[] = "game_play_pve";
inline constexpr char GAME_WIN_PVE[] = "game_win_pve";
inline constexpr char GAME_LOSE_PVE[] = "game_lose_pve";
inline constexpr char GAME_PLAY_COUNT[] = "game_play_count";
// From here to WORLD_START the keys describe matches and the current run, and none is on the list.
inline constexpr char MATCH_END[] = "match_end";
inline constexpr char MATCH_START[] = "match_start";
// The text is "current_room", the beginning of the next key. Whole texts are compared, so listing
// one would not let the other through.
inline constexpr char CURRENT_WORLD_ROOM[] = "current_room";
inline constexpr char CURRENT_ROOM_ID[] = "current_room_id";
inline constexpr char CURRENT_RUN_REVIVED[] = "current_run_revived";
inline constexpr char CURRENT_RUN_CORE_LEVEL[] = "current_run_core_level";
inline constexpr char CURRENT_RUN_TIME[] = "current_run_time";
inline constexpr char CURRENT_RESUME[] = "current_resume";
inline constexpr char WORLD_START[] = "world_start";
// On the list, while LAST_PERKS below is not.
inline constexpr char PREDICTION_TYPE[] = "prediction_type";
inline constexpr char LAST_PERKS[] = "last_perks";

// The only ones that leave the device.
inline constexpr std::string_view ENABLE_PROPERTIES[] = {CONFIG_SET_NAME,
                                                         VERSION_CODE,
                                                         USERNAME,
                                                         PLAYER_ID,
                                                         LEVEL,
                                                         BEST_WORLD_TIME,
                                                         GOLD,
                                                         GOLD_SPENT,
                                                         RUBY,
                                                         RUBY_SPENT,
                                                         USER_SEGMENT,
                                                         LOGIN_DAY_COUNT,
                                                         TALENT_UPGRADED,
                                                         PURCHASE_COUNT,
                                                         PURCHASE_SUM,
                                                         AD_WATCHED,
                                                         SESSION_COUNT,
                                                         GAME_PLAY_COUNT,
                                                         PREDICTION_TYPE,
                                                         LAST_CHAPTER_RUN,
                                                         BEST_CHAPTER_PVE,
                                                         BEST_CHAPTER_CHALLENGE,
                                                         STAMINA,
                                                         INTER_WATCHED};

}  // namespace UserProperty
