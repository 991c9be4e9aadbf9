/*
 * Builds weapon models, each starting in GetWeaponFromDBConfig. The weapon row gives the name,
 * attack and pose, and the equipment row of the same code adds the stats and the special type. The
 * lookups and lists differ in which codes they feed it and in what they add afterwards.
 * GetWeaponFromEquipment alone applies an owned item's rarity and level.
 */
#include "data/catalogue/weapons/weapons.h"

#include <algorithm>

#include "data/catalogue/catalogue_query.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"

using namespace Catalogue;

namespace DBHelper {

void SaveWeaponConfigs(const std::vector<Shared<DBWeaponConfig>>& rows) {
    SaveConfigs(rows);
}

Shared<WeaponModel> GetWeaponFromDBConfig(const Shared<DBWeaponConfig>& row) {
    if (!row) return nullptr;
    auto weapon = MakeShared<WeaponModel>();
    weapon->m_WeaponConfigId = row->weaponId;
    weapon->m_Name = row->name;
    weapon->m_NameCode = row->name_code;
    weapon->m_Dmg = row->dmg;
    weapon->m_Pose = Named<WeaponPoseType>(row->attack_pose);
    weapon->m_TimePrepare = 1;
    weapon->m_BasePower = static_cast<float>(row->base_power);
    if (const auto equipment = GetEquipmentByNameCode(row->name_code)) {
        weapon->m_Stats = equipment->stat_values;
        weapon->m_SpecialType = equipment->special;
    }
    // Comes after m_Dmg is set, because it copies that into m_TotalDamage.
    weapon->Normalize();
    return weapon;
}

Shared<WeaponModel> GetWeaponConfigByNameCode(std::string_view nameCode) {
    return GetWeaponFromDBConfig(FindItem<DBWeaponConfig>(nameCode));
}

Shared<WeaponModel> GetWeaponFromEquipment(const EquipmentModel& item) {
    auto weapon = GetWeaponConfigByNameCode(item.m_NameCode);
    if (!weapon) return nullptr;
    weapon->m_PlayerWeaponUId = item.m_Uid;
    weapon->m_Rarity = static_cast<ItemRarity>(item.m_Rarity);
    weapon->m_Level = item.m_Level;
    weapon->LoadStat(item);
    return weapon;
}

std::vector<Shared<WeaponModel>> GetAllConfigWeaponModels() {
    return BuildEach(GetList<DBWeaponConfig>(), GetWeaponFromDBConfig);
}

// Walks the equipment rows rather than the weapon rows, which gives the list its order; a row
// without a weapon of its code yields null and is dropped.
std::vector<Shared<WeaponModel>> GetListWeapons() {
    return WithoutNulls(BuildEach(AllWith(&DBEquipment::type, "weapon"),
                                  [](const auto& row) { return GetWeaponConfigByNameCode(row->name_code); }));
}

// The models keep the table's attack and the starting level and rarity; only the uid comes from
// the owned item. With a staff equipped and a sword, a staff and a second sword owned, the result
// is the staff with the equipped uid, then the first sword.
std::vector<Shared<WeaponModel>> GetListUniqueWeapons() {
    std::vector<Shared<WeaponModel>> weapons;
    const auto addKindOf = [&](const EquipmentModel& item) {
        if (std::ranges::any_of(weapons, [&](const auto& listed) { return listed->m_NameCode == item.m_NameCode; }))
            return;
        const auto weapon = GetWeaponConfigByNameCode(item.m_NameCode);
        if (!weapon) return;
        weapon->m_PlayerWeaponUId = item.m_Uid;
        weapons.push_back(weapon);
    };

    // Added before the rest because the first item of a kind supplies its uid. The "Default"
    // weapon is not listed from here.
    const auto equipped = GetPlayerEquipmentItemByUid(GetPlayerEquipment()->weapon);
    if (equipped && equipped->m_NameCode != "Default") addKindOf(*equipped);
    for (const auto& item : GetListPlayerEquipmentItems(false))
        if (item && item->m_Type == EquipmentType::weapon) addKindOf(*item);
    return weapons;
}

}  // namespace DBHelper
