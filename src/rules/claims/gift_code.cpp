#include "rules/claims/gift_code.h"

#include "backend/api/endpoints/community.h"
#include "backend/api/player_token.h"
#include "backend/tasks/task_creator.h"
#include "data/account/account_claims.h"
#include "data/account/db_player_gift_code.h"
#include "data/save/game_data.h"
#include "data/save/save_reward.h"
#include "data/store/tables.h"
#include "foundation/util/simple_log.h"
#include "rules/frame/operation.h"
#include "rules/grant/reward_grant.h"

namespace OfflineLogic {

namespace {

void Answer(const Action<bool, int, RedeemGiftCodeResponse>& callback, bool success, int errorCode,
            RedeemGiftCodeResponse response) {
    SimpleLog::Log("GiftCode: ", success, errorCode);
    CallIfSet(callback, success, errorCode, std::move(response));
}

void OnGiftCodeAnswer(const std::string& code, const Action<bool, int, RedeemGiftCodeResponse>& callback, bool success,
                      int errorCode, const Shared<V2_GetGiftCodeResponse>& answer) {
    if (!success) return Answer(callback, false, errorCode, RefusedAs<RedeemGiftCodeResponse>(Refused(errorCode)));
    const auto record = DBHelper::GetPlayerGiftCode(code);
    if (record->is_receive) {
        return Answer(callback, false, ErrorCode::GIFT_CODE_ALREADY_RECEIVE,
                      RefusedAs<RedeemGiftCodeResponse>(Refused(ErrorCode::GIFT_CODE_ALREADY_RECEIVE)));
    }
    const auto gameData = DBHelper::GetGameData();
    const auto reward = GetReward(answer && answer->data ? answer->data->reward : nullptr, gameData, "gift_code",
                                  {{"gift_code", code}});
    SaveGranted(gameData, reward);
    DBHelper::PersitGameData();
    record->is_receive = true;
    DBHelper::AddNewItem(record);
    TaskCreator::AddUpdatePlayerGiftCode(*record);
    Answer(callback, true, errorCode, DoneWith<RedeemGiftCodeResponse>(CopyReceipt<RedeemGiftCodeData>(reward)));
}

}  // namespace

void RedeemGiftCode(const std::string& code, Action<bool, int, RedeemGiftCodeResponse> callback) {
    APIService::V2_GetGiftCode(APIHelper::GetPlayerToken(), code,
                               [code, callback](bool success, int errorCode, Shared<V2_GetGiftCodeResponse> answer) {
                                   OnGiftCodeAnswer(code, callback, success, errorCode, answer);
                               });
}

}  // namespace OfflineLogic
