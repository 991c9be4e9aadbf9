/*
 * Sends the endless mode's reads and writes. Reads are GETs whose Call comes from one of two
 * helpers that fill the query form. Writes are hashed POSTs that pass ready JSON text as the body
 * and the token beside it, outside the form.
 */
#include "backend/api/endpoints/endless.h"

#include "backend/api/endpoint_table.h"

namespace APIService {

namespace {

// Serves the reads that need nothing but the player's token.
Call TokenOnly(const std::string& token) {
    return {.query = WebForm().Add("token", token)};
}

// Shared by the top list and the rank, so both ask for a time frame in the same way. The text is
// passed on unchecked.
Call InTimeFrame(const std::string& token, const std::string& time_frame) {
    return {.query = WebForm().Add("time_frame", time_frame).Add("token", token)};
}

}  // namespace

void GetTopEndless(const std::string& token, const std::string& time_frame, Callback<GetTopEndlessResponse> callback) {
    Send(API_V2_GET_TOP_ENDLESS, InTimeFrame(token, time_frame), std::move(callback));
}

void GetRankEndless(const std::string& token, const std::string& time_frame,
                    Callback<GetRankEndlessResponse> callback) {
    Send(API_V2_GET_RANK_ENDLESS, InTimeFrame(token, time_frame), std::move(callback));
}

void GetEndlessInfoDetail(const std::string& token, Callback<EndlessPlayerInfoResponse> callback) {
    Send(API_DETAIL_ENDLESS, TokenOnly(token), std::move(callback));
}

void CreatePlayerEndlessMode(const std::string& token, std::string playerData,
                             Callback<CreateEndlessPlayerResponse> callback) {
    // Uses .token rather than the query form, because the row is Hashed.
    Send(API_CREATE_ENDLESS, {.body = std::move(playerData), .token = token}, std::move(callback));
}

void CreateEndlessModeMatch(const std::string& token, std::string match_data, Callback<BaseResponse> callback) {
    Send(API_CREATE_ENDLESS_MODE_MATCH, {.body = std::move(match_data), .token = token}, std::move(callback));
}

void EditEndlessTeam(const std::string& token, int id, std::string data, Callback<BaseResponse> callback) {
    // The id goes into the path and not into the body: id 7 posts to "/endless-mode/edit/7".
    // Designated initializers must keep the order of Call's members, so .pathSuffix comes last.
    Send(API_EDIT_TEAM_ENDLESS, {.body = std::move(data), .token = token, .pathSuffix = std::to_string(id)},
         std::move(callback));
}

void GetCurrentRanking(const std::string& token, Callback<GetEndlessCurrentRankData> callback) {
    Send(API_GET_CURRENT_RANKING_ENDLESS, TokenOnly(token), std::move(callback));
}

// Differs from GetCurrentRanking in the endpoint alone; the answer has the same type.
void GetRecentRanking(const std::string& token, Callback<GetEndlessCurrentRankData> callback) {
    Send(API_GET_MOST_RECENT_RANKING_ENDLESS, TokenOnly(token), std::move(callback));
}

void GetEndlessSeasonInfo(const std::string& token, Callback<EndlessSeasonInfoResponse> callback) {
    Send(API_GET_CURRENT_SEASON_ENDLESS, TokenOnly(token), std::move(callback));
}

}  // namespace APIService
