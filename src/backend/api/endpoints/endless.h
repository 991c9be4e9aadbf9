/*
 * Declares the endless mode's operations, which return at once with nothing and hand their record
 * to the callback. Tokens and time frames are taken by reference, the JSON texts by value.
 */
#pragma once

#include <string>

#include "backend/api/api_service.h"
#include "backend/records/endless_answers.h"

// Endless play and its leaderboards. The entry, match and line-up records arrive as JSON text, ready to send.
namespace APIService {

void GetTopEndless(const std::string& token, const std::string& time_frame, Callback<GetTopEndlessResponse> callback);
void GetRankEndless(const std::string& token, const std::string& time_frame, Callback<GetRankEndlessResponse> callback);
void GetEndlessInfoDetail(const std::string& token, Callback<EndlessPlayerInfoResponse> callback);
// The text is taken by value and moved into the request, so a caller that no longer needs it can
// move it in and spare a copy.
void CreatePlayerEndlessMode(const std::string& token, std::string playerData,
                             Callback<CreateEndlessPlayerResponse> callback);
void CreateEndlessModeMatch(const std::string& token, std::string match_data, Callback<BaseResponse> callback);
// The id selects the line-up through the URL, so the data is sent without it being added.
void EditEndlessTeam(const std::string& token, int id, std::string data, Callback<BaseResponse> callback);
void GetCurrentRanking(const std::string& token, Callback<GetEndlessCurrentRankData> callback);
void GetRecentRanking(const std::string& token, Callback<GetEndlessCurrentRankData> callback);
void GetEndlessSeasonInfo(const std::string& token, Callback<EndlessSeasonInfoResponse> callback);

}  // namespace APIService
