/*
 * Declares the calls that report an ad offer, the player's answer, the reward, a retry and the
 * network shown. OfferData is only declared here; code that builds one needs its full definition.
 */
#pragma once

#include "foundation/log/tk_game_log.h"

struct OfferData;

// Reports on ads and their rewards.
namespace TKGameLog {

void LogAdEvent(std::string_view eventName, std::string_view buttonName, const LogParams& more = {});
void LogWatchAdReward(std::string_view location, const OfferData& reward);
void LogAskWatchAdReward(std::string_view location, const OfferData& reward);
void LogAskWatchAdOk(std::string_view location, const OfferData& reward);
void LogAskWatchAdCancel(std::string_view location, const OfferData& reward);
void LogAdRetry(int retryTime);
void ShowAdNetwork(std::string_view network);

}  // namespace TKGameLog
