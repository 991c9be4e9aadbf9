#pragma once

#include "data/mini_event/mini_event_types.h"
#include "data/timed_events/event_progress.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// The player's progress in one window of a mini event.
struct MiniEventData : EventProgress {
    int today_play = 0;
    int mini_event_ad_play = 3;                   // plays by ad left today
    OrderedMap<int, bool> reward_progress_claim;  // by chest index
    int buy_x2_offer = 0;

    GV_FIELDS(today_play, mini_event_ad_play, reward_progress_claim, offer_buy_count, daily_login, last_day_login,
              login_count, buy_x2_offer, daily_quest_progress_n, list_daily_quest_claimed, list_showed_easy_quest,
              list_showed_hard_quest, is_claimed_special_achievement, list_claimed_checkin_daily,
              list_claimed_checkin_sum);

    // Records the day's login, and renews the day's plays and quests.
    void SetLogin(int day, bool value);
    void ResetDailySpin();
};

// The dice board's own counters.
struct MonopolyData {
    bool first_time_show_offer = false;
    int mini_event_monopoly_token = 0;
    int current_slot = 0;
    int current_cumulative_spins = 0;           // the event score
    int mini_event_monopoly_elective_dice = 0;  // dice whose face the player chooses

    GV_FIELDS(first_time_show_offer, mini_event_monopoly_token, current_slot, current_cumulative_spins,
              mini_event_monopoly_elective_dice);

    // Never below 0.
    void SetToken(int count) { mini_event_monopoly_token = count < 0 ? 0 : count; }
};

// Whack-a-mole's own counters.
struct WhackAMoleData {
    bool first_time_show_offer = false;
    int mini_event_whackamole_token = 0;
    int total_play_time = 0;  // games played
    int total_mole_kill = 0;  // the event score
    // A game paid for and not yet scored: 1 with a token, 2 with an advert. A kill in the game leaves it set.
    int unfinished_play = 0;

    GV_FIELDS(first_time_show_offer, mini_event_whackamole_token, total_play_time, total_mole_kill, unfinished_play);
};
