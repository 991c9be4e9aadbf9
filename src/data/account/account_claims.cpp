/*
 * Looks up and stores what the player has claimed: stamina and gift-code rows through DBService,
 * referral claims through Progress. The two getters fall back to an unsaved row with a fresh uid,
 * so callers handle a first claim and a repeated one alike.
 */
#include "data/account/account_claims.h"

#include <algorithm>

#include "data/save/account.h"
#include "data/save/progress.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "platform/crypto.h"
#include "progression/referral/refer_friend_manager.h"

namespace DBHelper {

Shared<DBPlayerStamina> GetPlayerStamina(int staminaId, std::string_view timeFrame) {
    if (auto stored = DBService::getInstance().getPlayerStaminaBy(staminaId, timeFrame)) return stored;
    // The count starts at 0, so a time frame without a row reads as no purchases yet.
    return ShareCopy(DBPlayerStamina{.uid = Crypto::NewGuid(),
                                     .playerUid = GetPlayerId(),
                                     .staminaId = staminaId,
                                     .time_frame = std::string(timeFrame)});
}

Shared<DBPlayerGiftCode> GetPlayerGiftCode(std::string_view nameCode) {
    if (auto stored = DBService::getInstance().GetPlayerGiftCode(nameCode)) return stored;
    return ShareCopy(
        DBPlayerGiftCode{.uid = Crypto::NewGuid(), .playerUid = GetPlayerId(), .name_code = std::string(nameCode)});
}

std::vector<Shared<DBPlayerGiftCode>> GetUngrantedGiftCodes() {
    // The flag is matched as an integer, 0 for false.
    return DBService::getInstance().GetList<DBPlayerGiftCode>(
        {{"playerUid", GetPlayerId()}, {"is_receive", int64_t{0}}});
}

void SavePlayerGiftCode(const Shared<DBPlayerGiftCode>& record) {
    DBService::getInstance().Upsert(TableOf<DBPlayerGiftCode>(), {record.Pointer()});
}

void DeletePlayerGiftCode(const DBPlayerGiftCode& record) {
    // The key here is the row's uid, not the name_code that getId answers.
    DBService::getInstance().DeleteKeys(TableOf<DBPlayerGiftCode>(), {record.uid});
}

Rows<DBReferralRewardsConfig> GetDBReferralRewards() {
    return GetList<DBReferralRewardsConfig>();
}

bool CanShowReferralRewardsNoti() {
    const int friends = ReferFriendManager::getInstance().m_CountReferredFriend;
    // With 3 friends and goals of 1, 3 and 5, of which 1 is claimed, the goal of 3 makes this
    // true.
    return std::ranges::any_of(GetDBReferralRewards(), [&](const auto& row) {
        return row->goal <= friends && !Progress().IsClaimedReferralReward(row->goal);
    });
}

}  // namespace DBHelper
