/*
 * Checks what a run hands out besides level-up offers: wheel prizes, traps, hidden treasures,
 * blessings, speed-up, enemy skins and the event bonus. Each test adds the rows or settings it
 * needs, asks the shared run, then changes the state and asks again, which shows what is
 * remembered and what is read afresh. The order of steps inside a test therefore matters, as later
 * expectations build on perks, tables and answers left by earlier ones.
 */
#include "data/catalogue/enemies/db_enemy.h"
#include "data/catalogue/loot/db_treasure.h"
#include "data/catalogue/worlds/trap_spawn_config.h"
#include "data/config/db_mediation.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "engine/reflect/json.h"
#include "rules/field/state/blessing.h"
#include "run/treasure/treasure_utils.h"
#include "run_perks_fixture.h"

namespace {

using RunDrawsTest = RunPerksTest;

TEST_F(RunDrawsTest, TheWheelRaisesOnlyOwnedPerksAndOneEvolutionOfEachRequirement) {
    EXPECT_EQ(Codes(GameDataManager::GetPerkForLuckyWheel()), "") << "nothing owned";
    Own(PerkType::Axe, 5);
    Own(PerkType::Mjolnir, 3);
    Own(PerkType::TheHeart, 5);
    Own(PerkType::IronAnvil, 2);
    // Axe and TheHeart are at their tops and drop out, while Mjolnir at 3 and IronAnvil at 2 can
    // rise. The maxed axe with IronAnvil also makes the chopper ready, even though IronAnvil is
    // not at its top.
    EXPECT_EQ(Codes(GameDataManager::GetPerkForLuckyWheel()), "Mjolnir IronAnvil RedChopper");

    // Own adds levels to those already held, so Mjolnir goes from 3 to 5 here and IronAnvil from 2
    // to 5 further down.
    Own(PerkType::Mjolnir, 2);
    Own(PerkType::MagicBall, 5);
    EXPECT_EQ(Codes(GameDataManager::GetPerkForLuckyWheel()), "IronAnvil Stormbreaker BallOfDestruction")
        << "the storm outranks the chopper, which needs the same axe";
    Own(PerkType::IronAnvil, 3);
    Own(PerkType::Stormbreaker);
    Own(PerkType::BallOfDestruction);
    EXPECT_EQ(Codes(GameDataManager::GetPerkForLuckyWheel()), "") << "everything owned is at its top";
}

TEST_F(RunDrawsTest, TheGoldWheelHoldsCopiesOfTheBagsThatTheCatalogueHas) {
    Run().RefreshListPerks();
    EXPECT_EQ(Codes(GameDataManager::GetPerkForLuckyWheelGold()), "");
    // This row arrives after the run has already been refreshed, so the perks are loaded again
    // before the wheel is asked a second time.
    AddRows<DBPerk>(fmt::format("[{}]", Supply("Gold1000")));
    Run().LoadAllPerksData();
    const PerkList wheel = GameDataManager::GetPerkForLuckyWheelGold();
    EXPECT_EQ(Codes(wheel), "Gold1000");
    // The prize must be another object than the catalogue's model, so that changing a prize leaves
    // the run's own perk as it was.
    EXPECT_NE(wheel.front(), Perk(PerkType::Gold1000));
}

TEST_F(RunDrawsTest, TrapsOfEqualRateShareARowAndASecondSetUpReplacesTheTable) {
    // The list is given out of order and with entries that must fall away: a repeated SpikeTrap,
    // None, a name in the wrong case and a name that is no trap. What remains is one row for 0.3
    // with two traps and one for 0.6, sorted by rising rate.
    Run().SetupTrapChance(std::vector<TrapRateConfig>{{"ThornvineTrap", 0.6f},
                                                      {"SpikeTrap", 0.3f},
                                                      {"HandcuffTrap", 0.3f},
                                                      {"SpikeTrap", 0.3f},
                                                      {"None", 0.1f},
                                                      {"spiketrap", 0.2f},
                                                      {"Quicksand", 0.2f}});
    // A reference, so the later set-ups show through it without asking the run again.
    const auto& table = Run().m_ListTrapTypeChance;
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].rate, 0.3f);
    EXPECT_THAT(table[0].rewards, testing::ElementsAre(TrapType::SpikeTrap, TrapType::HandcuffTrap));
    EXPECT_THAT(table[1].rewards, testing::ElementsAre(TrapType::ThornvineTrap));

    // Rows that are already grouped are sorted too: 0.2 moves ahead of 0.5. An empty list then
    // clears the table instead of leaving the old one.
    Run().SetupTrapChance(std::vector<GachaRate<TrapType>>{{.rate = 0.5f, .rewards = {TrapType::HypnoShroom}},
                                                           {.rate = 0.2f, .rewards = {TrapType::BlackHoleTrap}}});
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].rewards.front(), TrapType::BlackHoleTrap);
    Run().SetupTrapChance(std::vector<TrapRateConfig>{});
    EXPECT_TRUE(table.empty());
}

TEST_F(RunDrawsTest, ATreasureIsDrawnByWeightOnlyWhileItsAdBoxMayShow) {
    AddRows<DBTreasure>(R"([{"id": 1, "item": "Perk", "weight": 10}, {"id": 2, "item": "Gold", "weight": 10}])");
    EXPECT_FALSE(Run().CanShowTreasure()) << "no ad box is configured";
    AddRows<DBMediation>(R"({"placement": "RewardHiddenTreasure", "chance": 10000, "cap": 1, "pace": 1})");
    int first = 0;
    // Asking alone does not use up the cap of 1, or the second round would find no treasure to
    // read.
    for (int draw = 0; draw < 2000; ++draw) first += Run().CanShowTreasure()->id == 1;
    // The weights add up to 20. With a draw from 0 to 19, the first row takes 0 to 10, which is 11
    // of 20 values, so about 2000 * 11 / 20 = 1100 draws instead of 1000.
    EXPECT_NEAR(first, 1100, 80) << "the first row also wins a draw equal to its weight";
}

TEST_F(RunDrawsTest, AnOpenedTreasureHoldsAPerkOnOfferOrTheWorldsAmountOfItsItem) {
    const auto open = [](std::string_view row, int world) {
        return TreasureUtils::OpenTreasure(FromJson<DBTreasure>(row), world);
    };
    // The world is used directly as the index, so entry 0 is only a filler and world 2 reads 350.
    // Past the end there is still an offer, with no gold in it.
    const std::string_view gold = R"({"item": "Gold", "worlds": [0, 300, 350]})";
    EXPECT_EQ(open(gold, 2)->offer->gold, 350);
    EXPECT_EQ(open(gold, 3)->offer->gold, 0) << "beyond the list";
    EXPECT_FALSE(open(gold, 1)->perk);

    // Loading fills the catalogue but not the list for level-ups, so a perk treasure falls back on
    // Gold until the refresh. Calling Perk here would refresh too early.
    Run().LoadAllPerksData();
    EXPECT_EQ(open(R"({"item": "Perk"})", 1)->perk->m_PerkName, PerkType::Gold) << "nothing on offer yet";
    Run().RefreshListPerks();
    const auto perk = open(R"({"item": "Perk"})", 1)->perk;
    EXPECT_TRUE(PerkRules::Contains(Run().m_ListPerksForLevelUp, perk->m_PerkName));
}

TEST_F(RunDrawsTest, ABlessingIsReadOnceAndAnUnreadableOneIsNotKept) {
    EXPECT_FALSE(Run().GetBlessingStat(BlessingType::Magnet));
    // Neither the missing setting nor the broken one is remembered, so the readable one is still
    // picked up. After that the answer is kept: the later list with a single stat changes nothing,
    // and the size stays 3.
    SetConfig("cf_blessing_Magnet", "[1, 2");
    EXPECT_FALSE(Run().GetBlessingStat(BlessingType::Magnet));
    SetConfig("cf_blessing_Magnet", R"({"is_percent": 1, "price_ruby": 20, "stats": [0.5, 1, 2]})");
    EXPECT_THAT(Run().GetBlessingStat(BlessingType::Magnet)->stats, testing::ElementsAre(0.5f, 1, 2));
    SetConfig("cf_blessing_Magnet", R"({"stats": [9]})");
    EXPECT_EQ(Run().GetBlessingStat(BlessingType::Magnet)->stats.size(), 3u);
    EXPECT_FALSE(Run().GetBlessingStat(BlessingType::None));
}

TEST_F(RunDrawsTest, TheSpeedUpEnemySkinsAndEventBonusComeFromTheRunAndTheCatalogue) {
    EXPECT_FALSE(Run().CanUseBlessing_SpeedUp());
    // Either the watched ad or the unlimited speed-up in the saved progress is enough, so each is
    // tried with the other off.
    Run().m_SpeedUpAdWatched = true;
    EXPECT_TRUE(Run().CanUseBlessing_SpeedUp());
    Run().m_SpeedUpAdWatched = false;
    DBHelper::Progress().unlimited_speed_up = 1;
    EXPECT_TRUE(Run().CanUseBlessing_SpeedUp());

    EXPECT_TRUE(GameDataManager::GetEnemySkinName("act1_orc1").empty());
    AddRows<DBEnemy>(R"({"name_code": "act1_orc1", "data": {"skins": {"Halloween": ["orc_pumpkin"]}}})");
    EXPECT_THAT(GameDataManager::GetEnemySkinName("act1_orc1").GetOr("Halloween"), testing::ElementsAre("orc_pumpkin"))
        << "an empty answer is asked again";

    // The bonus is stored in the run at once but counts only while the mode is Event.
    Run().m_EventAttackBonus = 0.25f;
    EXPECT_EQ(Run().GetHeroAttackBonus(), 0);
    Run().m_GameMode = GameMode::Event;
    EXPECT_EQ(Run().GetHeroAttackBonus(), 0.25f);
}

}  // namespace
