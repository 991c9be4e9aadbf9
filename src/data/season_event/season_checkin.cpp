/*
 * Looks up check-in rewards and tells whether one is waiting for the player. The lookups filter
 * the check-in table by event code and by the type text, "Daily" or "Sum", which has to match
 * exactly. IsHasUnclaimEventCheckin holds the rows of both types against the claim lists in the
 * season progress.
 */
#include "data/season_event/season_checkin.h"

#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/store/rows_by_field.h"
#include "data/timed_events/id_list.h"

namespace DBHelper {
namespace {

Rows<DBSeasonEventCheckin> CheckinsOfType(std::string_view eventCode, std::string_view type) {
    return GetListWhere<DBSeasonEventCheckin>(
        [&](const auto& row) { return row.event_code == eventCode && row.type == type; });
}

}  // namespace

Rows<DBSeasonEventCheckin> GetListDBSeasonEventCheckin(std::string_view eventCode) {
    return GetListBy(&DBSeasonEventCheckin::event_code, eventCode);
}

Rows<DBSeasonEventCheckin> GetListDBSeasonEventCheckinDaily(std::string_view eventCode) {
    return CheckinsOfType(eventCode, "Daily");
}

Rows<DBSeasonEventCheckin> GetListDBSeasonEventCheckinSum(std::string_view eventCode) {
    return CheckinsOfType(eventCode, "Sum");
}

Shared<DBSeasonEventCheckin> GetDBSeasonEventCheckinDailyByDay(std::string_view eventCode, int day) {
    return GetFirstWhere<DBSeasonEventCheckin>(
        [&](const auto& row) { return row.event_code == eventCode && row.type == "Daily" && row.day == day; });
}

bool IsHasUnclaimEventCheckin(const Shared<DBGameData>& gameData) {
    const std::string eventCode = GetRunningSeasonEventCode();
    if (eventCode.empty()) return false;
    const Shared<SeasonEventData> progress = gameData ? gameData->data->season_event_data : GetSeasonEventData();
    const int today = progress->last_day_login;
    const std::vector<int>& claimedDays = progress->list_claimed_checkin_daily;

    // The number of daily rows stands for the last day with a reward, which relies on days
    // numbered from 1 without gaps. With 7 rows, day 8 no longer reports a daily reward.
    if (today <= std::ssize(GetListDBSeasonEventCheckinDaily(eventCode)) && !IdList::Has(claimedDays, today))
        return true;
    // A total needs enough event days and enough claimed daily rewards. With 4 days claimed on day
    // 6, the row for 3 counts until it is claimed itself, and the row for 5 does not.
    return std::ranges::any_of(GetListDBSeasonEventCheckinSum(eventCode), [&](const auto& row) {
        return row->day <= today && row->day <= std::ssize(claimedDays) &&
               !IdList::Has(progress->list_claimed_checkin_sum, row->day);
    });
}

}  // namespace DBHelper
