#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/season_event/season_event_types.h"
#include "data/timed_events/event_progress.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// The player's progress in one season event. A new event starts a new record.
struct SeasonEventData : EventProgress {
    std::string event_code;
    int season_event_token = 0;  // pays for spins and lottery plays
    int season_event_coin = 0;   // pays in the exchange
    OrderedMap<SeasonEventQuestType, int> quest_progress;
    OrderedMap<SeasonEventQuestType, int> quest_claim;  // the highest milestone claimed
    int get_event_chest = 0;
    int show_first_offer = 0;
    OrderedMap<std::string, int> exchange_count;
    std::optional<std::string> last_spin_item;
    int total_spin_time = 0;
    int today_spin = 0;
    int claimed_refund = 0;
    int season_event_spin_ad = 3;  // spins by ad left today

    int total_play_battle = 0;
    int today_play_battle = 0;
    int today_play_battle_ad = 0;
    int buy_x2_token_battle = 0;
    int easy_defense_win_count = 0;
    int normal_defense_win_count = 0;
    int hard_defense_play_count = 0;
    int easy_3_stars = 0;
    int normal_3_stars = 0;
    int hard_3_stars = 0;

    OrderedMap<int, std::string> list_lottery_reward;  // each line's reward item; empty between rounds
    OrderedMap<int, std::string> list_lottery_ticket;  // the prize that each opened slot gave
    std::vector<int> list_completed_lottery_reward;
    std::vector<int> list_claimed_lottery_reward;
    std::vector<int> list_claimed_lottery_ticket;
    std::vector<int> list_claimable_lottery_ticket;  // the slots that the next plays may open
    int last_lottery_ticket_to_claim = 0;            // held back, to be opened last

    GV_FIELDS(event_code, season_event_token, season_event_coin, quest_progress, quest_claim, daily_login,
              last_day_login, login_count, get_event_chest, show_first_offer, offer_buy_count, exchange_count,
              last_spin_item, total_spin_time, today_spin, claimed_refund, season_event_spin_ad, total_play_battle,
              today_play_battle, today_play_battle_ad, buy_x2_token_battle, easy_defense_win_count,
              normal_defense_win_count, hard_defense_play_count, easy_3_stars, normal_3_stars, hard_3_stars,
              daily_quest_progress_n, list_daily_quest_claimed, list_showed_easy_quest, list_showed_hard_quest,
              is_claimed_special_achievement, list_claimed_checkin_daily, list_claimed_checkin_sum, list_lottery_reward,
              list_lottery_ticket, list_completed_lottery_reward, list_claimed_lottery_reward,
              list_claimed_lottery_ticket, list_claimable_lottery_ticket, last_lottery_ticket_to_claim);

    // Records the day's login, and renews the day's spins, battles and quests.
    void SetLogin(int day, bool value);
    void ResetDailySpin();

    int GetQuestPoint(SeasonEventQuestType type) const { return quest_progress.GetOr(type); }
    void UpdateQuestPoint(SeasonEventQuestType type, int point) { quest_progress[type] = point; }
    int GetQuestClaimPoint(SeasonEventQuestType type) const { return quest_claim.GetOr(type); }
    void UpdateQuestClaim(SeasonEventQuestType type, int point) { quest_claim[type] = point; }

    bool IsLotteryRewardComplete(int line) const;
    bool IsLotteryRewardClaim(int line) const;
    bool IsLotteryTicketClaim(int slot) const;
};
