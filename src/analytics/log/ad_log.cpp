/*
 * Turns ad offers, watched ads, retries and shown networks into game log events. The four reward
 * reports share RewardAt, so they carry the same parameters and differ only in the event name.
 */
#include "analytics/log/ad_log.h"

#include "data/rewards/offer_data.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/util/simple_log.h"

namespace TKGameLog {

using namespace TKGameLogCode;

namespace {

// One place for the parameter names keeps an offer, the player's answer and the reward comparable
// by location and amount.
LogParams RewardAt(std::string_view location, const OfferData& reward) {
    return {{"ad_location", location}, {"gold_receive", reward.gold}, {"ruby_receive", reward.ruby}};
}

}  // namespace

void LogAdEvent(std::string_view eventName, std::string_view buttonName, const LogParams& more) {
    SimpleLog::Log(fmt::format("Ad event {}->{}", eventName, buttonName));
    // The button name goes in first and the caller's own parameters are added after it.
    LogEvent(eventName, LogParams{{"button_name", buttonName}}.Add(more));
}

void LogWatchAdReward(std::string_view location, const OfferData& reward) {
    LogEvent(watch_ad_reward, RewardAt(location, reward));
}

void LogAskWatchAdReward(std::string_view location, const OfferData& reward) {
    LogEvent(ask_watch_reward, RewardAt(location, reward));
}

void LogAskWatchAdOk(std::string_view location, const OfferData& reward) {
    LogEvent(ask_watch_reward_ok, RewardAt(location, reward));
}

void LogAskWatchAdCancel(std::string_view location, const OfferData& reward) {
    LogEvent(ask_watch_reward_cancel, RewardAt(location, reward));
}

void LogAdRetry(int retryTime) {
    LogEvent(retry_ad, {{"retry_time", retryTime}});
}

void ShowAdNetwork(std::string_view network) {
    LogEvent(show_ad_network, {{"network", network}});
}

}  // namespace TKGameLog
