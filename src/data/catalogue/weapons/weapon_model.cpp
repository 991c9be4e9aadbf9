/*
 * Works out a weapon's attack, firing pose and shown name. Two methods here set m_Dmg:
 * calcDMGValue from the weapon's own rarity and level, LoadStat from an item's rarity alone.
 * m_TotalDamage does not follow them until Normalize runs.
 */
#include "data/catalogue/weapons/weapon_model.h"

#include "data/catalogue/equipment/equipment.h"
#include "foundation/text/formulas.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

void WeaponModel::Normalize() {
    m_SubRarity = Clamp(m_SubRarity, 0, kMaxSubRarity);
    m_TotalDamage = m_Dmg;
}

// The copy can differ from its source, as its sub-rarity is clamped and its m_TotalDamage brought
// up to m_Dmg.
Shared<WeaponModel> WeaponModel::Clone() const {
    auto copy = ShareCopy(*this);
    copy->Normalize();
    return copy;
}

// Goes by the name; the m_IsDefault flag is not consulted.
bool WeaponModel::isDefault() const {
    return StringUtils::CompareStringAlphabet(m_Name, "default", true);
}

float WeaponModel::calcDMGValue() {
    const auto damage = DBHelper::CalcEquipmentMainStat(EquipmentType::weapon, m_Stats, m_Rarity, m_Level);
    if (damage) m_Dmg = *damage;
    return damage.value_or(0);
}

// An item whose main stat is not "atk", or that has no stats, leaves both damage fields as they
// were.
void WeaponModel::LoadStat(const EquipmentModel& equipment) {
    if (equipment.main_stat != "atk" || !equipment.m_Stats) return;
    m_Dmg = m_DmgShow = equipment.m_Stats->GetStatValueByRarity(static_cast<ItemRarity>(equipment.m_Rarity));
}

float WeaponModel::CalcValue(float baseStat, int level) {
    return GameUtils::CalcStat(baseStat, level, 1);
}

WeaponPoseType WeaponModel::LoadWeaponTypePose(std::string_view nameCode) {
    // An unknown code counts as Crossbow, which has no case of its own and so ends at gun1.
    switch (ParseEnum<WeaponType>(nameCode).value_or(WeaponType::Crossbow)) {
        case WeaponType::MagicStaff:
            return WeaponPoseType::gun2;
        case WeaponType::OldSword:
        case WeaponType::SwordOfLight:
            return WeaponPoseType::melee_1;
        case WeaponType::IronMace:
        case WeaponType::DemonScythe:
        case WeaponType::PumpkinBomb:
            return WeaponPoseType::melee_2;
        case WeaponType::ShadowBlade:
            return WeaponPoseType::melee_3;
        default:
            return WeaponPoseType::gun1;
    }
}

std::string WeaponModel::GetShownName() const {
    return LanguageUtils::GetLocalizeString(m_NameCode, m_Name, LanguageCategory::Equipment);
}
