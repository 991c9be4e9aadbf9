/*
 * Starts the player's day in the season record and answers whether a lottery line or ticket is
 * already in its lists.
 */
#include "data/season_event/season_event_data.h"

#include "data/season_event/season_event_utils.h"
#include "data/timed_events/id_list.h"

// BeginDay comes first because the Login quest copies login_count, which has to include this
// login. The copy replaces the old points instead of adding to them.
void SeasonEventData::SetLogin(int day, bool value) {
    BeginDay(day, value);
    UpdateQuestPoint(SeasonEventQuestType::Login, login_count);
    ResetDailySpin();
}

void SeasonEventData::ResetDailySpin() {
    today_spin = 0;
    today_play_battle = 0;
    today_play_battle_ad = 0;
    // Refilled from the config, so the field's initial value does not limit later days.
    season_event_spin_ad = SeasonEventUtils::GetDailySeasonEventSpinAdCount();
}

bool SeasonEventData::IsLotteryRewardComplete(int line) const {
    return IdList::Has(list_completed_lottery_reward, line);
}

bool SeasonEventData::IsLotteryRewardClaim(int line) const {
    return IdList::Has(list_claimed_lottery_reward, line);
}

bool SeasonEventData::IsLotteryTicketClaim(int slot) const {
    return IdList::Has(list_claimed_lottery_ticket, slot);
}
