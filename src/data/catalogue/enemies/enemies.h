#pragma once

#include <string_view>

#include "data/catalogue/enemies/db_enemy.h"
#include "data/catalogue/enemies/db_enemy_weapon.h"
#include "data/catalogue/enemies/zombie_model.h"

// Enemy kinds and their weapons. Name codes match exactly, and every call builds a fresh model.
namespace DBHelper {

Shared<DBEnemy> GetDBEnemyByNameCode(std::string_view nameCode);
Shared<DBEnemyWeapon> GetDBEnemyWeaponByNameCode(std::string_view nameCode);
EnemySkins GetEnemySkinList(std::string_view nameCode);

Shared<ZombieModel> GetZombieModelByNameCode(std::string_view nameCode);
Shared<ZombieModel> GetZombieModelFromDBEnemy(const Shared<DBEnemy>& enemy);
Shared<EnemyGunModel> GetEnemyGunModelByNameCode(std::string_view nameCode);
Shared<EnemyGunModel> GetEnemyGunModelFromDB(const Shared<DBEnemyWeapon>& row);

}  // namespace DBHelper
