/*
 * Finds the season that is running now and carries out the grants made for it. GetRunningSeason
 * gathers the save, the progress and the event code into one value, which the grant functions then
 * work on. They change the save in memory and leave saving to the caller.
 */
#include "rules/season_event/season_play.h"

#include "data/rewards/item_reward_data_config.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_config_model.h"
#include "data/timed_events/event_currency.h"
#include "foundation/time/my_time_manager.h"
#include "rules/grant/reward_grant.h"

namespace OfflineLogic {

std::optional<RunningSeason> GetRunningSeason() {
    // Once all have ended the last season is still the one named, but outside its window nothing is sold or paid.
    const Shared<SeasonEventConfigModel> event = DBHelper::GetSeasonEventInfo();
    const auto gameData = DBHelper::GetGameData();
    const DateTime now = MyTimeManager::Now();
    // Both ends of the window are included: a play at exactly _StartDate or _EndDate still counts
    // as running. The null checks come first because the later tests read the event.
    if (!event || event->_EventCode.empty() || !gameData || now < event->_StartDate || now > event->_EndDate)
        return std::nullopt;
    return RunningSeason{gameData, DBHelper::GetSeasonEventData(), event->_EventCode,
                         DBHelper::GetCurrentSeasonEventDay()};
}

Shared<BaseRewardData> GrantItem(const RunningSeason& season, const DBSeasonEventItem& item, std::string_view location,
                                 const EventParams& customData) {
    return GetReward(ItemRewardDataConfig::ConvertListRewardConfigToOfferData(item.item_data), season.gameData,
                     location, customData);
}

Shared<BaseRewardData> GrantPlay(const RunningSeason& season, const DBSeasonEventItem& prize, std::string_view location,
                                 PlayPaidWith paidWith) {
    // The grant needs no check of the token or ad count; callers must have made sure that the play
    // is paid for before they get here.
    auto reward = GrantItem(season, prize, location);
    if (paidWith == PlayPaidWith::Token) DBHelper::DecreaseSeasonEventToken(*season.gameData, 1, location);
    SeasonEventData& progress = *season.progress;
    // A token play at 4 total and 2 today leaves 5 and 3 and takes one token. An ad play moves the
    // same two counters but lowers the ad plays left instead of the tokens.
    ++progress.total_spin_time;
    ++progress.today_spin;
    if (paidWith == PlayPaidWith::Ad) --progress.season_event_spin_ad;
    return reward;
}

}  // namespace OfflineLogic
