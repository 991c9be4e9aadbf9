#include "rules/claims/gift_code.h"

#include "backend/api/endpoints/community.h"
#include "backend/api/player_token.h"
#include "backend/tasks/task_creator.h"
#include "data/account/account_claims.h"
#include "data/account/db_player_gift_code.h"
#include "data/save/game_data.h"
#include "data/save/save_reward.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "foundation/util/simple_log.h"
#include "rules/frame/operation.h"
#include "rules/grant/reward_grant.h"

namespace OfflineLogic {

namespace {

using RedeemCallback = Action<bool, int, RedeemGiftCodeResponse>;

void Answer(const RedeemCallback& callback, bool success, int errorCode, RedeemGiftCodeResponse response) {
    SimpleLog::Log("GiftCode: ", success, errorCode);
    CallIfSet(callback, success, errorCode, std::move(response));
}

void AnswerRefused(const RedeemCallback& callback, int errorCode) {
    Answer(callback, false, errorCode, RefusedAs<RedeemGiftCodeResponse>(Refused(errorCode)));
}

// The reward, the code marked received and the upload that tells the backend so reach the file in one write: with the
// claim still open on both sides, half of it would grant the reward again at the next start, or lose it.
Shared<BaseRewardData> Grant(const Shared<DBPlayerGiftCode>& record, const Shared<OfferData>& offer) {
    Shared<BaseRewardData> reward;
    try {
        DBService::getInstance().AllOrNothing([&] {
            const auto gameData = DBHelper::GetGameData();
            reward = GetReward(offer, gameData, "gift_code", {{"gift_code", record->name_code}});
            SaveGranted(gameData, reward);
            DBHelper::PersitGameData();
            record->is_receive = true;
            DBHelper::SavePlayerGiftCode(record);
            TaskCreator::AddUpdatePlayerGiftCode(*record);
        });
        return reward;
    } catch (const DatabaseError& error) {
        // The memory ran ahead of a file that refused: it is read again, and the claim waits for the next start.
        Log::Warning("The gift code's reward is not saved: {}", error.what());
        record->is_receive = false;
        DBHelper::ClearCache();
        return nullptr;
    }
}

void OnGiftCodeAnswer(const Shared<DBPlayerGiftCode>& claim, const RedeemCallback& callback, bool success,
                      int errorCode, const Shared<V2_GetGiftCodeResponse>& answer) {
    const auto record = DBHelper::GetPlayerGiftCode(claim->name_code);
    if (!success) {
        // Without an answer, or without a token that it takes, the backend may have recorded the claim: it is asked
        // again at the next start. A code that it refused is no claim.
        const bool isRefused =
            errorCode == ErrorCode::GIFT_CODE_INVALID || errorCode == ErrorCode::GIFT_CODE_ALREADY_RECEIVE;
        if (isRefused && !record->is_receive) DBHelper::DeletePlayerGiftCode(*record);
        return AnswerRefused(callback, errorCode);
    }
    if (record->is_receive) return AnswerRefused(callback, ErrorCode::GIFT_CODE_ALREADY_RECEIVE);
    const Shared<BaseRewardData> reward = Grant(record, answer && answer->data ? answer->data->reward : nullptr);
    if (!reward) return AnswerRefused(callback, ErrorCode::NO_ANSWER);
    Answer(callback, true, errorCode, DoneWith<RedeemGiftCodeResponse>(CopyReceipt<RedeemGiftCodeData>(reward)));
}

// The claim is on the device before the backend hears of it, so that an answer lost, or a kill before the grant,
// leaves something to ask again for.
void Claim(const Shared<DBPlayerGiftCode>& record, RedeemCallback callback) {
    if (!record->is_receive) DBHelper::SavePlayerGiftCode(record);
    APIService::V2_GetGiftCode(APIHelper::GetPlayerToken(), record->name_code,
                               [record, callback](bool success, int errorCode, Shared<V2_GetGiftCodeResponse> answer) {
                                   OnGiftCodeAnswer(record, callback, success, errorCode, answer);
                               });
}

}  // namespace

void RedeemGiftCode(const std::string& code, Action<bool, int, RedeemGiftCodeResponse> callback) {
    Claim(DBHelper::GetPlayerGiftCode(code), std::move(callback));
}

void RedeemUngrantedGiftCodes(Action<bool, int, RedeemGiftCodeResponse> callback) {
    for (const Shared<DBPlayerGiftCode>& record : DBHelper::GetUngrantedGiftCodes()) Claim(record, callback);
}

}  // namespace OfflineLogic
