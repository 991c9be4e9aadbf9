/*
 * Checks the fuse offer, which proposes a pair of equal equipment pieces for fusing, and the
 * authoring helper that turns a reward list into an offer bundle. CheckFuseItem draws its chance,
 * looks for a pair that fits a shop row and its box, and leaves the result in offer_fuse. Every
 * check that finds nothing clears that pointer. Since offer_fuse outlives a test, both fixtures
 * reset it when they are destroyed.
 */
#include "rules/shop/offer_fuse.h"

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/config/db_game_config.h"
#include "data/offers/offer_timers.h"
#include "data/shop/shop_item.h"
#include "engine/core/random.h"
#include "engine/reflect/json_value.h"
#include "engine/time/wall_clock.h"
#include "shop/offers/offer_data_json_utils.h"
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
        // The item of a box names an equipment type, and case does not matter: "Weapon" must still
        // find the rows of type "weapon".
        AddRows<DBGachaBox>(R"([{"boxId": "FuseBoxEpic", "item": "Weapon", "rarity": 3},
                                {"boxId": "FuseBoxLegend", "item": "weapon", "rarity": 6}])");
    }
    ~OfferFuseTest() override { offer_fuse = nullptr; }
    static void Own(const std::string& nameCode, int rarity, int copies) {
        // Counts on across calls, so each piece gets a uid of its own, even when a test adds the
        // same equipment twice.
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
    // A pair means exactly two pieces of the same code and rarity, so a third Axe takes them out
    // of the running.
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
    // The offer remembers the piece by its uid, not by its name code, which both pieces share.
    EXPECT_EQ(offer_fuse->equipmentKey, found.itemUid);
    EXPECT_TRUE(CanShowShopOffer(*offer_fuse->shopItem));

    // Five Axes are now owned, but just two at rarity 6, and these make the pair. The Bow pair
    // still fits FuseEpic, so the result shows which row is tried first.
    Own("Axe", 6, 2);
    found = CheckFuseItem();
    EXPECT_EQ(found.itemNameCode, "Axe") << "the Legendary row comes first";
    EXPECT_EQ(offer_fuse->shopItem->name_code, "FuseLegend");
    EXPECT_EQ(offer_fuse->GetOfferData()->equipments.at(0).rarity, 6);
}

TEST_F(OfferFuseTest, AHeldBackCheckEndsTheOfferAndForgetsItsWindows) {
    Own("Bow", 3, 2);
    ASSERT_TRUE(CheckFuseItem().found);
    // A window under a uid that Own never gives out, to show that windows of other pieces are
    // forgotten too.
    DBHelper::SetOfferStartTime("piece-x", true, WallClock::Now());

    DBHelper::SetOfferPopupTime("Fuse", WallClock::UtcNow());
    EXPECT_FALSE(CheckFuseItem().found) << "within five minutes of the last fuse popup";
    EXPECT_FALSE(offer_fuse);
    EXPECT_FALSE(DBHelper::GetOfferStartTime(true, "piece-x"));
    // Exactly five minutes are enough, and the same Bow pair is found again.
    GetClock().Advance(TimeSpan::FromMinutes(5));
    EXPECT_TRUE(CheckFuseItem().found);

    // The pair is still owned and the wait is over, so the chance setting is what holds this check
    // back.
    AddRows<DBGameConfig>(R"({"name": "offer_fuse_chance", "value": "10000"})");
    EXPECT_FALSE(CheckFuseItem().found);
}

// Before a save is loaded the check still draws its chance, and ends any offer on hand: there is no pair to find and
// no window to forget.
class OfferFuseWithoutSaveTest : public DataTest {
protected:
    ~OfferFuseWithoutSaveTest() override { offer_fuse = nullptr; }
};

TEST_F(OfferFuseWithoutSaveTest, TheCheckEndsTheOffer) {
    ASSERT_FALSE(DBHelper::GetGameData());
    AddRows<DBShopItem>(R"({"name_code": "FuseEpic", "box": "FuseBoxEpic", "cond_type": "Fuse"})");
    AddRows<DBGachaBox>(R"({"boxId": "FuseBoxEpic", "item": "weapon", "rarity": 3})");
    // Put there by hand, since without a save no check could have found a pair to offer.
    offer_fuse = ShareCopy(OfferFuseData{.itemNameCode = "Bow"});
    EXPECT_FALSE(CheckFuseItem().found);
    EXPECT_FALSE(offer_fuse);

    AddRows<DBGameConfig>(R"({"name": "offer_fuse_chance", "value": "10000"})");
    // Copied before the check; if the check drew nothing, both streams would give the same next
    // number.
    RandomStream unrolled = Random::Rules();
    EXPECT_FALSE(CheckFuseItem().found);
    EXPECT_NE(Random::Rules().Next(), unrolled.Next()) << "the chance is drawn first";
}

TEST_F(OfferFuseTest, AuthorsTurnARewardListIntoABundle) {
    // Equal minimum and maximum make the box's roll certain, so the bundle can be expected with
    // exactly 9 gold.
    AddRows<DBGachaBox>(R"({"boxId": "Purse", "item": "Gold", "min": 9, "max": 9})");
    // "kept" stands for an output left as it was, which is what an empty text and an empty list
    // must do. In the last case the piece gets level 1, although the list names no level.
    const std::pair<const char*, const char*> cases[] = {
        {"", "kept"},
        {"[]", "kept"},
        {R"([{"item_type": "ruby", "amount": 5}, {"item_type": "gacha_box", "name_code": "Purse"}])",
         R"({"gold":9,"ruby":5})"},
        {R"([{"item_type": "equipment", "name_code": "Bow", "amount": 1, "rarity": 3}])",
         R"({"equipments":[{"e_name_code":"Bow","level":1,"rarity":3}]})"},
    };
    for (const auto& [input, output] : cases) {
        OfferDataJsonUtils authoring;
        authoring.input = input;
        authoring.output = "kept";
        authoring.ConvertToOfferData();
        // The expected text is read in and written out again, so both sides have the same field
        // order and spacing. The string_view makes the test for "kept" compare the characters and
        // not the pointers.
        const std::string expected =
            std::string_view(output) == "kept" ? "kept" : OfferData::FromString(output)->ToString();
        EXPECT_EQ(authoring.output, expected) << input;
    }

    OfferDataJsonUtils authoring;
    authoring.output = "kept";
    // These are an object instead of a list, a misspelt field name and a text that breaks off.
    // Each must throw before the output is touched, so no half-made bundle is left behind.
    for (const char* input : {R"({"item_type": "ruby"})", R"([{"item_type": "ruby", "amuont": 5}])", "[{"}) {
        authoring.input = input;
        EXPECT_THROW(authoring.ConvertToOfferData(), JsonError) << input;
        EXPECT_EQ(authoring.output, "kept") << input;
    }
}

}  // namespace
