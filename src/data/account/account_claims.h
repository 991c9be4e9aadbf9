#pragma once

#include <string_view>
#include <vector>

#include "data/account/db_player_gift_code.h"
#include "data/account/db_referral_rewards_config.h"
#include "data/account/db_stamina_config.h"

// What the account may take only so often: stamina packs, gift codes and referral rewards.
namespace DBHelper {

// These two answer the stored row, or else a new one that is not stored yet.
Shared<DBPlayerStamina> GetPlayerStamina(int staminaId, std::string_view timeFrame);
Shared<DBPlayerGiftCode> GetPlayerGiftCode(std::string_view nameCode);
// Codes sent to the backend whose reward this device has not granted: the answer may never have come.
std::vector<Shared<DBPlayerGiftCode>> GetUngrantedGiftCodes();
// Rows of the gift-code table go straight to the file: nothing reads them through the cache.
void SavePlayerGiftCode(const Shared<DBPlayerGiftCode>& record);
void DeletePlayerGiftCode(const DBPlayerGiftCode& record);

std::vector<Shared<DBReferralRewardsConfig>> GetDBReferralRewards();
// Whether the player has brought enough friends for a reward that is still unclaimed.
bool CanShowReferralRewardsNoti();

}  // namespace DBHelper
