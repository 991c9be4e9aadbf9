#pragma once

#include <string>
#include <string_view>

#include "data/catalogue/equipment/stat_value.h"
#include "data/catalogue/skins/skinable_item.h"
#include "data/enums/weapon_type.h"
#include "engine/core/shared.h"

struct EquipmentModel;

namespace WeaponConstants {
// Seconds that a knock-back lasts, for heroes and enemies alike.
inline constexpr float TIME_KNOCK_BACK = 0.25f;
}  // namespace WeaponConstants

// The weapon in a hero's hands: which one, how far raised, and the attack it adds. How it fires is its perk's business.
struct WeaponModel : SkinableItem {
    std::string m_PlayerWeaponUId;  // the owned item that this is, if any
    int m_WeaponConfigId = -1;
    std::string m_Name;
    std::string m_NameCode;
    int m_Level = 1;
    ItemRarity m_Rarity = ItemRarity::Common;
    WeaponPoseType m_Pose = WeaponPoseType::gun1;
    int m_SubRarity = 0;
    int m_SpecialType = 0;
    float m_DmgShow = 0;
    float m_Dmg = 0;
    Shared<StatValue> m_Stats;
    float m_BasePower = 0;
    bool m_IsDefault = false;  // the weapon of empty hands, which adds no attack
    float m_TimePrepare = 0;
    float m_TotalDamage = 0;  // m_Dmg at the last Normalize

    void Normalize();
    void ResetData() { Normalize(); }
    Shared<WeaponModel> Clone() const;
    bool isDefault() const;

    // Evaluates the weapon formula for this rarity and level into m_Dmg. Without a formula: 0, and m_Dmg stays.
    float calcDMGValue();
    // Takes the base attack of the item's rarity.
    void LoadStat(const EquipmentModel& equipment);
    static float CalcValue(float baseStat, int level);
    float calcSupportValue(float baseStat) const { return CalcValue(baseStat, m_Level); }
    static float CalcPower() { return 0; }
    static WeaponPoseType LoadWeaponTypePose(std::string_view nameCode);

    ItemRarity GetRarity() const override { return m_Rarity; }
    Sprite GetDefaultSprite() const override;
    Sprite GetSpriteWithSkin(const DBSkin& skin) const override;
    std::string GetName() const override { return m_Name; }
    // The gear's name of the weapon, else the table's.
    std::string GetShownName() const override;
    SkinItemType GetItemType() const override { return SkinItemType::Weapon; }
};
