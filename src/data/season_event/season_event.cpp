/*
 * Works out which season applies, which day of it this is and what it can give. GetSeasonEventInfo
 * builds a fresh model from the config table on each call, while the event code and the time left
 * come from the model that SeasonEventUtils keeps. CheckDailyLoginSeasonEvent compares the day
 * with the progress record and hands a new day to SeasonEventUtils. Prizes come from filters over
 * the tables, and DrawSeasonEventItem picks one by weight.
 */
#include "data/season_event/season_event.h"

#include "data/calendar/game_day.h"
#include "data/config/config_values.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event_utils.h"
#include "data/store/rows_by_field.h"
#include "engine/core/random.h"
#include "foundation/time/my_time_manager.h"

namespace DBHelper {

Shared<SeasonEventConfigModel> GetSeasonEventInfo() {
    const Rows<DBSeasonEventConfig> rows = GetList<DBSeasonEventConfig>();
    if (rows.empty()) return nullptr;
    // The seasons follow one another in the table: the first that has not ended runs, or the last once all have.
    const DateTime now = MyTimeManager::Now();
    Shared<SeasonEventConfigModel> model;
    // Only the end date is tested, so a season that has yet to start can be chosen, and callers
    // that need it under way must check _StartDate themselves.
    for (const auto& row : rows) {
        model = GetSeasonEventInfo(*row);
        if (now <= model->_EndDate) break;
    }
    // The table is not empty here, so the loop has set model. Only the chosen model is normalised,
    // as those passed over are dropped.
    model->Normalize();
    return model;
}

Shared<SeasonEventConfigModel> GetSeasonEventInfo(const DBSeasonEventConfig& row) {
    return MakeShared<SeasonEventConfigModel>(row);
}

std::string GetRunningSeasonEventCode() {
    const Shared<SeasonEventConfigModel> event = SeasonEventUtils::GetSeasonEventConfigModel();
    return event ? event->_EventCode : std::string();
}

Shared<SeasonEventData> ResetSeasonEventData() {
    return GetSeasonEventData(true);
}

Rows<DBSeasonEventItem> GetDBSeasonEventItem() {
    return GetList<DBSeasonEventItem>();
}

Rows<DBSeasonEventItem> GetDBSeasonEventItem(std::string_view eventCode) {
    return GetListBy(&DBSeasonEventItem::event_code, eventCode);
}

Rows<DBSeasonEventItem> GetDBSeasonEventItem(std::string_view eventCode, SeasonEventItemType type) {
    const std::string category = EnumName(type);
    return GetListWhere<DBSeasonEventItem>(
        [&](const auto& row) { return row.event_code == eventCode && row.category == category; });
}

Shared<DBSeasonEventItem> DrawSeasonEventItem(const Rows<DBSeasonEventItem>& items) {
    float total = 0;
    for (const auto& item : items) total += item->SpinRate();
    const float roll = Random::Range(0.0f, total);
    float sum = 0;
    // Weights 1 and 3 total 4: a roll of 0.5 takes the first item, but a roll of 1 takes the
    // second, because the sum must exceed the roll. The predicate carries the running sum, so the
    // items must be visited once each and in order.
    const auto drawn = std::ranges::find_if(items, [&](const auto& item) { return (sum += item->SpinRate()) > roll; });
    return drawn == items.end() ? nullptr : *drawn;
}

int GetCurrentSeasonEventDay() {
    const Shared<SeasonEventConfigModel> event = GetSeasonEventInfo();
    // Counting from midnight of the start date makes the day change at midnight, not at the
    // starting hour. A season that starts on the 10th at 08:00 is on day 2 by the 11th at 01:00.
    return event ? (MyTimeManager::Now() - event->_StartDate.Date()).Days() + 1 : 0;
}

bool CheckDailyLoginSeasonEvent() {
    const int day = GetCurrentSeasonEventDay();
    // Days that were missed are not made up: with day 3 recorded last and day 5 today, only day 5
    // is passed on.
    if (day == 0 || GetSeasonEventData()->last_day_login >= day) return false;
    SeasonEventUtils::RecordLoginSeasonEvent(day);
    return true;
}

int GetSeasonEventLoginDays() {
    return GetSeasonEventData()->CountLoginDays();
}

double GetSeasonEventSpinTimeRemainInSeconds() {
    return GameDay::SecondsLeft();
}

double GetSeasonEventTimeRemainInSeconds() {
    const Shared<SeasonEventConfigModel> event = SeasonEventUtils::GetSeasonEventConfigModel();
    return event ? (event->_EndDate - MyTimeManager::Now()).TotalSeconds() : 0;
}

bool HasSeasonEventSpinToken() {
    const Shared<SeasonEventData> progress = GetSeasonEventData();
    return progress->season_event_token >= 1 && progress->today_spin < GetConfigInt("se_max_daily_spin", 100);
}

Rows<DBSeasonEventReward> GetListSeasonEventRewards(int type) {
    return GetListBy(&DBSeasonEventReward::type, type);
}

Rows<DBSeasonSpinPrice> GetListSpinPrice() {
    return GetList<DBSeasonSpinPrice>();
}

Rows<DBSeasonSpinItem> GetListSpinItem() {
    return GetList<DBSeasonSpinItem>();
}

Rows<DBSeasonSpinItem> GetListSpinItem(int level) {
    return GetListWhere<DBSeasonSpinItem>([&](const auto& row) { return row.data && row.data->level == level; });
}

}  // namespace DBHelper
