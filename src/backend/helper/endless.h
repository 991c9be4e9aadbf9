/*
 * Declares the game's calls for endless play, which take no player token because the
 * implementation adds it. Each returns nothing and reports through its callback, so work that
 * needs an answer, such as the entry id for EditTeamEndlessMode, belongs in the callback of the
 * earlier call.
 */
#pragma once

#include <string>

#include "backend/api/endpoints/endless.h"
#include "backend/helper/account.h"

// Endless play and its leaderboards, answered as the backend answers.
namespace APIHelper {

void GetTopEndless(const std::string& time_frame, Callback<GetTopEndlessResponse> callback);
void GetEndlessRank(const std::string& time_frame, Callback<GetRankEndlessResponse> callback);
void GetUserEndlessDetail(Callback<EndlessPlayerInfoResponse> callback);
void CreateEndlessModePlayer(std::string data, Callback<CreateEndlessPlayerResponse> callback);
void CreateEndlessModeMatch(std::string data, Callback<BaseResponse> callback);
void EditTeamEndlessMode(int id, std::string data, Callback<BaseResponse> callback);
void EndlessGetCurrentRanking(Callback<GetEndlessCurrentRankData> callback);
void EndlessGetMostRecentRanking(Callback<GetEndlessCurrentRankData> callback);
void EndlessGetCurrentSeasonInfo(Callback<EndlessSeasonInfoResponse> callback);

}  // namespace APIHelper
