/*
 * Goes through the perks, the magnet blessing and the hidden treasures of the game's real data and
 * checks that each entry is complete enough to be shown and used. Rows are turned into models the
 * same way as elsewhere in the catalogue, and the model's category and flags decide how many
 * levels and texts a perk must have. The lists are first checked not to be empty, since a loop
 * over nothing would pass.
 */
#include "data/catalogue/loot/db_treasure.h"
#include "data/catalogue/perks/perks.h"
#include "data/rewards/offer_data.h"
#include "engine/render/sprite.h"
#include "foundation/text/language_utils.h"
#include "run/perks/perk_rules.h"
#include "run/state/game_data_manager.h"
#include "run/treasure/treasure_utils.h"
#include "support/data_test.h"

namespace {

using ShippedPerksTest = ShippedDataTest;

// A misspelt stat reads as bonus_exp, and a perk without its texts, picture or chance shows up blank or never.
TEST_F(ShippedPerksTest, EveryPerkIsNamedDrawnAndWeighedAndItsStatsExist) {
    const auto perks = DBHelper::GetListDBPerks();
    ASSERT_FALSE(perks.empty());
    for (const auto& row : perks) {
        // Adds the perk's code to each failure below, as most of the checks do not name it
        // themselves.
        SCOPED_TRACE(row->name_code);
        const auto perk = DBHelper::GetPerkModelFromDB(*row);
        EXPECT_TRUE(ParseEnum<PerkType>(row->name_code));
        EXPECT_TRUE(ParseEnum<PerkCategory>(row->category, true));
        EXPECT_TRUE(Sprite::Find("Images/Perk/" + row->name_code));
        // A hero's own skill is never offered, and its hero's evolve steps give it three levels; a gear's skill is
        // never offered either, and keeps its one level for the run.
        if (perk->m_IsHeroUnique) {
            EXPECT_EQ(perk->m_ActivePerkStats.size(), 3u);
        } else if (perk->m_IsFromEquipment) {
            EXPECT_EQ(perk->m_ActivePerkStats.size(), 1u);
        } else {
            EXPECT_TRUE(DBHelper::GetPerkChance(row->name_code));
        }
        const bool levelled = perk->m_Category != PerkCategory::Supply && !PerkRules::IsEvolution(*perk);
        // Unique skills need 3 numbered texts and other levelled perks 5. Supplies, evolutions and
        // gear skills need none, but still have to pass the two checks without a number that
        // follow.
        const int levels = perk->m_IsHeroUnique ? 3 : perk->m_IsFromEquipment ? 0 : levelled ? 5 : 0;
        // The number is added to the code, so a perk called Axe is looked up as Axe1 to Axe5. The
        // empty default makes a missing text show up as an empty one.
        for (int level = 1; level <= levels; ++level)
            EXPECT_NE(
                LanguageUtils::GetLocalizeString(row->name_code + std::to_string(level), "", LanguageCategory::Perk),
                "");
        for (const std::string& key : {row->name_code + "_name", row->name_code})
            EXPECT_NE(LanguageUtils::GetLocalizeString(key, "", LanguageCategory::Perk), "") << key;

        if (!row->passive_level_values) continue;
        // The list of stats is optional, and an absent one is treated as empty so that the loop is
        // simply skipped.
        for (const auto& stat : row->passive_level_values->stats.value_or(std::vector<PassiveStatDetail>{}))
            EXPECT_TRUE(ParseEnum<PerkStatSupport>(stat.passive_stat)) << stat.passive_stat;
        if (perk->m_Category == PerkCategory::PassiveSkill) EXPECT_EQ(perk->m_PassivePerkStats->totalLevel, 5);
        // A supply has no levels to count, so it is enough that it gives at least one stat.
        if (perk->m_Category == PerkCategory::Supply) EXPECT_FALSE(perk->m_PassivePerkStats->m_Stats.empty());
    }
    // These are asked for by name when there is nothing else to give, so a world that has not been
    // reached must not lock them.
    for (const char* fallback : {"Gold", "HealingPotion", "Gold100", "Gold1000"}) {
        const auto perk = DBHelper::GetPerkModelByNameCode(fallback);
        ASSERT_TRUE(perk) << fallback;
        EXPECT_EQ(perk->world_unlock, 0) << "needed from the first world";
    }
}

TEST_F(ShippedPerksTest, TheMagnetBlessingWidensThePickUpRangeMoreAtEachLevel) {
    const auto magnet = GameDataManager::getInstance().GetBlessingStat(BlessingType::Magnet);
    ASSERT_TRUE(magnet);
    EXPECT_GE(magnet->stats.size(), 3u) << "two levels for ads and at least one for rubies";
    // Sorting by less_equal demands a strict rise: two equal neighbours, such as 1 and 1, already
    // count as unsorted. With the first value above 0, the rest are too.
    EXPECT_TRUE(std::ranges::is_sorted(magnet->stats, std::ranges::less_equal()));
    EXPECT_GT(magnet->stats.front(), 0);
}

TEST_F(ShippedPerksTest, EveryHiddenTreasureHoldsSomethingInTheFirstWorlds) {
    // Only the load is needed: when no perk is on offer, a perk treasure gives Gold.
    GameDataManager::getInstance().LoadAllPerksData();
    const auto treasures = DBHelper::GetList<DBTreasure>();
    ASSERT_FALSE(treasures.empty());
    for (const auto& treasure : treasures) {
        for (int world = 1; world <= 3; ++world) {
            const auto prize = TreasureUtils::OpenTreasure(*treasure, world);
            // A prize is either a perk or an offer, and an offer may exist and still be empty, as
            // when the world lies beyond the item's list. Hence the count and not just the
            // pointer.
            EXPECT_TRUE(prize->perk || (prize->offer && prize->offer->CountItems() > 0))
                << treasure->item << " " << world;
        }
    }
}

}  // namespace
