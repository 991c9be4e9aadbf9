#pragma once

#include <string>

#include "rules/loot/gacha_manager.h"

struct DBEnemy;
struct DBRoom;
struct ZombieModel;

// What a killed enemy leaves behind. Each of these may answer none.
namespace GachaManager {

// Rolls the room's tables and the enemy's own. Once in a player's life, the first drop takes their place.
Shared<OfferData> GetDropOffer(const Shared<DBRoom>& room, const Shared<DBEnemy>& enemy, const DropData& data);
// Rolls the enemy's own table alone.
Shared<OfferData> GetDropOffer(const ZombieModel& enemy);
Shared<OfferData> GetDropOffer(const std::string& boxId);

// A room lists these among its tables, but features of their own hand them out.
inline bool IsAdBoostTable(const std::string& boxId) {
    return boxId.find("AdBoost") != std::string::npos;
}
inline bool IsMerchantTable(const std::string& boxId) {
    return boxId.find("Merchant") != std::string::npos;
}

}  // namespace GachaManager
