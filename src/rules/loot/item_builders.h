#pragma once

#include <string>
#include <vector>

#include "data/rewards/offer_data.h"
#include "engine/core/shared.h"
#include "engine/reflect/ordered_map.h"

struct DBEquipment;

// The small bundles that reward words are made of. Each is empty when there is nothing to draw from, or when the
// catalogue lacks the name; those that answer none instead say so. A hidden piece has no name yet: the grant draws it.
namespace GachaManager {

// A loot row's extra parameters.
using LootParams = OrderedMap<std::string, std::string>;

// `slot` is an EquipmentType name, or "equipment" for any. Never an S piece.
Shared<OfferData> RandomEquipmentType(const std::string& slot, int count, int rarity, bool hide);
// At least Epic.
Shared<OfferData> RandomSpecialEquipmentType(int count, int rarity, bool hide);
// `tag` is a name code, "random", or "select_item" to let the player choose.
Shared<OfferData> GetSpecificEquipment(const std::string& tag, int count, int rarity);
Shared<OfferData> GetSpecificSpecialEquipment(const std::string& tag, int count, int rarity);
// None when there is no such weapon.
Shared<OfferData> GetSpecificWeapon(const std::string& nameCode, int count, int rarity);
// Hidden ordinary pieces of any slot.
Shared<OfferData> GetSpecialEquipment(int count, int rarity);
// Drops the S pieces that the player has never owned.
std::vector<Shared<DBEquipment>> GetListCanRandom(std::vector<Shared<DBEquipment>> pieces);

// `kind` is "alchemy", "alchemy_atk" or "alchemy_hp".
Shared<OfferData> RandomAlchemyStoneType(const std::string& kind, int count, int rarity, bool hide,
                                         const LootParams& data = {});
// `tag` as for equipment.
Shared<OfferData> GetSpecificAlchemyStone(const std::string& tag, int count, int rarity, const LootParams& data = {});
// None when there is no such stone.
Shared<OfferData> GetSpecificAlchemyItems(const std::string& nameCode, int count, int rarity);

// With `each`, every unit is drawn by itself; without, one draw gets them all.
Shared<OfferData> RandomShard(int count, bool each);
Shared<OfferData> RandomElement(int count, bool each);
// Without `each`, a skin that `tag` names needs no draw.
Shared<OfferData> GetSkin(const std::string& tag, int count, bool each);

Shared<OfferData> GetShard(const std::string& hero, int count);
Shared<OfferData> GetElement(int heroClass, int count);
Shared<OfferData> GetKeys(const std::string& kind, int count);
Shared<OfferData> RandomMaterialType(const std::string& kind, int count);
inline Shared<OfferData> RandomMaterial(int count) {
    return RandomMaterialType("random", count);
}
Shared<OfferData> GetHeroSkin(const std::string& skinName, int count);
inline Shared<OfferData> GetWeaponSkin(const std::string& skinName, int count) {
    return GetHeroSkin(skinName, count);
}

}  // namespace GachaManager
