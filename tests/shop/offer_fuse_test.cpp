#include "shop/offers/offer_fuse.h"

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/config/db_game_config.h"
#include "data/offers/offer_timers.h"
#include "data/shop/shop_item.h"
#include "engine/time/wall_clock.h"
#include "support/rules_test.h"

namespace {

using namespace OfferFuseMgr;

class OfferFuseTest : public RulesTest {
protected:
    OfferFuseTest() {
        AddRows<DBEquipment>(R"([{"name_code": "Axe", "type": "weapon"}, {"name_code": "Bow", "type": "weapon"},
                                 {"name_code": "Cap", "type": "helmet"}])");
        AddRows<DBShopItem>(R"([{"name_code": "FuseEpic", "box": "FuseBoxEpic", "cond_type": "Fuse"},
                                {"name_code": "FuseLegend", "box": "FuseBoxLegend", "cond_type": "Fuse"}])");
        AddRows<DBGachaBox>(R"([{"boxId": "FuseBoxEpic", "item": "Weapon", "rarity": 3},
                                {"boxId": "FuseBoxLegend", "item": "weapon", "rarity": 6}])");
    }
    ~OfferFuseTest() override { offer_fuse = nullptr; }
    static void Own(const std::string& nameCode, int rarity, int copies) {
        static int next = 0;
        for (int copy = 0; copy < copies; ++copy) {
            DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = fmt::format("piece-{}", ++next),
                                                                 .playerUid = kPlayerId,
                                                                 .level = 1,
                                                                 .rarity = rarity,
                                                                 .e_name_code = nameCode}));
        }
    }
};

TEST_F(OfferFuseTest, TheHighestRowWithAPairOfExactlyTwoIsOnOffer) {
    Own("Axe", 3, 3);
    Own("Cap", 3, 2);
    EXPECT_FALSE(CheckFuseItem().found) << "three axes are no pair, and a cap is no weapon";
    EXPECT_FALSE(offer_fuse);

    Own("Bow", 3, 2);
    FuseItem found = CheckFuseItem();
    ASSERT_TRUE(found.found);
    EXPECT_EQ(found.itemNameCode, "Bow");
    ASSERT_TRUE(offer_fuse);
    EXPECT_EQ(offer_fuse->shopItem->name_code, "FuseEpic");
    EXPECT_EQ(offer_fuse->equipmentKey, found.itemUid);
    EXPECT_TRUE(CanShowShopOffer(*offer_fuse->shopItem));

    Own("Axe", 6, 2);
    found = CheckFuseItem();
    EXPECT_EQ(found.itemNameCode, "Axe") << "the Legendary row comes first";
    EXPECT_EQ(offer_fuse->shopItem->name_code, "FuseLegend");
    EXPECT_EQ(offer_fuse->GetOfferData()->equipments.at(0).rarity, 6);
}

TEST_F(OfferFuseTest, AHeldBackCheckEndsTheOfferAndForgetsItsWindows) {
    Own("Bow", 3, 2);
    ASSERT_TRUE(CheckFuseItem().found);
    DBHelper::SetOfferStartTime("piece-x", true, WallClock::Now());

    DBHelper::SetOfferPopupTime("Fuse", WallClock::UtcNow());
    EXPECT_FALSE(CheckFuseItem().found) << "within five minutes of the last fuse popup";
    EXPECT_FALSE(offer_fuse);
    EXPECT_FALSE(DBHelper::GetOfferStartTime(true, "piece-x"));
    GetClock().Advance(TimeSpan::FromMinutes(5));
    EXPECT_TRUE(CheckFuseItem().found);

    AddRows<DBGameConfig>(R"({"name": "offer_fuse_chance", "value": "10000"})");
    EXPECT_FALSE(CheckFuseItem().found);
}

}  // namespace
