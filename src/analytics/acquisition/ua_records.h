#pragma once

#include <string>

#include "engine/reflect/fields.h"

// The preference keys of the user-acquisition reports.
namespace UAConstants {
inline constexpr char UA_ADVERTISING_ID[] = "ua_advert_id";
inline constexpr char UA_SENT_TO_SERVER[] = "ua_sent_to_server";
inline constexpr char UA_SAVED_GAME_USER[] = "ua_saved_game_user";
}  // namespace UAConstants

// Which campaign brought the player.
struct UAGameUser {
    std::string gameId, userId, network, campaign, adgroup, creative, platform, source, rawData;

    GV_FIELDS(gameId, userId, network, campaign, adgroup, creative, platform, source, rawData);
};

struct UAPurchaseData {
    std::string userId, iapId, receipt;
    double price = 0;
    std::string isoCode, transactionId;

    GV_FIELDS(userId, iapId, receipt, price, isoCode, transactionId);
};
