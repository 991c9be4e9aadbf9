/*
 * Reads the stamina settings from the configuration, with defaults for missing rows, and counts
 * what is left to buy of a pack.
 */
#include "home/header/stamina_utils.h"

#include "data/account/account_claims.h"
#include "data/account/db_stamina_config.h"
#include "data/config/config_values.h"
#include "foundation/util/time_utils.h"

namespace StaminaUtils {

int GetGainTime() {
    return DBHelper::GetConfigInt("stamina_gain_time", 900);
}

int GetGainValue() {
    // The default of -1 stands for a missing row. A configured 0 is kept, so it does stop the
    // growth.
    const int gain = DBHelper::GetConfigInt("stamina_gain_value", -1);
    return gain < 0 ? 1 : gain;
}

std::string GetTimeFrameNow() {
    return MyUtils::GetTimeFrameNow(DBHelper::GetGameConfigInt("stamina_time_frame", -1).second);
}

int GetCount(const DBStaminaConfig& config) {
    // Purchases are looked up by pack and time frame, so a new frame starts again from 0 used.
    // With an ad limit of 3 and 2 bought, 1 is left. The result is not held at 0: a limit lowered
    // below what was bought gives a negative count.
    const Shared<DBPlayerStamina> bought = DBHelper::GetPlayerStamina(config.staminaId, GetTimeFrameNow());
    const int used = bought ? bought->count : 0;
    if (config.price_unit == "ruby") return 1000 - used;
    if (config.price_unit == "ad") return DBHelper::GetConfigInt("cf_max_ad_stamina", 3) - used;
    return config.count - used;
}

}  // namespace StaminaUtils
