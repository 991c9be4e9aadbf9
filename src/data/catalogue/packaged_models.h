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

// The crossbow that adds no attack, which a hero without a weapon of its own holds. Never none.
Shared<WeaponModel> LoadDefaultWeapon();
// What the hero holds while the weapon slot is empty: the weapon that its row names, adding no attack, or the default
// one. Never none.
Shared<WeaponModel> LoadHeroOwnWeapon(std::string_view heroNameCode);
Shared<WeaponModel> LoadDefaultWeapon(HeroClass heroClass);
Shared<WeaponModel> LoadDefaultWeapon(std::string_view nameCode);

// These two read only the package.
Shared<HeroModel> LoadHeroBaseConfig(std::string_view nameCode);
Shared<ZombieModel> LoadZombieBaseConfig(std::string_view nameCode);
// Reads the package only under TEST_LOCAL_DATA.
Shared<EnemyGunModel> LoadEnemyGunModel(std::string_view nameCode);

}  // namespace GameUtils
