// Which field of a hero each stat and each perk feeds.

#include <variant>

#include "data/catalogue/equipment/equipment_perk_model.h"
#include "data/catalogue/equipment/equipment_stat.h"
#include "data/catalogue/heroes/hero_model.h"

namespace {

using H = HeroModel;

// One row per stat that lands on a hero. The fields are all floats, so a stat always adds and
// never switches a flag.
struct StatTarget {
    ItemStatType stat;
    float H::* field;
};

// energy_add is the account's, not a hero's.
constexpr StatTarget kStatTargets[] = {
    {ItemStatType::hp, &H::m_HP},
    {ItemStatType::heal_level_up, &H::m_Stat_HealLevelUp},
    {ItemStatType::heal_ingame, &H::m_Stat_BonusHealthKit},
    {ItemStatType::gold_drop, &H::m_Stat_BonusGold},
    {ItemStatType::attack_speed, &H::m_Stat_CooldownReduction},
    {ItemStatType::atk, &H::m_Dmg},
    {ItemStatType::dodge, &H::m_Stat_DodgeChance},
    {ItemStatType::re_dmg_all, &H::m_Stat_ReduceDmgAll},
    {ItemStatType::re_dmg_melee, &H::m_Stat_ReduceDmgMelee},
    {ItemStatType::re_dmg_ranged, &H::m_Stat_ReduceDmgGunner},
    {ItemStatType::bonus_dmg_all, &H::m_Stat_BonusDmgAll},
    {ItemStatType::bonus_dmg_melee, &H::m_Stat_BonusDmgMelee},
    {ItemStatType::bonus_dmg_gunner, &H::m_Stat_BonusDmgGunner},
    {ItemStatType::equipment_drop, &H::m_Stat_BonusEquipment},
    {ItemStatType::material_drop, &H::m_Stat_BonusMaterial},
    {ItemStatType::crit_chance, &H::m_CritChance},
    {ItemStatType::movement_speed, &H::m_MoveSpeed},
    {ItemStatType::armor, &H::m_Stat_Armor},
    {ItemStatType::hp_percent, &H::m_BonusHPPercent},
    {ItemStatType::atk_percent, &H::m_BonusATKPercent},
    {ItemStatType::skill_dmg, &H::m_SkillDmg},
};

// The field's type says how the value lands: a float sums it, an int sums its whole part, and a bool is set by whether
// it is above 0. Perks go by name, because two of them share a number.
struct PerkTarget {
    // Compared as text with the perk's namecode, so a spelling that differs in any letter feeds
    // nothing and raises no error.
    std::string_view perk;
    // The alternative held here picks the Feed overload at run time, so a row needs no other sign
    // of how its value is used.
    std::variant<float H::*, int H::*, bool H::*> field;
};

// Builds a row from a field that HeroModel inherits. The address of such a field has the type of
// the struct that declares it, such as HeroPerkEffects, so Group is deduced as that struct and T
// as the field's type.
template <class T, class Group>
constexpr PerkTarget Feeds(std::string_view perk, T Group::* field) {
    // Recast as a member of HeroModel, pointers from different groups fit the same table. A field
    // that is not float, int or bool fails to compile here.
    return {perk, static_cast<T H::*>(field)};
}

constexpr PerkTarget kPerkTargets[] = {
    Feeds("BonusHP", &H::m_BonusHPPercent),
    Feeds("BonusATK", &H::m_BonusATKPercent),
    Feeds("BonusHPFlat", &H::m_BonusHPFlat),
    Feeds("BonusATKFlat", &H::m_BonusATKFlat),
    Feeds("CritRate", &H::m_CritChance),
    Feeds("CritDMG", &H::m_Crit),
    Feeds("MoveSpeed", &H::m_MoveSpeed),
    Feeds("Revive20", &H::m_Revive20),
    Feeds("AutoReviveFull", &H::m_AutoReviveFull),
    Feeds("AutoRevive50", &H::m_AutoRevive50),
    Feeds("AutoReviveFullATK", &H::m_AutoReviveFullATK),
    Feeds("FreeRevive", &H::m_FreeRevive),
    Feeds("RegenWhileMoving", &H::m_RegenWhileMoving),
    Feeds("RegenOn200Kill", &H::m_RegenOn200Kill),
    Feeds("ArmorOnKill", &H::m_ArmorOn200Kill),
    Feeds("ATKOnKill", &H::m_ATKOn200Kill),
    Feeds("ReduceCDOnKill", &H::m_ReduceCD200Kill),
    Feeds("SpeedOnPotion", &H::m_SpeedUpOnPotion),
    Feeds("DamageOnKillMob", &H::m_DamageMobOn200Kill),
    Feeds("InstaKill", &H::m_InstaKillMob),
    Feeds("ArmorBullet", &H::m_ArmorBulletMode),
    Feeds("DodgeOnArmorBullet", &H::m_DodgeOnArmorBullet),
    Feeds("ATKOnGold", &H::m_ATKOnGold),
    Feeds("ATKOnGoldx2", &H::m_ATKOnGoldx2),
    Feeds("ArmorOnGold", &H::m_ArmorOnGold),
    Feeds("ArmorOnGoldx2", &H::m_ArmorOnGoldx2),
    Feeds("SpeedOnGold", &H::m_SpeedOnGold),
    Feeds("SpeedOnGoldATK", &H::m_SpeedOnGoldATK),
    Feeds("ArrowRain", &H::m_ArrowRain),
    Feeds("ArrowRainDMGx2", &H::m_ArrowRainDMGx2),
    Feeds("Freeze", &H::m_Freeze),
    Feeds("RadiationIdle", &H::m_RadiationWhileIdle),
    Feeds("RadiationDmgX2", &H::m_RadiationDmgX2),
    Feeds("RadiationOnHeal", &H::m_RadiationOnHeal),
    Feeds("ATKOnRadiation", &H::m_ATKonRadiation),
    Feeds("RadiationOnHit", &H::m_RadiationOnHit),
    Feeds("RadiationOnKill", &H::m_RadiationOnKill),
    Feeds("RadiationRangeX2", &H::m_RadiationRangeX2),
    Feeds("RadiationOnMove", &H::m_RadiationOnMove),
    Feeds("PirateCannon", &H::m_PirateCannon),
    Feeds("PirateCannonDMGx2", &H::m_PirateCannonDMGx2),
    Feeds("MoveSpeedOnRadiation", &H::m_MoveSpeedOnRadiation),
    Feeds("DodgeOnMove", &H::m_DodgeOnMove),
    Feeds("DmgOnHP", &H::m_DmgOnHP),
    Feeds("SpeedHP50", &H::m_SpeedUpHP50),
    Feeds("ArmorHP50", &H::m_ArmorUpHP50),
    Feeds("ATKHP50", &H::m_ATKUpHP50),
    Feeds("ArrowDMG", &H::m_CrossbowDmgBonus),
    Feeds("CrossbowLV2", &H::m_CrossbowStartNextLevel),
    Feeds("WeaponCD", &H::m_WeaponCDReduction),
    Feeds("SuperSlash", &H::m_SuperSlash),
    Feeds("Bleed", &H::m_MaceBleed),
    Feeds("KnockbackX2", &H::m_X2Knockback),
    Feeds("SlashPlus", &H::m_SwordPlus),
    Feeds("SwordWave", &H::m_SwordWave),
    Feeds("AOEPlus", &H::m_StaffAOE),
    Feeds("SplitBlast", &H::m_StaffSplitBlast),
    Feeds("WeaponDMGx2", &H::m_WeaponDmgX2),
    Feeds("SwordCyclone", &H::m_SwordCyclone),
    Feeds("ScarecrowRate", &H::m_ScarecrowRate),
    Feeds("PumpkinAOEx2", &H::m_PumpkinAOEX2),
    Feeds("ImmuneGroundPoison", &H::m_ImmuneGroundPoison),
    Feeds("IceDmgIncrease", &H::m_IceDmgIncrease),
    Feeds("DragonBusterSide", &H::m_DragonBusterSide),
    Feeds("FirecrackerPlus", &H::m_FirecrackerPlus),
    Feeds("HealAll", &H::m_Stat_BonusHealing),
    Feeds("GoldValue", &H::m_Stat_BonusGoldEquipment),
    Feeds("HealPotion", &H::m_Stat_BonusHealthKit),
    Feeds("DamageMob", &H::m_Stat_BonusDmgMob),
    Feeds("DamageBosses", &H::m_Stat_BonusDmgElite),
    Feeds("DamageBosses", &H::m_Stat_BonusDmgBoss),
    Feeds("ArmorMob", &H::m_Stat_ReduceDmgMob),
    Feeds("ArmorBoss", &H::m_Stat_ReduceDmgElite),
    Feeds("ArmorBoss", &H::m_Stat_ReduceDmgBoss),
    Feeds("AttackSpeed", &H::m_Stat_CooldownReduction),
    Feeds("MysticalArrow_Speed", &H::m_Stat_MysticalArrow_Speed),
    Feeds("MysticalArrow_Count", &H::m_Stat_MysticalArrow_Count),
    Feeds("Mjolnir_Count", &H::m_Stat_Mjolnir_Count),
    Feeds("Mjolnir_AOE", &H::m_Stat_Mjolnir_Range),
    Feeds("Chakram_BonusDMG", &H::m_Stat_Chakram_DMG),
    Feeds("Chakram_Duration", &H::m_Stat_Chakram_Duration),
    Feeds("Torch_Slow", &H::m_Stat_Torch_Slow),
    Feeds("Torch_Burn", &H::m_Stat_Torch_Burn),
    Feeds("FireDrake_Bullet", &H::m_Stat_FireDrake_Bullet),
    Feeds("FireDrake_BonusDMG", &H::m_Stat_FireDrake_DMG),
    Feeds("Shroom_Range", &H::m_Stat_Shroom_Range),
    Feeds("Shroom_AOE", &H::m_Stat_Shroom_AOE),
    Feeds("Cross_RangeDMG", &H::m_Stat_Cross_RangeDMG),
    Feeds("Cross_DMGMultiply", &H::m_Stat_Cross_DMG),
    Feeds("Axe_Knockback", &H::m_Stat_Axe_Knockback),
    Feeds("Axe_BonusDMG", &H::m_Stat_Axe_Dmg),
    Feeds("Boomerang_Recollect", &H::m_Stat_Boomerang_Collect),
    Feeds("Boomerang_Count", &H::m_Stat_Boomerang_Count),
    Feeds("MagicBall_CD", &H::m_Stat_MagicBall_CD),
    Feeds("MagicBall_Count", &H::m_Stat_MagicBall_Count),
    Feeds("Brick_DMGCount", &H::m_Stat_Brick_DMGCount),
    Feeds("Brick_Count", &H::m_Stat_Brick_Count),
    Feeds("MassiveRock_Size", &H::m_Stat_MassiveRock_Size),
    Feeds("MassiveRock_Bleed", &H::m_Stat_MassiveRock_Bleed),
};

// Given in full by one ArmorBullet perk; a second one does not add to it.
constexpr int kArmorBulletStack = 10;

void Feed(float& field, float value) {
    field += value;
}
// The fraction is dropped for each perk before summing: 1.9 adds 1, and a following 1.9 makes it
// 2, not 3.
void Feed(int& field, float value) {
    field += TruncateToInt(value);
}
// Assigns instead of adding up, so the last perk applied to the flag decides it: a value of 1
// followed by one of 0 leaves it false.
void Feed(bool& field, float value) {
    field = value > 0;
}

}  // namespace

// Clears the perk group alone. Crit, speed, health and attack lie outside it although perks feed
// them too, so CalcStats sets those from the catalogue before any perk is applied.
void HeroModel::ResetPerkStat() {
    // The cast limits the assignment to the base part; the rest of the model keeps its values.
    static_cast<HeroPerkEffects&>(*this) = {};
}

// Adds the value to the matching field and nothing more. A percentage only gathers in its own
// field until CalcStats multiplies by it, and a type without a row, such as energy_add, changes
// nothing.
void HeroModel::ApplyStat(const EquipmentStat& stat) {
    for (const StatTarget& target : kStatTargets)
        if (target.stat == stat.m_StatType) this->*target.field += stat.value;
}

// CalcStats copies m_Dmg to m_DmgShow once, at its end, so a later attack boost has to be added to
// both. With both at 100, a boost of 15 leaves both at 115. A percentage boost does not move
// either of them here, because the multiplication is already done.
void HeroModel::ApplyBoost(const EquipmentStat& stat) {
    ApplyStat(stat);
    if (stat.m_StatType == ItemStatType::atk) m_DmgShow += stat.value;
}

void HeroModel::ApplyEquipmentPerk(const Shared<EquipmentPerkModel>& perk) {
    // The rarity and step lookups pass their results straight in, so this is where an absent perk
    // is dropped.
    if (!perk) return;
    // The field is a summed int, so a value of -1 would take one away from what other perks gave.
    if (perk->namecode == "FirecrackerPlus" && perk->value <= 0) return;
    // The table row for this perk only sets the mode flag; the stack count has to be filled beside
    // it.
    if (perk->namecode == "ArmorBullet") m_ArmorBulletStack = kArmorBulletStack;
    // The loop runs to the end on purpose of the repeated names: stopping at the first match would
    // leave the second field of DamageBosses and ArmorBoss unfed.
    for (const PerkTarget& target : kPerkTargets)
        if (target.perk == perk->namecode)
            std::visit([&](auto field) { Feed(this->*field, perk->value); }, target.field);
}
