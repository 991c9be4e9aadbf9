#pragma once

#include <string_view>

#include "data/enums/hero_class.h"
#include "engine/core/shared.h"

struct EnemyGunModel;
struct HeroModel;
struct WeaponModel;
struct ZombieModel;

// Models for what the database may lack. A JSON file under the package's "Config/" holds one row, written as in its
// table. Each of these gives none when it finds neither.
namespace GameUtils {

// What a hero holds while the weapon slot is empty: a crossbow that adds no attack. Never none.
Shared<WeaponModel> LoadDefaultWeapon();
Shared<WeaponModel> LoadDefaultWeapon(HeroClass heroClass);
Shared<WeaponModel> LoadDefaultWeapon(std::string_view nameCode);

// These two read only the package.
Shared<HeroModel> LoadHeroBaseConfig(std::string_view nameCode);
Shared<ZombieModel> LoadZombieBaseConfig(std::string_view nameCode);
// Reads the package only under TEST_LOCAL_DATA.
Shared<EnemyGunModel> LoadEnemyGunModel(std::string_view nameCode);

}  // namespace GameUtils
