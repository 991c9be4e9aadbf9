/*
 * Renews a mini event's daily state at login: the shared progress first, then the plays.
 */
#include "data/mini_event/mini_event_data.h"

#include "data/mini_event/mini_event_utils.h"

void MiniEventData::SetLogin(int day, bool value) {
    BeginDay(day, value);
    ResetDailySpin();
}

void MiniEventData::ResetDailySpin() {
    today_play = 0;
    // The allowance comes from the config, not from the field's initial 3.
    mini_event_ad_play = MiniEventUtils::GetMiniEventDailyAdPlay();
}
