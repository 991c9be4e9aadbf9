/*
 * Checks how OfferGoldUtils picks a gold pack for a shortfall and how long that pack stays on
 * offer. Both tests seed upgrade prices and shop rows, then drive one stored pack through check,
 * show and read calls. The pack lasts between calls, so their order matters: a new check leaves a
 * set pack alone.
 */
#include "shop/gold_offer/offer_gold_utils.h"

#include "data/catalogue/equipment/db_equipment_upgrade.h"
#include "data/config/db_game_config.h"
#include "data/shop/shop_item.h"
#include "support/rules_test.h"

namespace {

using namespace OfferGoldUtils;

class OfferGoldTest : public RulesTest {
protected:
    // Rows 10, 20 and 30 of thirty cost 500, 2,000 and 8,000; every row is level 100 + its position.
    void PriceTable(int first, int last) {
        for (int at = first; at <= last; ++at) {
            const int price = at == 10 ? 500 : at == 20 ? 2000 : at == 30 ? 8000 : 100;
            AddRows<DBEquipmentUpgrade>(
                fmt::format(R"({{"id": {0}, "level": {1}, "price": {2}}})", at, 100 + at, price));
        }
        // These are the levels of rows 9, 10, 20 and 30, the packs that the tests expect.
        for (int level : {109, 110, 120, 130})
            AddRows<DBShopItem>(
                fmt::format(R"({{"name_code": "OfferGold_{}", "data": {{"price_unit": "usd"}}}})", level));
    }
    static int PackFor(int shortfall) {
        // The old pack goes first, since a check would keep it whatever the new shortfall.
        RemoveOfferGoldPack();
        CheckValidOfferGold(shortfall);
        return GetCurrentOfferGoldPack();
    }
};

TEST_F(OfferGoldTest, ThePackIsTheFirstTenthRowWorthTenTimesTheShortfall) {
    PriceTable(1, 9);
    EXPECT_EQ(PackFor(1), 109) << "under ten rows, always the last";
    PriceTable(10, 30);
    // 150 short asks for 1,500: row 10 at 500 is too little, row 20 at 2,000 reaches it. 1,000
    // asks for 10,000, which no row has, so the last one serves. 50 and 200 meet 500 and 2,000
    // exactly, and equal is enough.
    const struct {
        int shortfall, pack;
    } cases[] = {{150, 120}, {1000, 130}, {50, 110}, {200, 120}};
    for (const auto& test : cases) EXPECT_EQ(PackFor(test.shortfall), test.pack) << test.shortfall << " short";
    CheckValidOfferGold(1000);
    EXPECT_EQ(GetCurrentOfferGoldPack(), 120) << "a set pack stays";
}

TEST_F(OfferGoldTest, ThePackShowsFromItsLevelUntilItsWindowClosesOrItIsTaken) {
    PriceTable(1, 30);
    AddRows<DBGameConfig>(R"({"name": "offer_gold_duration", "value": "30m"})");
    CheckValidOfferGold(150);
    Game()->level = 4;
    EXPECT_FALSE(CanShowOfferGold());
    EXPECT_EQ(GetCurrentOfferGoldPack(), 120) << "kept below the level";
    Game()->level = 5;
    EXPECT_TRUE(CanShowOfferGold());
    // Exactly thirty minutes already counts as closed.
    GetClock().Advance(TimeSpan::FromMinutes(30));
    EXPECT_FALSE(CanShowOfferGold());
    EXPECT_EQ(GetCurrentOfferGoldPack(), 0) << "a closed window drops the pack";

    // The window never opens again without a repeat, and a taken pack is the last one allowed.
    CheckValidOfferGold(150);
    EXPECT_FALSE(CanShowOfferGold());
    SetCurrentBuyCount(1);
    CheckValidOfferGold(150);
    EXPECT_EQ(GetCurrentOfferGoldPack(), 0);
}

}  // namespace
