/*
 * Checks which heroes stand on patrol, the bonus rate they add up to, and the row of cards drawn
 * from them. Assign, PlaceStarterHero and CheckValidity change the saved list of hero names, and
 * CalcBonusPatrolRate turns that list into the stored rate. Tests that change the list therefore
 * recalculate before they read the rate again. RowCards is tried apart from the save, on lists and
 * slot counts given directly.
 */
#include "progression/patrol/patrol_heroes.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/patrol/patrol.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "progression/patrol/patrol_utils.h"
#include "support/data_test.h"

namespace {

using namespace DBHelper;
using PatrolHeroes::CardKind;

class PatrolHeroesTest : public DataTest {
protected:
    // Three owned heroes with different rarity and evolve values, so their shares of the rate can
    // be told apart: Knight gives 0.1, and Mage and Queen give 0.2 and 0.7 together.
    PatrolHeroesTest() {
        CreatePlayer();
        AddRows<DBHeroConfig>(R"([{"hero_name_code": "Knight", "rarity": 0}, {"hero_name_code": "Mage", "rarity": 2},
                                  {"hero_name_code": "Queen", "rarity": 6}])");
        AddRows<DBPlayerHero>(R"([{"uid": "h1", "playerUid": "player-1", "hero_name_code": "Knight", "evolve": 0},
                                  {"uid": "h2", "playerUid": "player-1", "hero_name_code": "Mage", "evolve": 0},
                                  {"uid": "h3", "playerUid": "player-1", "hero_name_code": "Queen", "evolve": 2}])");
    }

    // Returns the saved list itself, not a copy, so a test can also write names into it.
    static std::vector<std::string>& OnPatrol() { return GetPatrolData()->list_hero_patrol; }
};

TEST_F(PatrolHeroesTest, TheStarterGoesOutOnceAndEachHeroAddsItsRarityAndStars) {
    ASSERT_TRUE(PatrolHeroes::PlaceStarterHero());
    EXPECT_EQ(OnPatrol(), std::vector<std::string>{"Knight"});
    EXPECT_FLOAT_EQ(GetPatrolData()->bonus_patrol_rate, 0.1f) << "a common hero's one star";

    // The first name is the hero in the tapped slot and the second the hero chosen; an empty first
    // name stands for a free slot. The result is the hero the slot then holds.
    std::string slot = PatrolHeroes::Assign("Knight", "Mage");
    EXPECT_EQ(slot, "Mage");
    slot = PatrolHeroes::Assign("", "Queen");
    EXPECT_EQ(OnPatrol(), (std::vector<std::string>{"Mage", "Queen"}));
    PatrolUtils::CalcBonusPatrolRate();
    EXPECT_NEAR(GetPatrolData()->bonus_patrol_rate, 0.2f + 0.7f, 1e-5f);

    PatrolHeroes::Assign("Mage", "Knight");
    EXPECT_EQ(OnPatrol(), (std::vector<std::string>{"Queen", "Knight"})) << "a replacement goes to the end";
    // Choosing the hero already in the slot takes it off patrol, yet its name is still returned.
    EXPECT_EQ(PatrolHeroes::Assign("Queen", "Queen"), "Queen") << "the slot keeps its hero as it comes off";
    PatrolHeroes::Assign("Knight", "Knight");
    EXPECT_TRUE(OnPatrol().empty());
    EXPECT_FALSE(PatrolHeroes::PlaceStarterHero());
    EXPECT_TRUE(OnPatrol().empty()) << "the starter goes out only once";
    PatrolUtils::CalcBonusPatrolRate();
    EXPECT_EQ(GetPatrolData()->bonus_patrol_rate, 0);
}

TEST_F(PatrolHeroesTest, ANameThatIsNoOwnedHeroIsDropped) {
    // Writes the names past Assign, so the unowned Ghost gets into the list and CheckValidity has
    // something to drop.
    OnPatrol() = {"Mage", "Ghost", "Queen"};
    ASSERT_TRUE(PatrolHeroes::CheckValidity(true));
    EXPECT_EQ(OnPatrol(), (std::vector<std::string>{"Mage", "Queen"}));
    PatrolUtils::CalcBonusPatrolRate();
    SaveAndRestart();
    EXPECT_EQ(OnPatrol(), (std::vector<std::string>{"Mage", "Queen"}));
    EXPECT_NEAR(GetPatrolData()->bonus_patrol_rate, 0.9f, 1e-5f);
}

TEST(PatrolRowTest, TheRowShowsTheHeroesThenOneFreeSlotOrOnePackCard) {
    using List = std::vector<std::string>;
    struct Case {
        List onPatrol;
        int usable;
        int most;
        // With 3 heroes out and 3 usable slots below a most of 4, the row ends in a pack to buy;
        // with 4 usable it ends in a free slot. Four heroes fill the most of 4, so a fifth usable
        // slot adds no card. A most of 0 hides even the hero on patrol.
        std::vector<CardKind> cards;
    } cases[] = {
        {{}, 3, 4, {CardKind::AddSlot}},
        {{"A"}, 3, 4, {CardKind::Hero, CardKind::AddSlot}},
        {{"A", "B", "C"}, 3, 4, {CardKind::Hero, CardKind::Hero, CardKind::Hero, CardKind::BuySlot}},
        {{"A", "B", "C"}, 4, 4, {CardKind::Hero, CardKind::Hero, CardKind::Hero, CardKind::AddSlot}},
        {{"A", "B", "C", "D"}, 5, 4, {CardKind::Hero, CardKind::Hero, CardKind::Hero, CardKind::Hero}},
        {{"A"}, 3, 0, {}},
    };
    for (const Case& each : cases) {
        std::vector<CardKind> kinds;
        for (const PatrolHeroes::Card& card : PatrolHeroes::RowCards(each.onPatrol, each.usable, each.most))
            kinds.push_back(card.kind);
        EXPECT_EQ(kinds, each.cards) << each.onPatrol.size() << " on patrol, " << each.usable << " usable";
    }
}

TEST_F(PatrolHeroesTest, BoughtSlotsAddUpAndAStoredNegativeCountStartsAgain) {
    EXPECT_EQ(PatrolHeroes::UsableSlots(), 3);
    // Each call adds to the stored count: 3 slots and two bought make 5.
    PatrolUtils::SetAdditionalSlot(1);
    PatrolUtils::SetAdditionalSlot(1);
    EXPECT_EQ(std::tuple(PatrolUtils::GetAdditionalSlot(), PatrolHeroes::UsableSlots()), std::tuple(2, 5));
    // From a stored -4, adding 1 must give 1 and not -3, so a negative count is taken as nothing
    // bought.
    UserData::SetDataInt("additional_patrol_slots", -4);
    EXPECT_FALSE(PatrolUtils::CheckBoughtAdditionalPatrolSlots());
    PatrolUtils::SetAdditionalSlot(1);
    EXPECT_EQ(PatrolUtils::GetAdditionalSlot(), 1);
}

}  // namespace
