/*
 * Copies configuration rows into typed fields. The constructor and the field initializers supply
 * the built-in values, and LoadInitValues then lays the table over them. The Read overloads choose
 * a parser by the type of the field. Most fields keep their present value when a row is unusable,
 * while the last group returns to its built-in value, so the two differ when values are loaded a
 * second time.
 */
#include "data/config/game_config_values.h"

#include "data/config/config_values.h"
#include "engine/core/math.h"
#include "foundation/util/string_utils.h"

namespace {

// Each leaves the field alone when its row is missing or does not parse.
void Read(std::string_view key, int& field) {
    // The field's present value is passed as the default, so an unusable row writes the same
    // number back. Since the overload follows the field's type, changing a field from int to float
    // also changes which texts its row may hold.
    field = DBHelper::GetConfigInt(key, field);
}
void Read(std::string_view key, float& field) {
    // Float fields accept the sheet notations too, so "(0.5)" loads as -0.5.
    field = DBHelper::GetConfigFloat(key, field);
}
void Read(std::string_view key, bool& field) {
    // Switches are stored as integers: 1 turns one on, 0 or a negative number turns it off. As a
    // default, true becomes 1 and false becomes 0, so a missing row, or a word such as "yes",
    // keeps the present state.
    field = DBHelper::GetConfigInt(key, field) > 0;
}
void Read(std::string_view key, std::string& field) {
    // Only a missing row keeps the text here; a row that is present but empty clears the field.
    field = DBHelper::GetConfigString(key, field);
}
void ReadTruncated(std::string_view key, int& field) {
    // For whole numbers whose rows may be written with a fraction: "2.9" loads as 2. The found
    // flag is needed because the look-up's default is 0, which would otherwise overwrite the field
    // when the row is missing.
    if (const auto [found, value] = DBHelper::GetGameConfigFloat(key); found) field = TruncateToInt(value);
}

}  // namespace

// This list holds until a non-empty "enable_event_tracking" row replaces it. The constructor must
// not call LoadInitValues, which itself builds a GameConfigValues and would then recurse without
// end.
GameConfigValues::GameConfigValues()
    : ENABLE_EVENTS{"ad_impression",
                    "asset_change",
                    "run_start",
                    "run_complete",
                    "match_end",
                    "match_start",
                    "select_perk",
                    "segment_change",
                    "Ad1",
                    "AdA",
                    "tut_move_show",
                    "tut_move_hide",
                    "tut_start_1",
                    "tut_start_3",
                    "tut_complete_1",
                    "tut_complete_3",
                    "tut_start_2",
                    "tut_complete_2",
                    "tut_start_6",
                    "tut_start_5",
                    "tut_complete_6",
                    "tut_complete_5",
                    "tut_start_9",
                    "tut_complete_9",
                    "tut_start_4",
                    "tut_start_17",
                    "tut_complete_17",
                    "tut_complete_4",
                    "tut_start_15",
                    "tut_start_18",
                    "tut_complete_18",
                    "tut_start_12",
                    "tut_complete_15",
                    "tut_complete_12",
                    "tut_start_19",
                    "tut_complete_19",
                    "tut_start_21",
                    "tut_complete_21",
                    "tut_start_20",
                    "tut_complete_20",
                    "tut_skip_intro",
                    "tut_show_intro",
                    "mini_event_purchase_click",
                    "mini_event_progress_claim_chest",
                    "mini_event_monopoly_open",
                    "mini_event_monopoly_play",
                    "mini_event_monopoly_select_dice_play",
                    "mini_event_whack_a_mole_open",
                    "mini_event_whack_a_mole_play",
                    "mini_event_whack_a_mole_timesup"} {}

void GameConfigValues::LoadInitValues() {
    // The row replaces the whole list and adds nothing to it: "run_start,Ad1" leaves just those
    // two events. An empty row counts as a missing one, so it cannot be used to switch all events
    // off.
    if (const std::string events = DBHelper::GetConfigString("enable_event_tracking"); !events.empty())
        ENABLE_EVENTS = StringUtils::Split(events, ',');
    // From here to the built-in group below, a value once loaded outlives its row: if a row sets
    // CF_EVENT_STAMINA to 12 and is later removed, the next load on the same object keeps 12, not
    // the initial 10.
    Read("url_privacy_policy", CF_URL_PRIVACY_POLICY);
    Read("url_term_of_service", CF_URL_TERM_OF_SERVICE);
    Read("cf_enemy_time_to_hit", CF_ENEMY_TIME_TO_HIT);
    Read("cf_hero_immortal_after_hit", CF_HERO_IMMORTAL_AFTER_HIT);
    // The key and the field have different names here, and in several lines below. The key must
    // match the table's row exactly, so renaming a field must leave its string alone.
    Read("show_home_first_run", CF_SHOW_SETTING_IN_GAME);
    Read("event_story_stamina", CF_STORY_EVENT_STAMINA);
    Read("cf_knockback_force", CF_KNOCKBACK_FORCE);
    Read("cf_decrease_difficult_by_lose", CF_DECREASE_DIFFICULT_BY_LOSE);
    Read("cf_event_stamina", CF_EVENT_STAMINA);
    Read("cf_event_stamina_easy", CF_EVENT_STAMINA_EASY);
    Read("cf_event_stamina_normal", CF_EVENT_STAMINA_NORMAL);
    Read("cf_event_stamina_hard", CF_EVENT_STAMINA_HARD);
    // Each bound loads independently, so a row for the minimum alone moves it against whatever
    // maximum the field already holds, at first 2.
    Read("cf_min_token_boss", CF_MIN_EVENT_TOKEN_BOSS);
    Read("cf_max_token_boss", CF_MAX_EVENT_TOKEN_BOSS);
    Read("cf_min_token_miniboss", CF_MIN_EVENT_TOKEN_MINIBOSS);
    Read("cf_max_token_miniboss", CF_MAX_EVENT_TOKEN_MINIBOSS);
    // The revive limits go through the float parser, so "2.0" is a valid way to write 2 in these
    // rows.
    ReadTruncated("cf_save_me_story_max", CF_SAVE_ME_STORYMODE_MAX);
    ReadTruncated("cf_save_me_quarrow_max", CF_SAVE_ME_QUARROW_MAX);
    ReadTruncated("cf_save_me_challenge_max", CF_SAVE_ME_CHALLENGE_MAX);
    // A share and not a percentage: 1 restores full health and 0.5 half of it.
    Read("cf_save_me_hp_ratio", CF_SAVE_ME_HP_RATIO);
    Read("cf_test_anim_enemy", CF_TEST_ANIM_ENEMY);
    Read("santa_max_ruby", CF_SANTA_MAX_RUBY);
    Read("santa_max_equipment", CF_SANTA_MAX_EQUIPMENT);
    Read("gold_reward_per_round_endless", CF_GOLD_PER_ROUND_ENDLESS);
    Read("round_per_equipment_endless", CF_ROUND_PER_EQUIPMENT_ENDLESS);
    Read("cf_endless_stamina", CF_ENDLESS_STAMINA);
    Read("endless_swap_hero_cd", CF_ENDLESS_SWAP_HERO_CD);
    Read("cf_pick_endless_map_rate", CF_PICK_MAP_ENDLESS_RATE);
    Read("cf_get_all_item_when_kill_boss_endless", CF_MAGNET_ITEMS_WHEN_KILL_BOSS);
    ReadTruncated("cf_save_me_endless_max", CF_SAVE_ME_ENDLESS_MAX);
    ReadTruncated("cf_max_perk_per_select_defend_event", CF_MAX_PERK_PER_SELECT_DEFEND_EVENT);
    // The key speaks of the miniboss although the field does not; the three scales after it have
    // one row for each difficulty.
    Read("defense_speed_multiplier_miniboss", CF_DEFENSE_SPEED_MULTIPLIER);
    Read("defense_speed_scale_easy", CF_DEFENSE_SCALE_SPEED_EASY);
    Read("defense_speed_scale_normal", CF_DEFENSE_SCALE_SPEED_NORMAL);
    Read("defense_speed_scale_hard", CF_DEFENSE_SCALE_SPEED_HARD);
    ReadTruncated("daily_challenge_daily_play", CF_DAILY_CHALLENGE_MAX_PLAY);
    // Truncation drops the fraction of this multiplier as well, so "1.5" gives 1 and has no effect
    // beyond the built-in value.
    ReadTruncated("cf_boss_raid_drop_multiplier", CF_BOSS_RAID_DROP_MULTIPLIER);
    Read("cf_defense_idle_max_time", CF_DEFENSE_IDLE_MAX_TIME);
    Read("cf_defense_idle_dmg_time", CF_DEFENSE_IDLE_DMG_TIME);
    Read("cf_defense_idle_dmg_ratio", CF_DEFENSE_IDLE_DMG_RATIO);
    Read("cf_defense_idle_lower_hp_kill", CF_DEFENSE_IDLE_LOWER_HP_KILL);
    Read("cf_duration_trap_blackhole", CF_DURATION_TRAP_BLACKHOLE);
    Read("cf_time_effect_trap_scarecrow", CF_TIME_EFFECT_TRAP_SCARECROW);
    Read("cf_time_effect_trap_thornvines", CF_TIME_EFFECT_TRAP_THORNVINES);
    Read("cf_time_effect_trap_hypnoshroom", CF_TIME_EFFECT_TRAP_HYPNO_SHROOM);
    Read("cf_time_effect_trap_handcuff", CF_TIME_EFFECT_TRAP_HANDCUFF);
    Read("cf_base_dmg_trap_spiketrap", CF_BASE_DMG_TRAP_SPIKE);
    Read("cf_max_cooldown_reduction_rate", CF_MAX_COOLDOWN_REDUCTION_RATE);
    // These ad switches start as true, so an offer stays on until its row says 0 or less.
    Read("cf_season_event_recheckin_ad", CF_SEASON_EVENT_RECHECKIN_AD);
    Read("cf_season_event_easy_quest_skip_ad", CF_SEASON_EVENT_EASY_QUEST_SKIP_AD);
    Read("cf_daily_quest_reclaim_ad", CF_DAILY_QUEST_RECLAIM_AD);
    Read("cf_weekly_quest_reclaim_ad", CF_WEEKLY_QUEST_RECLAIM_AD);
    Read("cf_beginner_quest_reclaim_ad", CF_BEGINNER_QUEST_RECLAIM_AD);
    Read("cf_bp_reclaim_ad", CF_BP_RECLAIM_AD);
    Read("cf_gf_reclaim_ad", CF_GF_RECLAIM_AD);
    Read("cf_claim_weapon_s_ad", CF_CLAIM_WEAPON_S_AD);
    Read("cf_claim_weapon_s_ad_time", CF_CLAIM_WEAPON_S_AD_TIME);
    Read("cf_unlock_claim_weapon_s_ad_chapter", CF_UNLOCK_CLAIM_WEAPON_S_AD_CHAPTER);
    Read("cf_unlock_claim_weapon_s_ad_level", CF_UNLOCK_CLAIM_WEAPON_S_AD_LEVEL);
    Read("cf_enable_hire_hero", CF_ENABLE_HERO_FOR_HIRE);
    Read("cf_enable_ad_hero_offer", CF_ENABLE_AD_HERO_OFFER);
    Read("unlock_feature_offer_ad_hero_chapter", CF_UNLOCK_OFFER_AD_HERO_CHAPTER);
    Read("unlock_feature_offer_ad_hero_level", CF_UNLOCK_OFFER_AD_HERO_LEVEL);
    Read("unlock_feature_hire_hero_chapter", CF_UNLOCK_HIRE_HERO_CHAPTER);
    Read("unlock_feature_hire_hero_level", CF_UNLOCK_HIRE_HERO_LEVEL);
    // The rates are fractions, 0.7 being 70 percent, and the minimums have rows of their own, so
    // the two can be tuned separately.
    Read("cf_low_device_groups_spawn_rate", CF_LOW_DEVICE_GROUPS_SPAWN_RATE);
    Read("cf_low_device_limit_enemy_rate", CF_LOW_DEVICE_LIMIT_ENEMY_RATE);
    Read("cf_low_device_delta_time_rate", CF_LOW_DEVICE_DELTA_TIME_RATE);
    Read("cf_minimum_groups_spawn", CF_MINIMUM_GROUPS_SPAWN);
    Read("cf_minimum_limit_enemies", CF_MINIMUM_LIMIT_ENEMIES);
    Read("cf_minimum_delta_time", CF_MINIMUM_DELTA_TIME);

    // These go back to their defaults when their rows have gone.
    const GameConfigValues builtIn;
    // The row is read as an integer although the field is a float. The default of 10 is written
    // out here and again in the field's initializer, so a change to one needs the same change to
    // the other.
    CF_SHOW_BLESSING = static_cast<float>(DBHelper::GetConfigInt("cf_show_blessing", 10));
    CF_HERO_DECREASE_SPEED_ICE = DBHelper::GetConfigFloat("cf_hero_speed_iced", builtIn.CF_HERO_DECREASE_SPEED_ICE);
    // The default comes from the fresh object and not from this one: if a row sets 6 and is later
    // removed, the next load gives 4 again.
    CF_MAX_PATROL_DEPLOY = DBHelper::GetConfigInt("cf_max_patrol_deploy", builtIn.CF_MAX_PATROL_DEPLOY);
    CF_PATROL_RATE_EACH_STAR = DBHelper::GetConfigFloat("cf_patrol_rate_each_star", builtIn.CF_PATROL_RATE_EACH_STAR);
    CF_PATROL_RATE_EACH_RARITY =
        DBHelper::GetConfigFloat("cf_patrol_rate_each_rarity", builtIn.CF_PATROL_RATE_EACH_RARITY);
    CF_DAILY_CHALLENGE_HERO_ATK_UP =
        DBHelper::GetConfigFloat("cf_daily_challenge_hero_atk_up", builtIn.CF_DAILY_CHALLENGE_HERO_ATK_UP);
    CF_DAILY_CHALLENGE_ENEMY_SHIELD =
        DBHelper::GetConfigFloat("cf_daily_challenge_enemy_shield", builtIn.CF_DAILY_CHALLENGE_ENEMY_SHIELD);
    CF_DAILY_CHALLENGE_ENEMY_EXPLODE =
        DBHelper::GetConfigFloat("cf_daily_challenge_enemy_explode", builtIn.CF_DAILY_CHALLENGE_ENEMY_EXPLODE);
    // With no row this becomes an empty string, which also clears a text loaded earlier.
    CF_STUCK_CHAPTER = DBHelper::GetConfigString("stuck_chapter");
    // The row holds the rule as its enum number, so renumbering DailyChallengeChestRule would
    // change what existing rows mean. Without a usable row the rule is Round.
    CF_DAILY_CHALLENGE_CHEST_RULE = static_cast<DailyChallengeChestRule>(
        DBHelper::GetConfigInt("cf_daily_challenge_chest_rule", static_cast<int>(DailyChallengeChestRule::Round)));
}
