/*
 * Builds models from the database or from JSON rows in the package. Packaged weapon, hero, zombie
 * and gun rows go through the DBHelper converters, so both sources end as the same model types.
 * Weapons and enemy guns ask the database first, while heroes and zombies skip it. The weapons
 * that add no attack have a third step: a bare model made on the spot.
 */
#include "data/catalogue/packaged_models.h"

#include "data/catalogue/enemies/enemies.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/weapons/weapons.h"
#include "engine/assets/package.h"
#include "engine/reflect/json.h"
#include "foundation/constants.h"

namespace {

// `folder` brings its own slash: "Heroes/" and "Knight" read "Config/Heroes/Knight.json". An
// absent file gives null.
template <class Row>
Shared<Row> PackagedRow(std::string_view folder, std::string_view name) {
    const auto text = Package::Find(fmt::format("Config/{}{}.json", folder, name));
    return text ? ShareCopy(FromJson<Row>(*text, JsonRules::Strict)) : nullptr;
}

Shared<WeaponModel> StoredOrPackagedWeapon(std::string_view folder, std::string_view nameCode) {
    if (auto stored = DBHelper::GetWeaponConfigByNameCode(nameCode)) return stored;
    return DBHelper::GetWeaponFromDBConfig(PackagedRow<DBWeaponConfig>(folder, nameCode));
}

}  // namespace

namespace GameUtils {

namespace {

Shared<WeaponModel> UnarmedWeapon(const std::string& nameCode) {
    auto weapon = StoredOrPackagedWeapon("", nameCode);
    if (!weapon) {
        // A hero must hold something even before the catalogue has come down.
        weapon = MakeShared<WeaponModel>();
        weapon->m_Name = weapon->m_NameCode = nameCode;
        weapon->m_Pose = WeaponModel::LoadWeaponTypePose(nameCode);
    }
    // Applies to all three sources, so a stored weapon that has an attack value still adds none
    // here.
    weapon->m_Dmg = 0;
    weapon->m_IsDefault = true;
    return weapon;
}

}  // namespace

Shared<WeaponModel> LoadDefaultWeapon() {
    return UnarmedWeapon(EnumName(WeaponType::Crossbow));
}

Shared<WeaponModel> LoadHeroOwnWeapon(std::string_view heroNameCode) {
    const Shared<DBHeroConfig> hero = DBHelper::GetHeroConfigByNameCode(heroNameCode);
    // A missing hero row and a weapon name that is not a WeaponType both lead to the crossbow.
    if (!hero || !ParseEnum<WeaponType>(hero->weapon_type)) return LoadDefaultWeapon();
    return UnarmedWeapon(hero->weapon_type);
}

Shared<WeaponModel> LoadDefaultWeapon(HeroClass heroClass) {
    // The class name is both the code looked up in the database and the file name in the package.
    return StoredOrPackagedWeapon("Weapons/Default/", EnumName(heroClass));
}

Shared<WeaponModel> LoadDefaultWeapon(std::string_view nameCode) {
    // For "Rifle" this tries "default_Rifle" first, then the stored weapon "Default", then
    // "Config/Weapons/Default.json".
    if (auto own = DBHelper::GetWeaponConfigByNameCode(fmt::format("default_{}", nameCode))) return own;
    return StoredOrPackagedWeapon("Weapons/", "Default");
}

Shared<HeroModel> LoadHeroBaseConfig(std::string_view nameCode) {
    auto hero = DBHelper::GetHeroFromConfig(PackagedRow<DBHeroConfig>("Heroes/", nameCode));
    if (hero) hero->Normalize();
    return hero;
}

Shared<ZombieModel> LoadZombieBaseConfig(std::string_view nameCode) {
    return DBHelper::GetZombieModelFromDBEnemy(PackagedRow<DBEnemy>("Enemy/", nameCode));
}

Shared<EnemyGunModel> LoadEnemyGunModel(std::string_view nameCode) {
    auto stored = DBHelper::GetEnemyGunModelByNameCode(nameCode);
    // Returns the model that was found, or null when there is none and local data is off.
    if (stored || !Constants::Get().TEST_LOCAL_DATA) return stored;
    return DBHelper::GetEnemyGunModelFromDB(PackagedRow<DBEnemyWeapon>("EnemyWeapons/", nameCode));
}

}  // namespace GameUtils
