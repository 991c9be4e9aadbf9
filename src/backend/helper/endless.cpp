/*
 * Passes each endless-mode request on to APIService with the token that GetPlayerToken returns at
 * that moment. Nothing is kept between calls, so a new token applies from the next request on, and
 * the caller's callback is handed over as it came.
 */
#include "backend/helper/endless.h"

#include "backend/api/player_token.h"

namespace APIHelper {

void GetTopEndless(const std::string& time_frame, Callback<GetTopEndlessResponse> callback) {
    APIService::GetTopEndless(GetPlayerToken(), time_frame, std::move(callback));
}

void GetEndlessRank(const std::string& time_frame, Callback<GetRankEndlessResponse> callback) {
    APIService::GetRankEndless(GetPlayerToken(), time_frame, std::move(callback));
}

void GetUserEndlessDetail(Callback<EndlessPlayerInfoResponse> callback) {
    APIService::GetEndlessInfoDetail(GetPlayerToken(), std::move(callback));
}

// The text goes on as it was given, neither parsed nor checked here, so the caller must build it
// complete.
void CreateEndlessModePlayer(std::string data, Callback<CreateEndlessPlayerResponse> callback) {
    APIService::CreatePlayerEndlessMode(GetPlayerToken(), std::move(data), std::move(callback));
}

void CreateEndlessModeMatch(std::string data, Callback<BaseResponse> callback) {
    APIService::CreateEndlessModeMatch(GetPlayerToken(), std::move(data), std::move(callback));
}

// The id is that of the player's entry, EndlessUserInfoData::id, which CreateEndlessModePlayer and
// GetUserEndlessDetail answer with.
void EditTeamEndlessMode(int id, std::string data, Callback<BaseResponse> callback) {
    APIService::EditEndlessTeam(GetPlayerToken(), id, std::move(data), std::move(callback));
}

void EndlessGetCurrentRanking(Callback<GetEndlessCurrentRankData> callback) {
    APIService::GetCurrentRanking(GetPlayerToken(), std::move(callback));
}

void EndlessGetMostRecentRanking(Callback<GetEndlessCurrentRankData> callback) {
    APIService::GetRecentRanking(GetPlayerToken(), std::move(callback));
}

void EndlessGetCurrentSeasonInfo(Callback<EndlessSeasonInfoResponse> callback) {
    APIService::GetEndlessSeasonInfo(GetPlayerToken(), std::move(callback));
}

}  // namespace APIHelper
