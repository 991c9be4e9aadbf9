/*
 * Tests how the lucky wheel prepares its results and what a spin pays. GetResult or
 * GetFiveResultGold fills m_Result with slots and perks, FilterPerk then limits how many are won,
 * and Won lists them. The prepared perks carry the level their card shows, without touching the
 * run's own records. Gold for a finished spin also depends on the steps drawn by
 * PreCalculateResult, so that call comes before GoldOnFinalise.
 */
#include "run/perks/lucky_wheel_spin.h"

#include "run_perks_fixture.h"

namespace {

class LuckyWheelSpinTest : public RunPerksTest {
protected:
    // The results in the order they were prepared, each with the level that its card shows.
    static std::string Results(const LuckyWheelSpin& spin) {
        std::string text;
        for (const auto& [slot, perk] : spin.m_Result)
            text += fmt::format("{}{}:{}", text.empty() ? "" : " ", perk->m_NameCode, perk->currentStacking);
        return text;
    }
    static void ExpectFiveSlotsOfSixteen(const LuckyWheelSpin& spin) {
        // A set drops repeats, so a size of five proves that no two results share a slot.
        std::set<int> slots;
        for (const auto& [slot, perk] : spin.m_Result) {
            EXPECT_GE(slot, 1);
            EXPECT_LE(slot, LuckyWheelSpin::kSlotCount);
            slots.insert(slot);
        }
        EXPECT_EQ(slots.size(), 5u);
    }
};

TEST_F(LuckyWheelSpinTest, AnEvolutionLeadsThenOwnedPerksRiseToTheirTopAndGoldFillsTheRest) {
    // Axe and IronAnvil at 5 make RedChopper ready. MagicBall can rise twice, to 4 and 5, and
    // TheHeart once, which makes four results and leaves the fifth to gold.
    Own(PerkType::Axe, 5);
    Own(PerkType::MagicBall, 3);
    Own(PerkType::TheHeart, 4);
    Own(PerkType::IronAnvil, 5);
    // The middle results may change places from seed to seed, so only the first, the last and the
    // order of MagicBall's two levels are checked.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        LuckyWheelSpin spin;
        PerkList candidates = GameDataManager::GetPerkForLuckyWheel();
        spin.GetResult(candidates, Run());
        ExpectFiveSlotsOfSixteen(spin);
        const std::string results = Results(spin);
        EXPECT_TRUE(results.starts_with("RedChopper:0 ")) << results;
        EXPECT_NE(results.find("MagicBall:4"), std::string::npos) << results;
        EXPECT_LT(results.find("MagicBall:4"), results.find("MagicBall:5")) << results;
        EXPECT_NE(results.find("TheHeart:5"), std::string::npos) << results;
        EXPECT_TRUE(results.ends_with(" Gold:0")) << results;
    }
    EXPECT_EQ(Perk(PerkType::MagicBall)->currentStacking, 0) << "the catalogue's record stays at level 0";

    Run().m_GameMode = GameMode::Challenge;
    // These grants add up to 3 + 2 and 4 + 1, so both perks are at their top and nothing is left
    // to raise.
    Own(PerkType::MagicBall, 2);
    Own(PerkType::TheHeart);
    LuckyWheelSpin spin;
    PerkList nothingToRaise;
    spin.GetResult(nothingToRaise, Run());
    EXPECT_EQ(Results(spin), "HealingPotion:0 HealingPotion:0 HealingPotion:0 HealingPotion:0 HealingPotion:0");
    EXPECT_EQ(Codes(nothingToRaise), "HealingPotion") << "the filler also decorates the other slots";
}

TEST_F(LuckyWheelSpinTest, ASpinGrantsNoMoreThanWasPreparedAndPaysForThePhasesItRan) {
    Own(PerkType::Axe, 4);
    // Without gold in the run's list the wheel has no filler, and Axe going from 4 to 5 is the one
    // result.
    PerkRules::RemoveType(Run().m_ListAllPerks, PerkType::Gold);
    LuckyWheelSpin spin;
    PerkList candidates = GameDataManager::GetPerkForLuckyWheel();
    spin.GetResult(candidates, Run());
    EXPECT_EQ(Results(spin), "Axe:5") << "without gold to fill it, one result";
    // Four are asked for but one was prepared: the perks are cut to one, while addGold keeps the
    // four.
    spin.FilterPerk(4);
    EXPECT_EQ(spin.perkNum, 1);
    EXPECT_EQ(spin.addGold, 4);
    EXPECT_EQ(Codes(spin.Won()), "Axe");

    spin.FilterPerk(0);
    spin.PreCalculateResult();
    const int p = spin.preSpinTimes;
    EXPECT_GE(p, 32);
    EXPECT_LE(p, 47);
    // With p = 32, stopping after phase 0, 1 or 2 pays 98, 130 or 146.
    for (const auto& [phases, gold] : {std::pair{0, p + 16 + 50}, {1, 2 * p + 16 + 50}, {2, 2 * (p + 16) + 50}})
        EXPECT_EQ(spin.GoldOnFinalise(phases), gold) << phases;
}

TEST_F(LuckyWheelSpinTest, TheGoldWheelDrawsFiveBagsWithRepeats) {
    // Two kinds of bag for five slots force repeats, while the slots themselves must still differ.
    AddRows<DBPerk>(fmt::format("[{}, {}]", Supply("Gold100"), Supply("Gold1000")));
    Run().LoadAllPerksData();
    LuckyWheelSpin spin;
    spin.GetFiveResultGold(GameDataManager::GetPerkForLuckyWheelGold());
    ExpectFiveSlotsOfSixteen(spin);
    EXPECT_EQ(spin.addGold, 5);
    spin.FilterPerk(5);
    EXPECT_EQ(spin.Won().size(), 5u);
    EXPECT_TRUE(std::ranges::all_of(spin.Won(), [](const auto& bag) {
        return bag->m_PerkName == PerkType::Gold100 || bag->m_PerkName == PerkType::Gold1000;
    }));
}

}  // namespace
