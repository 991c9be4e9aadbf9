/*
 * Draws level-up offers and weighted perks from a small catalogue and checks which perks may stand
 * on which card. The tests shape one shared run through Own, m_PerkSelectTimes and m_GameMode,
 * then read an offer as its codes joined by spaces, so contents and card order are compared
 * together. Where a draw is random, they repeat it and look at the counts. The last test turns to
 * the lists of GameDataManager, which stay empty until a hero is in play.
 */
#include "run/perks/perk_offers.h"

#include <map>

#include "data/catalogue/heroes/hero_model.h"
#include "run/perks/perk_utils.h"
#include "run_perks_fixture.h"

namespace {

class PerkOffersTest : public RunPerksTest {
protected:
    static std::string Offer(int skillLimit = 6) { return Codes(PerkOffers::DrawLevelUp(Run(), skillLimit)); }
    // How often each perk stands on each card over many offers.
    static std::map<std::string, int> CardCounts(int draws) {
        // A key is the card's index from zero followed by the perk's code, so TheHeart on the
        // second card counts under 1TheHeart.
        std::map<std::string, int> counts;
        for (int draw = 0; draw < draws; ++draw) {
            const PerkList offer = PerkOffers::DrawLevelUp(Run(), 6);
            for (int card = 0; card < std::ssize(offer); ++card)
                ++counts[fmt::format("{}{}", card, offer[card]->m_NameCode)];
        }
        return counts;
    }
};

TEST_F(PerkOffersTest, PassivesComeInFromTheThirdOfferAndNeverLeadWhileASkillCanRise) {
    Run().RefreshListPerks();
    for (const auto& [card, count] : CardCounts(200)) EXPECT_EQ(card.find("TheHeart"), std::string::npos) << card;

    // Two picks already made turn the next offer into the third, the first that may hold a
    // passive.
    Run().m_PerkSelectTimes = 2;
    const auto counts = CardCounts(400);
    for (const char* passive : {"TheHeart", "IronAnvil", "ExpBook"}) {
        EXPECT_FALSE(counts.contains(fmt::format("0{}", passive)));
        EXPECT_GT(GetOrDefault(counts, fmt::format("1{}", passive)), 0);
    }
    const PerkList offer = PerkOffers::DrawLevelUp(Run(), 6);
    EXPECT_EQ(offer.size(), 3u);
    EXPECT_THAT(offer, testing::Not(testing::Contains(offer.front()).Times(2)));
}

TEST_F(PerkOffersTest, FullSlotsOnlyRaiseWhatIsOwnedAndAnEmptyOfferFallsBackOnSupplies) {
    // With a limit of 2, Crossbow at 5 and Boomerang at 3 are at their tops and fill the skill
    // slots, while TheHeart at 4 and IronAnvil at 5 fill the passive ones. Just TheHeart can still
    // rise, so the offer is a single card; one more level and nothing is left.
    Run().m_PerkSelectTimes = 2;
    Own(PerkType::Crossbow, 5);
    Own(PerkType::Boomerang, 3);
    Own(PerkType::TheHeart, 4);
    Own(PerkType::IronAnvil, 5);
    EXPECT_EQ(Offer(2), "TheHeart") << "two maxed skills and two passives fill the slots";
    Own(PerkType::TheHeart);
    EXPECT_EQ(Offer(2), "HealingPotion Gold");
    Run().m_GameMode = GameMode::Challenge;
    EXPECT_EQ(Offer(2), "HealingPotion");
}

TEST_F(PerkOffersTest, AReadyEvolutionLeadsByPriorityAndOthersFollowOnlyOnceThePoolRunsOut) {
    Own(PerkType::Axe, 5);
    Own(PerkType::Mjolnir, 5);
    Own(PerkType::IronAnvil);
    // Both the storm and the chopper are ready, since IronAnvil at level 1 is enough for the
    // chopper. The first card must be the same in all 20 draws, as priority decides it and not
    // chance.
    for (int draw = 0; draw < 20; ++draw) EXPECT_TRUE(Offer().starts_with("Stormbreaker ")) << "priority 5 beats 3";

    Run().m_CurHero = MakeShared<HeroModel>();
    // From here everything that could still rise is brought to its top: the skills, the crossbow
    // and the three passives. IronAnvil takes only 4 because it already has 1. With the pool
    // empty, the evolutions behind the first fill the other two cards, in either order.
    Own(PerkType::Crossbow, 5);
    Own(PerkType::MagicBall, 5);
    Own(PerkType::Boomerang, 3);
    Run().m_PerkSelectTimes = 2;
    Own(PerkType::TheHeart, 5);
    Own(PerkType::IronAnvil, 4);
    Own(PerkType::ExpBook, 5);
    const std::string lastCards = Offer();
    EXPECT_TRUE(lastCards == "Stormbreaker BallOfDestruction RedChopper" ||
                lastCards == "Stormbreaker RedChopper BallOfDestruction")
        << "nothing else can rise: " << lastCards;
    Own(PerkType::Stormbreaker);
    EXPECT_EQ(Offer(), "BallOfDestruction") << "the chopper's axe is gone, and the boomerang has too few levels";
}

TEST_F(PerkOffersTest, AnEvolvedSkillIsNeverOfferedAgainButItsPassiveIs) {
    Run().m_PerkSelectTimes = 2;
    Own(PerkType::MagicBall, 5);
    Own(PerkType::TheHeart);
    Own(PerkType::BallOfDestruction);
    for (const auto& [card, count] : CardCounts(200)) EXPECT_EQ(card.find("MagicBall"), std::string::npos) << card;
    EXPECT_TRUE(CardCounts(200).contains("1TheHeart"));
}

TEST_F(PerkOffersTest, TheWeightedDrawFollowsTheChanceRowsOfTheWorld) {
    // The world's own entry counts unless it is missing or 0; then entry 0 stands in. So Axe
    // weighs 40 in world 3 although its entry there is 0, and MagicBall weighs 1 in world 1 but 15
    // in world 3. A perk without a row, such as Crossbow, weighs 0.
    AddRows<DBPerkChance>(
        R"([{"perk": "Axe", "data": {"0": 40, "3": 0}}, {"perk": "MagicBall", "data": {"0": 1, "3": 15}},
                              {"perk": "Mjolnir", "data": {"0": 0}}])");
    Run().RefreshListPerks();
    for (const auto& [perk, world, weight] : {std::tuple{PerkType::Axe, 3, 40},
                                              {PerkType::MagicBall, 3, 15},
                                              {PerkType::MagicBall, 1, 1},
                                              {PerkType::Crossbow, 3, 0}})
        EXPECT_EQ(Perk(perk)->GetPerkChance(world), weight) << EnumName(perk);

    const PerkList candidates = {Perk(PerkType::Axe), Perk(PerkType::MagicBall), Perk(PerkType::Mjolnir)};
    std::map<std::string, int> first;
    for (int draw = 0; draw < 5500; ++draw) ++first[Codes(PerkUtils::RandomPerkByChance(candidates, 3, 1))];
    EXPECT_EQ(first.size(), 2u);
    // The weights in world 3 are 40 and 15, 55 together, so of 5500 draws about 5500 * 40 / 55 =
    // 4000 go to the axe and 1500 to the ball. The margin of 150 is more than four standard
    // deviations.
    EXPECT_NEAR(first["Axe"], 4000, 150);
    EXPECT_NEAR(first["MagicBall"], 1500, 150);
    // Asked for five, the draw gives each perk that has a weight once and stops there.
    EXPECT_THAT(PerkUtils::RandomPerkByChance(candidates, 2, 5),
                testing::UnorderedElementsAre(Perk(PerkType::Axe), Perk(PerkType::MagicBall)))
        << "Mjolnir weighs nothing";
    EXPECT_EQ(Codes(PerkUtils::RandomPerkByChance({Perk(PerkType::Mjolnir)}, 3, 3)), "");

    // The exclusion also takes the axe off the run's own list. Calling Perk before the last check
    // would refresh that list and hide the effect.
    const auto excluded = GameDataManager::GetRandomPerkForLevelUp(3, 9, {Perk(PerkType::Axe)});
    EXPECT_EQ(Codes(excluded), "MagicBall");
    EXPECT_FALSE(PerkRules::Contains(Run().m_ListPerksForLevelUp, PerkType::Axe)) << "until the next refresh";
}

TEST_F(PerkOffersTest, TheOffersAndTestListsNeedAHeroInPlay) {
    EXPECT_EQ(Codes(GameDataManager::GetRandomPerkForLevelUp()), "");
    EXPECT_EQ(Codes(GameDataManager::GetAllPossiblePerk()), "");
    EXPECT_EQ(Codes(GameDataManager::GetAllWeaponPerk()), "");
    PutHeroInPlay().m_SkillLimit = 1;
    Own(PerkType::MagicStaff, 5);
    Own(PerkType::TheHeart, 5);
    EXPECT_EQ(Codes(GameDataManager::GetRandomPerkForLevelUp()), "HealingPotion Gold") << "one slot, and it is full";
    EXPECT_EQ(Codes(GameDataManager::GetAllPossiblePerk()), "Gold HealingPotion");
    // The crossbow is listed although the staff holds the only slot; the staff is left out at its
    // top level.
    EXPECT_EQ(Codes(GameDataManager::GetAllWeaponPerk()), "Crossbow");
    Run().RefreshListPerks();
    EXPECT_EQ(GameDataManager::GetRandomPerkList(4).size(), 4u);
    // A count beyond the catalogue is cut to its size, and a negative one gives an empty list.
    EXPECT_EQ(GameDataManager::GetRandomPerkList(99).size(), Run().m_ListAllPerks.size());
    EXPECT_TRUE(GameDataManager::GetRandomPerkList(-1).empty());
}

}  // namespace
