/*
 * Checks how a hero's final numbers are built from catalogue base values, level and evolve
 * bonuses, gear, alchemy stones, talents and perks. The fixture writes a small catalogue, a test
 * then adds what the player owns and wears, and Computed or CalcStats turns it into a model whose
 * fields are compared. Amounts are picked so that a wrong source, a double count or a wrong order
 * of adding and multiplying changes the total. The last tests lay trial gear over the player's own
 * and pick the strongest unlocked hero.
 */
#include "catalogue_fixture.h"
#include "data/catalogue/heroes/hero_bonuses.h"
#include "data/catalogue/talents/talents.h"
#include "data/catalogue/weapons/weapons.h"
#include "data/enums/equipment_perk.h"
#include "data/offers/offer_trial.h"
#include "rules/heroes/hero_gear.h"

namespace {

// Step n grants 2^n flat attack, so a total spells out which steps counted.
constexpr const char* kPerkLadder = R"({"common_perk": "BonusATKFlat:1", "uncommon_perk": "BonusATKFlat:2",
    "rare_perk": "BonusATKFlat:4", "epic_perk": "BonusATKFlat:8", "epic_1_perk": "BonusATKFlat:16",
    "epic_2_perk": "BonusATKFlat:32", "legendary_perk": "BonusATKFlat:64", "legendary_1_perk": "BonusATKFlat:128",
    "legendary_2_perk": "BonusATKFlat:256", "legendary_3_perk": "BonusATKFlat:512",
    "mythical_perk": "BonusATKFlat:1024"})";

class HeroStatsTest : public CatalogueTest {
protected:
    HeroStatsTest() {
        // Entries of evolve_stat_bonus go by position: the first needs evolve 2, the next evolve
        // 3, and so on. The 1000 hp entry marked empty_level must never show up in a total, and
        // allHero entries also reach the player's other heroes.
        AddRows<DBHeroConfig>(R"([
            {"heroId": 1, "hero_name_code": "Knight", "base_hp": 100, "base_dmg": 10, "crit_chance": 0.25},
            {"heroId": 2, "hero_name_code": "Witch", "base_hp": 50, "base_dmg": 20,
             "perk": {"skill_name": "WitchcraftLaser", "evolve_levels": [2, 3, 5]},
             "data": {"level_stat_bonus": [{"level": 5, "stat_Type": "atk", "stat_Value": 7},
                                           {"level": 20, "stat_Type": "armor", "stat_Value": 5, "allHero": 1}],
                      "evolve_stat_bonus": [
                          {"stats": [{"stat_Type": "hp", "stat_Value": 10}]},
                          {"stats": [{"stat_Type": "hp", "stat_Value": 1000}], "empty_level": 1},
                          {"stats": [{"stat_Type": "CritRate", "stat_Value": 0.5, "is_ability": 1}], "allHero": 1},
                          {"stats": [{"stat_Type": "hp_percent", "stat_Value": 1}]}]}}])");
        AddRows<DBHeroUpgrade>(R"({"level": 1, "hp": 20, "atk": 2})");
        // Formulas differ by type and rarity, so the result tells which one ran: a level 1 common
        // Sword gives 5 + 1 = 6, a level 4 rare one 8 * 4 = 32.
        AddRows<DBEquipmentStat>(R"([{"type": "armor", "values": {"common": "base*level"}},
                                     {"type": "weapon", "values": {"common": "base+level", "rare": "base*level"}}])");
        AddRows<DBEquipment>(R"([
            {"name_code": "Mail", "type": "armor", "main_stat": "hp", "stat_values": {"common": 30},
             "perks": {"common_perk": "BonusHPFlat:10"}},
            {"name_code": "Sword", "type": "weapon", "main_stat": "atk", "stat_values": {"common": 5, "rare": 8},
             "perks": {"common_perk": "BonusHP:0.5", "rare_perk": "SwordWave:1"}}])");
        AddRows<DBWeaponConfig>(R"([{"name_code": "Sword"}, {"name_code": "Crossbow", "dmg": 99}])");
    }

    // Gives the player both items before putting them on, since a slot refers to an item by its
    // uid. Both are common and level 1, adding 30 hp, 6 attack, 10 flat hp and half again of all
    // hp.
    void WearMailAndSword() {
        OwnItem("mail", "Mail");
        OwnItem("sword", "Sword");
        Wear(EquipmentSlot::armor, "mail");
        Wear(EquipmentSlot::weapon, "sword");
    }

    // Parses the perk text and applies it directly, which lets a test try a perk without any gear
    // row.
    static void Apply(HeroModel& hero, std::string_view perk) {
        hero.ApplyEquipmentPerk(EquipmentPerkModel::GetPerkModel(perk));
    }
};

TEST_F(HeroStatsTest, FlatAmountsAddUpBeforeThePercentage) {
    OwnHero("Knight", 2);
    WearMailAndSword();

    const auto hero = Computed("Knight");
    // This comes to 160 * 1.5 = 240. The perk's flat 10 is inside the bracket; added after the
    // percentage it would give 235.
    EXPECT_EQ(hero->m_HP, (100 + 20 + 30 + 10) * 1.5f);
    EXPECT_EQ(hero->m_Dmg, 10 + 2 + 6);
    EXPECT_EQ(hero->m_TotalPower, hero->m_Dmg);
    // The hero's own share holds the base and the level 1 upgrade row, which a level 2 hero
    // receives, and nothing from gear.
    EXPECT_EQ(hero->GetStatHeroOnly(), (OrderedMap<std::string, float>{{"atk", 12}, {"hp", 120}}));
}

TEST_F(HeroStatsTest, ALockedHeroIsLevelOneWithAHarmlessCrossbow) {
    WearMailAndSword();
    const auto locked = DBHelper::GetHeroByNameCode("Knight");
    const auto hero = locked->CalcStats();

    EXPECT_EQ(hero->m_HP, 100);
    // Gear worn by the player does not count for a hero who is not owned, and the Crossbow's 99
    // damage is not added to the attack either.
    EXPECT_EQ(hero->m_Dmg, 10);
    EXPECT_EQ(hero->m_Weapon->m_NameCode, "Crossbow");
    EXPECT_EQ(locked->m_Level, 1);
    EXPECT_EQ(locked->m_Evolve, 1);
}

TEST_F(HeroStatsTest, GearCountsItsMainRaritiesAndStonesEveryStep) {
    AddRows<DBEquipment>(fmt::format(R"({{"name_code": "Ladder", "type": "belt", "perks": {}}})", kPerkLadder));
    AddRows<DBAlchemyStone>(fmt::format(R"({{"name_code": "Ladder", "perks": {}}})", kPerkLadder));
    OwnHero("Knight");

    using enum ItemRarity;
    // Gear passes over the numbered in-between steps: at Epic_2 it counts 1 + 2 + 4 + 8 = 15,
    // while a stone adds 16 and 32 as well for 63. At Exalted gear has 15 + 64 + 1024 = 1103 and a
    // stone the full 2047. Rarity -1 reaches no step.
    const std::tuple<ItemRarity, float, float> cases[] = {
        {ItemRarity{-1}, 0, 0}, {Common, 1, 1}, {Epic_2, 15, 63}, {Legendary_2, 79, 511}, {Exalted, 1103, 2047}};
    for (const auto& [rarity, fromGear, fromStone] : cases) {
        OwnItem("gear", "Ladder", rarity);
        OwnStone("stone", "Ladder", rarity);
        Wear(EquipmentSlot::belt, "gear");
        // One slot is emptied before the other is read, otherwise gear and stone would add into
        // the same field.
        Wear(EquipmentSlot::hp_alchemy_2, "");
        EXPECT_EQ(Computed("Knight")->m_BonusATKFlat, fromGear) << EnumName(rarity);
        Wear(EquipmentSlot::belt, "");
        Wear(EquipmentSlot::hp_alchemy_2, "stone");
        EXPECT_EQ(Computed("Knight")->m_BonusATKFlat, fromStone) << EnumName(rarity);
    }
}

TEST_F(HeroStatsTest, BonusesReachOtherHeroesOnlyWhenMarkedForAll) {
    OwnHero("Stranger");  // has no catalogue row, and must not hide the heroes after it
    OwnHero("Knight");
    OwnHero("Witch", 20, 3);

    const auto witch = Computed("Witch");
    // Attack is 20 + 7 from the level 5 bonus. The level 1 upgrade row adds nothing at level 20,
    // so upgrade rows do not pile up.
    EXPECT_EQ(witch->m_Dmg, 27);
    EXPECT_EQ(witch->m_HP, 60);
    ASSERT_EQ(witch->m_HeroSkills.size(), 1u);
    EXPECT_EQ(witch->m_HeroSkills[0].skillName, PerkType::WitchcraftLaser);
    // Skill level is the number of evolve_levels reached: evolve 3 passes 2 and 3 but not 5. At
    // evolve 1 none is reached and the skill is absent.
    EXPECT_EQ(witch->m_HeroSkills[0].skillLevel, 2);

    const auto knight = Computed("Knight");
    EXPECT_EQ(knight->m_Dmg, 10);
    EXPECT_EQ(knight->m_HP, 100);
    EXPECT_EQ(knight->m_Stat_Armor, 5);
    // Witch's evolve 3 bonus for all heroes adds 0.5 to Knight's own 0.25, while her attack and hp
    // bonuses stay with her.
    EXPECT_EQ(knight->m_CritChance, 0.75f);

    OwnHero("Witch", 19, 1);
    EXPECT_EQ(Computed("Knight")->m_Stat_Armor, 0);
    EXPECT_TRUE(Computed("Witch")->m_HeroSkills.empty());
}

TEST_F(HeroStatsTest, ComputingAgainCountsNothingTwice) {
    // A talent grants the row of its current level alone, so Agility at level 2 gives 0.25 and not
    // 0.375. Stat names match in either letter case, and the owned "Retired" talent without a row
    // is passed over.
    AddRows<DBUpgrade>(R"([{"upgrade_name": "Agility", "level": 1, "stat": {"type": "dodge", "value": 0.125}},
                           {"upgrade_name": "Agility", "level": 2, "stat": {"type": "Dodge", "value": 0.25}},
                           {"upgrade_name": "Haste", "level": 1, "stat": {"type": "attack_speed", "value": 0.5}}])");
    AddRows<DBPlayerUpgrade>(R"([{"uid": "a", "upgrade_name": "Agility", "level": 2},
                                 {"uid": "b", "upgrade_name": "Haste", "level": 1},
                                 {"uid": "c", "upgrade_name": "Retired", "level": 1}])");
    OwnHero("Witch", 20, 4);
    WearMailAndSword();

    const auto once = Computed("Witch");
    // A value set by hand on the first result must survive the second calculation, whereas
    // computed ones such as armor must stay at 5 and not grow to 10.
    once->m_Stat_BonusEXP = 3;
    const auto twice = once->CalcStats();
    EXPECT_EQ(twice->m_Stat_DodgeChance, 0.25f);
    EXPECT_EQ(twice->m_Stat_CooldownReduction, 0.5f);
    EXPECT_EQ(twice->m_Stat_Armor, 5);
    EXPECT_EQ(twice->m_HP, once->m_HP);
    EXPECT_EQ(twice->m_CritChance, once->m_CritChance);
    EXPECT_EQ(twice->m_Stat_BonusEXP, 3);
}

TEST_F(HeroStatsTest, PerksSumCountOrSwitchByTheirField) {
    HeroModel hero;
    for (const char* perk : {"FreeRevive:1.9", "FirecrackerPlus:-2", "Freeze:1", "Freeze:0", "DamageBosses:0.5",
                             "ArmorBullet:1", "ArmorOnGoldx2:1", "bonusatk:1", "Unknown:1", ""})
        Apply(hero, perk);

    // Counted perks drop the fraction, so 1.9 gives 1, and a negative amount leaves 0. A switch
    // follows the last value applied, which is why Freeze ends off.
    EXPECT_EQ(hero.m_FreeRevive, 1);
    EXPECT_EQ(hero.m_FirecrackerPlus, 0);
    EXPECT_FALSE(hero.m_Freeze);
    // DamageBosses puts its 0.5 into both the elite and the boss bonus. Perk names are
    // case-sensitive, so "bonusatk" does nothing.
    EXPECT_EQ(hero.m_Stat_BonusDmgElite + hero.m_Stat_BonusDmgBoss, 1);
    EXPECT_EQ(hero.m_ArmorBulletStack, 10);
    EXPECT_EQ(hero.m_BonusATKPercent, 0);
    // These two perks share a number.
    EXPECT_TRUE(hero.m_ArmorOnGoldx2);
    EXPECT_EQ(hero.m_ATKOnGold, 0);
}

TEST_F(HeroStatsTest, EveryPerkButTheInertOnesChangesTheHero) {
    std::string inert;
    for (const auto& member : Reflection::InfoOf<EquipmentPerk>().Members()) {
        HeroModel hero;
        Apply(hero, fmt::format("{}:1", member.name));
        // These four fields need their own check because the comparison below sees just the
        // HeroPerkEffects part of the hero.
        const bool baseChanged = hero.m_Crit + hero.m_CritChance + hero.m_MoveSpeed + hero.m_Stat_CooldownReduction > 0;
        if (!baseChanged && static_cast<HeroPerkEffects&>(hero) == HeroPerkEffects{})
            inert += fmt::format("{} ", member.name);
    }
    EXPECT_EQ(inert, "None Scarecrow Pumpkin ");
}

TEST_F(HeroStatsTest, TrialGearGoesOverThePlayersOwnAtTheirBestLevel) {
    OwnHero("Knight");
    WearMailAndSword();
    // The spare is not worn, yet its level 4 is the player's highest and beats the trial's minimum
    // of 3.
    OwnItem("spare", "Mail", ItemRarity::Common, 4);

    OfferTrialEquipment trial;
    trial.weapon = ShareCopy(OfferTrialEquipmentDetails{.equip_name_code = "Sword", .rarity = 2, .min_level = 3});
    const auto dressed = DBHelper::GetHeroFromPlayerHeroId("Knight");
    // Trial gear has to be loaded before CalcStats, which reads the slots. The trial names no
    // armor, so the player's own mail stays on.
    dressed->LoadTrialEquipment(trial, kPlayerId);
    const auto hero = dressed->CalcStats();

    EXPECT_EQ(hero->m_Dmg, 10 + 8 * 4);
    EXPECT_TRUE(hero->m_SwordWave);
    EXPECT_EQ(hero->m_Armor->m_Uid, "mail");
}

}  // namespace

namespace {

TEST_F(HeroStatsTest, TheStrongestHeroIsFoundAmongTheUnlockedOnes) {
    // With nobody unlocked the hero half of the pair is empty, so callers have to test it before
    // use.
    EXPECT_FALSE(HeroUtils::FindCurrentBestHero().second);
    EXPECT_TRUE(HeroUtils::GetUnlockedClass().empty());
    OwnHero("Knight", 2);
    WearMailAndSword();
    // The witch hits harder, but nobody has hired her.
    const auto [power, hero] = HeroUtils::FindCurrentBestHero();
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->m_NameCode, "Knight");
    EXPECT_EQ(power, Computed("Knight")->m_TotalPower);
    // A locked hero has power 0, so Witch's base attack of 20 cannot beat Knight's 10 + 2 + 6 =
    // 18.
    EXPECT_EQ(HeroUtils::CalcCurrentPower(*DBHelper::GetHeroByNameCode("Witch")), 0);
    EXPECT_EQ(HeroUtils::GetUnlockedClass().size(), 1u);
}

}  // namespace
