#pragma once

#include "engine/async/task.h"
#include "engine/render/sprite.h"

struct GearModel;
struct WeaponModel;
enum class EquipmentType;
enum class GearType;
enum class HeroClass;
enum class ItemRarity;

// Pictures of weapons, gear and stones. An ordinary item of upper rarity has a grander picture; a special one has only
// its own. Each loader gives an empty sprite at worst.
namespace GameUtils {

Sprite LoadWeaponSprite(std::string_view nameCode, bool requireDefault, bool upperRarity, bool specialWeapon);
Task<Sprite> LoadWeaponSpriteAsync(std::string_view nameCode, bool upperRarity, bool specialWeapon);
Sprite LoadWeaponSprite(const WeaponModel& weapon, bool requireDefault);
Sprite LoadDefaultWeaponImage();
inline Sprite LoadWeaponImage(std::string_view nameCode) {
    return LoadWeaponSprite(nameCode, true, false, false);
}
inline Sprite LoadWeaponImage(std::string_view nameCode, bool upperRarity) {
    return LoadWeaponSprite(nameCode, false, upperRarity, false);
}
Sprite LoadWeaponImageWithSkin(std::string_view nameCode, std::string_view skinName);
// As the hero holds it.
Sprite LoadWeaponIngameSprite(std::string_view nameCode, bool requireDefault);
Sprite LoadWeaponIngameSprite(const WeaponModel& weapon, bool requireDefault);

Sprite LoadEquipmentImage(std::string_view nameCode, bool upperRarity, bool specialWeapon);
Task<Sprite> LoadEquipmentImageAsync(std::string_view nameCode, bool upperRarity, bool specialWeapon);
Sprite LoadDefaultEquipmentImage(EquipmentType type);
Sprite LoadDefaultEquipmentSmallIcon(std::string_view type);
Task<Sprite> LoadDefaultEquipmentSmallIconAsync(std::string_view type);

// The steps between two main rarities share the lower one's picture.
Sprite LoadAlchemyStoneImage(std::string_view nameCode, ItemRarity rarity);
Task<Sprite> LoadAlchemyStoneImageAsync(std::string_view nameCode, ItemRarity rarity);

Sprite LoadGearSprite(const GearModel& gear);
Sprite LoadGearSprite(HeroClass heroClass, std::string_view nameCode, GearType slot);
Sprite LoadDefaultGearSprite(GearType type);
// Gear has no demonstration pictures: always empty.
Sprite LoadGearDemoImage(std::string_view nameCode);

}  // namespace GameUtils
