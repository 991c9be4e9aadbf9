/*
 * Finds the attribution token of an event by pairing event names with members of the build
 * configuration, so the token is read at the time of the call.
 */
#include "foundation/log/tk_game_log_code.h"

#include "data/config/build_configs.h"

std::string TKGameLogCode::GetAdjustToken(std::string_view eventName) {
    constexpr std::pair<std::string_view, std::string BuildConfigs::*> kAdjustEventToken[] = {
        {in_app_purchase, &BuildConfigs::AdjustIAPToken},
        {in_app_purchase_validated, &BuildConfigs::AdjustIAPValidatedToken},
        {active_deeplink, &BuildConfigs::AdjustDeeplinkToken},
        {active_deeplink_seasonevent, &BuildConfigs::AdjustDeeplinkSeasonEventToken},
    };
    for (const auto& [name, token] : kAdjustEventToken) {
        if (name != eventName) continue;
        // Without a configuration the search runs out and gives the same empty text as an unlisted
        // event.
        if (const Shared<BuildConfigs> configs = BuildConfigs::NullableInstance()) return (*configs).*token;
    }
    return "";
}
