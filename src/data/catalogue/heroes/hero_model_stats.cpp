// How a hero's stats add up: every flat amount first, then the summed percentages over the total.

#include <algorithm>

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "data/catalogue/catalogue_query.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/hero_bonuses.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/talents/talents.h"
#include "data/catalogue/weapons/weapon_model.h"

namespace {

// Gear gains a perk at the main rarities only. A stone gains one at every step.
constexpr ItemRarity kGearPerkSteps[] = {ItemRarity::Common, ItemRarity::UnCommon,  ItemRarity::Rare,
                                         ItemRarity::Epic,   ItemRarity::Legendary, ItemRarity::Mythical};

// Perks build up with rarity: an Epic item gives its Epic perk and those of the main rarities
// below it.
void AddGearPerks(HeroModel& hero, const Shared<EquipmentModel>& item) {
    if (!item || !item->m_ListPerks) return;
    for (const ItemRarity step : kGearPerkSteps)
        if (item->m_Rarity >= static_cast<int>(step))
            hero.ApplyEquipmentPerk(item->m_ListPerks->GetEquipmentPerkModelByRarity(step));
}

// A stone of rarity 2 gives steps 0, 1 and 2; the second bound keeps the index inside the list.
void AddStonePerks(HeroModel& hero, const AlchemyStoneModel& stone) {
    if (!stone.m_ListPerks) return;
    for (int step = 0; step <= stone.m_Rarity && step < ListEquipmentPerkModel::kStepCount; ++step)
        hero.ApplyEquipmentPerk(stone.m_ListPerks->AtStep(step));
}

// Assigns health and attack before adding to them, so it must run ahead of every other source. A
// level 1 hero has the base alone, and level 5 adds the upgrade row of level 4.
void StartFromBase(HeroModel& hero) {
    hero.m_HP = hero.m_BaseHP;
    hero.m_Dmg = hero.m_BaseDmg;
    if (const auto upgrade = hero.m_Level > 1 ? DBHelper::GetHeroUpgradeAt(hero.m_Level - 1) : nullptr) {
        hero.m_HP += upgrade->hp;
        hero.m_Dmg += upgrade->atk;
    }
}

void AddStats(HeroModel& hero, const std::vector<EquipmentStat>& stats) {
    for (const EquipmentStat& stat : stats) hero.ApplyStat(stat);
}

// Relies on LoadEquipmentsForce having filled the weapon slot. A default weapon adds neither
// damage nor perks.
void AddWeapon(HeroModel& hero) {
    WeaponModel& weapon = *hero.m_Weapon;
    if (weapon.m_IsDefault) return;
    hero.m_Dmg += weapon.calcDMGValue();
    // A forced weapon may not be among the player's items, so its perks are read from an item made
    // up with the same name, rarity and level.
    AddGearPerks(
        hero, hero.m_ForceEquipment
                  ? DBHelper::GetFakeEquipment(weapon.m_NameCode, static_cast<int>(weapon.m_Rarity), weapon.m_Level, "")
                  : DBHelper::GetPlayerEquipmentItemByUid(weapon.m_PlayerWeaponUId));
}

// A piece's main stat goes to attack or health by its name; its perks count in either case.
void AddArmour(HeroModel& hero) {
    for (const auto& item : hero.m_ListGear) {
        if (item->main_stat == "atk") hero.m_Dmg += item->CalcMainStat();
        if (item->main_stat == "hp") hero.m_HP += item->CalcMainStat();
        AddGearPerks(hero, item);
    }
}

// The skill's level is the number of listed stages reached: with stages 1, 3 and 5, evolve 3 gives
// level 2. With none reached the hero has no skill entry.
std::vector<HeroSkillNameLevel> UniqueSkills(const Shared<HeroUniquePerk>& perk, int evolve) {
    if (!perk || perk->skill_name.empty()) return {};
    const auto level = std::ranges::count_if(perk->evolve_levels, [&](int stage) { return stage <= evolve; });
    if (level < 1) return {};
    return {{Catalogue::Named<PerkType>(perk->skill_name), static_cast<int>(level)}};
}

}  // namespace

Shared<HeroModel> HeroModel::CalcStats() {
    if (m_ForceEquipment) {
        LoadEquipmentsForce();
    } else {
        LoadEquipments();
    }
    // Runs on this model too, not just on the clone, because m_Evolve is read from here for the
    // unique skill.
    Normalize();

    const auto config = DBHelper::GetHeroConfigById(m_HeroConfigId);
    auto result = Clone();
    HeroModel& hero = *result;
    // Both resets must come before the first stat or perk, as the clone carries over the sums of
    // an earlier computation.
    hero.ResetPerkStat();
    static_cast<HeroStatBonuses&>(hero) = {};
    hero.m_Data = config->data;
    // These three are assigned, not added, which clears what earlier perks and stats had put in
    // them.
    hero.m_CritChance = config->crit_chance;
    hero.m_Crit = config->crit_dmg;
    hero.m_MoveSpeed = config->base_move_speed;
    StartFromBase(hero);

    AddStats(hero, DBHelper::GetListUpgradeStat());
    AddStats(hero, DBHelper::GetHeroLevelBonusStat(m_NameCode));
    const HeroEvolveBonuses evolveBonuses = DBHelper::GetHeroEvolveBonusStat(m_NameCode);
    AddStats(hero, evolveBonuses.stats);
    for (const auto& perk : evolveBonuses.perks) hero.ApplyEquipmentPerk(perk);
    AddWeapon(hero);
    AddArmour(hero);
    for (const auto& stone : m_ListAlchemyStones) AddStonePerks(hero, *stone);

    // Has to wait for all sources. With 100 base, 20 flat and two bonuses of 0.1, the result is
    // 120 * 1.2 = 144; a flat amount added later would miss the percentages.
    hero.m_HP = (hero.m_HP + hero.m_BonusHPFlat) * (1 + hero.m_BonusHPPercent);
    hero.m_Dmg = (hero.m_Dmg + hero.m_BonusATKFlat) * (1 + hero.m_BonusATKPercent);
    hero.m_DmgShow = hero.m_TotalPower = hero.m_Dmg;
    hero.m_HeroSkills = UniqueSkills(config->perk, m_Evolve);
    return result;
}

// Works on a copy and leaves out gear, talents and perks. Percentages are not multiplied in, so an
// hp_percent bonus does not show in "hp".
OrderedMap<std::string, float> HeroModel::GetStatHeroOnly() const {
    HeroModel bare = *this;
    StartFromBase(bare);
    AddStats(bare, DBHelper::GetHeroLevelBonusStat(m_NameCode));
    AddStats(bare, DBHelper::GetHeroEvolveBonusStat(m_NameCode).stats);
    return {{"atk", bare.m_Dmg}, {"hp", bare.m_HP}};
}
