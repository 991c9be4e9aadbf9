/*
 * Runs over the shipped tables instead of small made-up ones and checks that their rows fit
 * together. Gear, stones, weapons, talents, worlds, blessings and advert boosts are walked in
 * loops, and names are looked up in the enumerations, texts or other tables they point to. Number
 * series such as gear stats, experience and enemy scale have to keep rising. Most expectations
 * print the row or number concerned, so a failure leads to the entry at fault.
 */
#include <set>

#include "catalogue_fixture.h"
#include "data/ad_rewards/db_ad_boost.h"
#include "data/catalogue/heroes/hero_bonuses.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/perks/perks.h"
#include "data/catalogue/perks/run_levels.h"
#include "data/catalogue/talents/talents.h"
#include "data/catalogue/weapons/weapons.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/config/config_values.h"
#include "data/enums/equipment_perk.h"
#include "data/enums/weapon_type.h"
#include "data/store/tables.h"
#include "foundation/text/language_utils.h"
#include "rules/field/state/blessing.h"

namespace {

// Rows refer to each other, to enumerations and to texts by name, and a misspelt name quietly reads as something else.
class ShippedCatalogueTest : public CatalogueTest {
protected:
    // Tables::Shipped makes the base fixture supply the real rows, so these tests add none of
    // their own.
    ShippedCatalogueTest() : CatalogueTest(Tables::Shipped) {}

    // Passes an empty string as the default text, so a missing entry comes back empty and fails
    // here.
    static void ExpectText(const std::string& nameCode, LanguageCategory category) {
        EXPECT_NE(LanguageUtils::GetLocalizeString(nameCode, "", category), "") << nameCode;
    }

    static void ExpectKnownPerks(const DBEquipmentPerk& perks) {
        for (int step = 0; step < DBEquipmentPerk::kStepCount; ++step) {
            const auto perk = EquipmentPerkModel::GetPerkModel(perks.AtStep(step));
            // A step may carry no perk, which is skipped. A perk that is present needs both a
            // known name and a description.
            if (!perk) continue;
            EXPECT_TRUE(ParseEnum<EquipmentPerk>(perk->namecode)) << perk->namecode;
            ExpectText("perk_desc_" + perk->namecode, LanguageCategory::PerkEquipment);
        }
    }
};

TEST_F(ShippedCatalogueTest, GearIsDescribedAndEveryMergeAndUpgradeMakesItStronger) {
    // Stops at once on an empty table; the loop below would otherwise run zero times and pass.
    ASSERT_FALSE(DBHelper::GetListEquipment().empty());
    for (const auto& row : DBHelper::GetListEquipment()) {
        SCOPED_TRACE(row->name_code);
        ExpectText(row->name_code, LanguageCategory::Equipment);
        ExpectText(row->name_code + "_desc", LanguageCategory::Equipment);
        ExpectKnownPerks(*row->perks);
        // Works in both directions: a weapon needs a weapon config, and any other gear must not
        // have one under its name.
        EXPECT_EQ(row->type == "weapon", static_cast<bool>(DBHelper::GetWeaponConfigByNameCode(row->name_code)));

        // Builds an item the player does not own, so that any rarity and level can be measured
        // without touching the save.
        const auto statAt = [&](int rarity, int level) {
            return DBHelper::GetFakeEquipment(row->name_code, rarity, level, "")->CalcMainStat();
        };
        // Ends before Mythical because each round also looks at rarity + 1.
        for (int rarity = 0; rarity < static_cast<int>(ItemRarity::Mythical); ++rarity) {
            // The level used for the merge check grows by ten per rarity: 10 for rarity 0, 20 for
            // rarity 1. Both sides of the merge are measured at that same level, so the gain has
            // to come from rarity alone.
            const int topLevel = 10 * rarity + 10;
            EXPECT_LT(statAt(rarity, 1), statAt(rarity, 2));
            EXPECT_LT(statAt(rarity, topLevel), statAt(rarity + 1, topLevel));
        }
    }
    // An id of 0 is taken to mean that no row exists for the level. Levels 1 to 119 are covered.
    for (int level = 1; level < 120; ++level) EXPECT_NE(DBHelper::GetEquipmentUpgradeByLevel(level)->id, 0) << level;
    for (const auto& stone : DBHelper::GetListAlchemyStones()) {
        ExpectText(stone->name_code, LanguageCategory::Alchemy);
        ExpectKnownPerks(*stone->perks);
        EXPECT_TRUE(ParseEnum<PerkType>(stone->perk_support)) << stone->name_code;
    }
}

// A level-up offers no weapon but the one the run started with, so each weapon is some hero's own or worn as gear.
TEST_F(ShippedCatalogueTest, EveryWeaponStartsSomeHerosRunOrIsWornAsGear) {
    // Collects names as text from hero and gear rows, then compares them with the enumeration, so
    // a misspelt weapon_type leaves its weapon unreached.
    std::set<std::string> reached;
    for (const auto& hero : DBHelper::GetListHeroConfigs()) reached.insert(hero->weapon_type);
    for (const auto& row : DBHelper::GetListEquipment())
        if (row->type == "weapon") reached.insert(row->name_code);
    for (const WeaponType weapon : EnumValues<WeaponType>()) {
        EXPECT_TRUE(reached.contains(std::string(EnumName(weapon)))) << EnumName(weapon);
        // A weapon also needs a perk row of the same name.
        EXPECT_TRUE(DBHelper::GetPerkModelByNameCode(EnumName(weapon))) << EnumName(weapon);
    }
}

TEST_F(ShippedCatalogueTest, EveryTalentPurchaseHasAPrice) {
    // The size of this list sets how many purchases there are; with 50 levels, prices 0 to 50 are
    // asked for, 51 in all.
    const auto levels = DBHelper::GetListUpgrades();
    // The screen asks for the next price even when nothing is left to buy.
    for (int number = 0; number <= std::ssize(levels); ++number) {
        // A price may force a certain talent. If it names one, that talent must have a first level
        // to buy.
        const std::string forced = DBHelper::GetUpgradePrice(number)->force;
        EXPECT_TRUE(forced.empty() || DBHelper::GetUpgradeAt(forced, 1)) << forced;
    }
    for (const auto& level : levels) {
        ExpectText(level->upgrade_name + "_desc", LanguageCategory::Talent);
        // A level without a stat is allowed, but a stat that is given needs a known type.
        EXPECT_TRUE(!level->stat || ParseEnum<ItemStatType>(level->stat->type)) << level->upgrade_name;
    }
}

TEST_F(ShippedCatalogueTest, TheKnightCanSetOutAndTheWorldsGrowHarder) {
    const auto knight = DBHelper::GetCurrentHero()->CalcStats();
    // Multiplying the three lets one check fail if health, damage or speed is zero.
    EXPECT_GT(knight->m_HP * knight->m_Dmg * knight->m_MoveSpeed, 0);
    // Compares neighbours from level 2 up to 60. Level 1 is left out of the comparison.
    for (int level = 2; level < 60; ++level)
        EXPECT_LT(DBHelper::GetEXPIngameOfLevel(level), DBHelper::GetEXPIngameOfLevel(level + 1));

    // Starting from 0 means that the first world's scale must be positive, and each later one
    // strictly greater than the one before.
    float scale = 0;
    for (int index = 1; index <= 40; ++index) {
        const auto world = DBHelper::GetWorldByIndex(index);
        EXPECT_GT(world->data->enemy_scale, scale);
        scale = world->data->enemy_scale;
        ExpectText(fmt::format("WORLD_{}", index), LanguageCategory::Home);
        for (const auto& reward : world->rewards) EXPECT_TRUE(ParseEnum<RewardType>(reward.item_type)) << index;
    }
}

// These screens fall back on the bare name code where a text is missing.
TEST_F(ShippedCatalogueTest, EveryBlessingAndAdvertBoostIsNamed) {
    for (const BlessingType blessing : EnumValues<BlessingType>()) {
        const std::string name = EnumName(blessing);
        // A blessing with no cf_blessing_ setting is passed over and needs no texts.
        if (DBHelper::GetConfigString("cf_blessing_" + name).empty()) continue;
        ExpectText(name + "_title", LanguageCategory::Blessing);
        ExpectText(name + "_desc", LanguageCategory::Blessing);
    }
    ASSERT_FALSE(DBHelper::GetList<DBAdBoost>().empty());
    for (const auto& boost : DBHelper::GetList<DBAdBoost>()) ExpectText(boost->name_code, LanguageCategory::Default);
}

}  // namespace
