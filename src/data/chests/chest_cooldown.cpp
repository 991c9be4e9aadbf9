/*
 * Picks a world's share out of a JSON object held in one configuration value, using "max_cooldown"
 * for a world that has no "chap_" key of its own.
 */
#include "data/chests/chest_cooldown.h"

#include "data/config/config_values.h"
#include "engine/reflect/json_value.h"

float DBHelper::GetChestAdsCooldownByPercent(int world) {
    const Json shares = Json::TryParse(GetConfigString("chest_ads_cooldown")).value_or(Json());
    const std::string own = "chap_" + std::to_string(world);
    return shares[shares.Has(own) ? own : "max_cooldown"].AsFloat();
}
