/*
 * Passes name changes and gift codes to the device's rules and moves the callback along, so the
 * rules answer it. Only a name change can be refused here.
 */
#include "rules/facade/name_and_codes.h"

#include "backend/api/player_token.h"
#include "data/rewards/error_code.h"
#include "rules/claims/gift_code.h"
#include "rules/run_flow/change_name.h"

namespace APIHelper {

void ChangeName(const std::string& name, Action<bool, int, ChangeNameResponse> callback) {
    const std::string token = GetPlayerToken();
    if (token.empty()) {
        // NO_ANSWER goes both into the record and into the callback's own code, so that the two
        // agree whichever a screen reads.
        ChangeNameResponse refused;
        refused.error_code = ErrorCode::NO_ANSWER;
        return CallIfSet(callback, false, ErrorCode::NO_ANSWER, refused);
    }
    OfflineLogic::CheckName(token, name, std::move(callback));
}

void RedeemGiftCode(const std::string& name_code, Action<bool, int, RedeemGiftCodeResponse> callback) {
    OfflineLogic::RedeemGiftCode(name_code, std::move(callback));
}

void RedeemUngrantedGiftCodes(Action<bool, int, RedeemGiftCodeResponse> callback) {
    OfflineLogic::RedeemUngrantedGiftCodes(std::move(callback));
}

}  // namespace APIHelper
