/*
 * Tests how loot tables are rolled, with small tables whose payouts can be worked out by hand.
 * Average rolls a table many times and gives the mean payout, which the tests compare with the
 * expected share; single rolls check exact amounts and empty results. A further test follows enemy
 * drops through room, enemy and first-drop tables. The last one goes through the shipped rows and
 * checks that they lead to a reward.
 */
#include "data/catalogue/enemies/db_enemy.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/catalogue/worlds/db_room.h"
#include "rules/loot/enemy_drops.h"
#include "rules/loot/reward_words.h"
#include "support/loot_test.h"

using namespace GachaManager;

namespace {

// For a yes-or-no payout the mean of 10,000 draws has a standard deviation of at most 0.005, so
// the tolerance of 0.015 used below is three of them or more. Fewer draws would need a wider
// tolerance.
constexpr int kDraws = 10'000;

// What a roll of the table pays on average.
struct Average {
    double gold = 0;
    double ruby = 0;
    double rune = 0;

    explicit Average(const std::string& boxId, const DropData* data = nullptr, float bonusSChance = 1) {
        OfferData sum;
        // Opens one box per draw and sums whole amounts, dividing only at the end, so a payout of
        // 1 on every draw averages to exactly 1.
        for (int i = 0; i < kDraws; ++i) sum.AddOffer(OpenGachaBox(boxId, 1, 0, data, bonusSChance));
        gold = double(sum.gold) / kDraws;
        ruby = double(sum.ruby) / kDraws;
        rune = double(sum.rune) / kDraws;
    }
};

using LootRollTest = LootTest;

TEST_F(LootRollTest, WeightsPickOneRowInProportionAndOverrideChances) {
    AddRows<DBGachaBox>(R"([{"boxId": "Box", "item": "Rune", "min": 1, "max": 1, "chance": 10000},
        {"boxId": "Box", "item": "Gold", "min": 1, "max": 1, "weight": 3},
        {"boxId": "Box", "item": "SpecialChestEquipment", "min": 1, "max": 1, "weight": 1},
        {"boxId": "SpecialChestEquipment", "item": "Ruby", "min": 1, "max": 1}])");

    // Weights of 3 and 3 split the draws evenly. Without the bonus they are 3 and 1, hence the
    // 0.75 below.
    EXPECT_NEAR(Average("Box", nullptr, 3.9f).ruby, 0.5, 0.015);  // Its weight of 1 counts as 3.
    const Average plain("Box");
    EXPECT_NEAR(plain.gold, 0.75, 0.015);
    // Exactly one weighted row pays on each roll, so the two averages add up to 1.
    EXPECT_DOUBLE_EQ(plain.gold + plain.ruby, 1);
    // The rune row has a chance of 10000 but no weight, and weights in a table switch chances off.
    EXPECT_EQ(plain.rune, 0);
}

TEST_F(LootRollTest, ChancesHitIndependentlyAndOnlyMaterialRowsGetTheBonus) {
    AddRows<DBGachaBox>(R"([{"boxId": "Box", "item": "Gold", "min": 1, "max": 1, "chance": 9999},
        {"boxId": "Box", "item": "Ruby", "min": 1, "max": 1, "chance": 2500},
        {"boxId": "Box", "item": "Rune", "tag": "Material", "min": 1, "max": 1, "chance": 1000},
        {"boxId": "Rare", "item": "Gold", "min": 1, "max": 1, "chance": 1}])");
    // Chances are in parts of 10,000. The bonus lifts the Material row from 1000 to about 4000, or
    // 0.4, and leaves the ruby row at 2500, or 0.25.
    const DropData lucky{.materialChance = 3000.9f};

    const Average average("Box", &lucky);
    // Exactly 1, so a chance of 9999 has to hit on every draw.
    EXPECT_EQ(average.gold, 1);
    EXPECT_NEAR(average.ruby, 0.25, 0.015);
    EXPECT_NEAR(average.rune, 0.4, 0.015);
    EXPECT_FALSE(OpenGachaBox("Rare"));
    // Table ids are case-sensitive, and an unknown one gives no offer.
    EXPECT_FALSE(OpenGachaBox("box"));
}

TEST_F(LootRollTest, CountsExcludeMaxAndNestedTablesAreRolledOnceToAFixedDepth) {
    AddRows<DBGachaBox>(R"([{"boxId": "Coins", "item": "Gold", "min": 1, "max": 3},
        {"boxId": "Thrice", "item": "Coins", "min": 3, "max": 3}, {"boxId": "Thrice", "item": "Nonsense", "min": 1},
        {"boxId": "Loop", "item": "Ruby", "min": 1, "max": 1}, {"boxId": "Loop", "item": "Loop", "min": 1, "max": 1}])");

    std::set<int> amounts;
    for (int i = 0; i < 100; ++i) amounts.insert(OpenGachaBox("Thrice")->gold);
    // Coins pays 1 or 2, as its max of 3 is excluded. Thrice rolls it once and multiplies by 3,
    // giving 3 or 6; three separate rolls could also add up to 4 or 5.
    EXPECT_EQ(amounts, (std::set{3, 6}));
    // The table contains itself and pays one ruby at each level, so 7 is the number of levels
    // rolled before the nesting is cut off.
    EXPECT_EQ(OpenGachaBox("Loop")->ruby, 7);
}

TEST_F(LootRollTest, RowPicksReadWeightsAsPercentages) {
    AddRows<DBGachaBox>(R"({"boxId": "Box", "item": "Gold", "weight": 30})");
    double picked = 0;
    // A lone row is not certain to be picked: its weight of 30 means 30 draws in 100.
    for (int i = 0; i < kDraws; ++i) picked += double(GetRandomGachaBoxes("Box").size());
    EXPECT_NEAR(picked / kDraws, 0.3, 0.015);
}

TEST(LootValues, OnlyAnAmountAboveZeroCounts) {
    EXPECT_FALSE(hasValue({}));
    EXPECT_FALSE(hasValue({0, -1}));
    EXPECT_TRUE(hasValue({0, 2}));
}

TEST_F(LootRollTest, EnemyDropsGrowWithTheAccountAndTheFirstDropComesOnce) {
    // Each table pays a different power of ten, so the digits of the gold show which tables paid.
    AddRows<DBGachaBox>(R"([{"boxId": "Own", "item": "Gold", "min": 1}, {"boxId": "Room", "item": "Gold", "min": 10},
        {"boxId": "RoomMerchant", "item": "Gold", "min": 100}, {"boxId": "FirstDrop", "item": "Gold", "min": 1000}])");
    const auto enemy = AddRows<DBEnemy>(R"({"name_code": "Rat", "drop": "Own"})").front();
    const auto room =
        AddRows<DBRoom>(R"({"worldId": 1, "room_number": 3, "gachabox": ["Room", "RoomMerchant"]})").front();

    EXPECT_EQ(GetDropOffer(room, enemy, {})->gold, 1);
    DBHelper::GetGameData()->level = 3;
    // The first drop comes alone, without the 11 from the enemy and the room.
    EXPECT_EQ(GetDropOffer(room, enemy, {})->gold, 1000);
    const Shared<OfferData> later = GetDropOffer(room, enemy, {.rateRuby = 1});
    // Own and Room pay 1 + 10. RoomMerchant is listed in the room too, but its 100 is left out.
    EXPECT_EQ(later->gold, 11);
    EXPECT_EQ(later->ruby, 5);
    room->gachabox.clear();
    // A room without tables drops nothing, even though the enemy has a table of its own.
    EXPECT_FALSE(GetDropOffer(room, enemy, {}));
}

using ShippedLootTest = ShippedDataTest;

TEST_F(ShippedLootTest, EveryRowPaysSomething) {
    CreatePlayer();
    const Rows<DBGachaBox> rows = DBHelper::GetList<DBGachaBox>();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row->boxId + ": " + row->item);
        // These tables are left out of the check.
        if (IsAdBoostTable(row->boxId) || IsMerchantTable(row->boxId)) continue;
        EXPECT_LE(row->min, row->max);
        // An item is either a reward in its own right, which must not be empty, or the id of
        // another table, which must have rows. A misspelt item would fail as a table without rows.
        if (const auto bundle = GetByBoxItemByName(row->item, row->tag, row->min, row->rarity)) {
            EXPECT_NE(*bundle, OfferData());
        } else {
            EXPECT_FALSE(DBHelper::GetListGachaBox(row->item).empty());
        }
    }
}

}  // namespace
