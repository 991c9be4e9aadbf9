/*
 * Buys shop rows singly, in tens, as daily deals and for money, then checks the answer, the wallet
 * and the purchase records against each other. Most tests build a row with Item, hand it over with
 * a sale status of their own and tell from the gold paid which box was rolled. Buy counts are kept
 * under the row's name and decide which box comes next, so the order of buys within a test
 * matters. Some tests save and restart before reading, to prove that the result was stored and not
 * just held in memory.
 */
#include "rules/shop/shop_purchase.h"

#include <memory>

#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/shop/purchase_records.h"
#include "data/shop/shop.h"
#include "data/shop/shop_daily_item.h"
#include "data/shop/shop_status.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/node.h"
#include "foundation/events/notification_key.h"
#include "platform/app_store.h"
#include "rules/shop/offer_fuse.h"
#include "support/rules_test.h"

namespace {

using namespace OfflineLogic;

// Each loot table pays a gold amount of its own, so that a purchase's gold tells which table it rolled.
class ShopPurchaseTest : public RulesTest {
protected:
    // Each box has a single row whose min equals its max, so no roll depends on chance and the
    // tests can expect exact sums.
    ShopPurchaseTest() {
        AddRows<DBGachaBox>(R"([{"boxId": "Normal", "item": "Gold", "min": 1, "max": 1},
            {"boxId": "First", "item": "Gold", "min": 2, "max": 2},
            {"boxId": "Pity", "item": "Gold", "min": 4, "max": 4},
            {"boxId": "Alt", "item": "Gold", "min": 8, "max": 8},
            {"boxId": "FirstSilverChestAlt", "item": "Gold", "min": 16, "max": 16},
            {"boxId": "Pack", "item": "Gold", "min": 5000, "max": 5000}])");
    }

    // Tests that leave the name alone share the "Chest2" buy count within one test; pass another
    // name to start from a count of zero.
    static DBShopItem Item(ShopItemData terms, std::string name = "Chest2", std::string category = "Chest") {
        return {
            .name_code = std::move(name), .category = std::move(category), .box = "Normal", .data = ShareCopy(terms)};
    }

    // The gold that one buy pays; -1 when it is refused.
    static int64_t Buy(const DBShopItem& item, float bonus = 1, ShopSaleStatus status = {}) {
        // Measures the change in gold, so it suits only sales that are not paid in gold: a gold
        // price would be mixed into the result.
        const int64_t before = Game()->gold;
        const auto answer = BuyShopItem(item, status, false, bonus);
        return answer.success ? Game()->gold - before : -1;
    }

    static size_t Purchases() { return DBHelper::GetList<DBPlayerShopItem>().size(); }
};

// The need fields give the shortfall, so 99 held against a price of 100 yields 1. A shortage of
// keys is told by the error code alone, and both needs stay 0.
TEST_F(ShopPurchaseTest, APriceIsCheckedThenTakenInItsUnit) {
    const struct {
        const char* unit;
        float price;
        int held;
        int errorCode;
        int rubyNeed, goldNeed;
    } cases[] = {
        {"ruby", 100, 99, ErrorCode::SHOP_NOT_ENOUGH_RUBY, 1, 0},
        {"ruby", 100, 100, 0, 0, 0},
        {"gold", 100, 99, ErrorCode::SHOP_NOT_ENOUGH_GOLD, 0, 1},
        {"gold", 100, 100, 0, 0, 0},
        {"key_silver", 1, 0, ErrorCode::SHOP_NOT_ENOUGH_KEY, 0, 0},
        {"key_gold", 2, 2, 0, 0, 0},
        {"key_special", 2, 1, ErrorCode::SHOP_NOT_ENOUGH_KEY, 0, 0},
        {"key_special", 2, 2, 0, 0, 0},
        {"key_hero_shard", 1, 1, 0, 0, 0},
    };
    const DBShopItem item = Item({});
    for (const auto& test : cases) {
        const std::string unit = test.unit;
        const std::string key = unit.starts_with("key_") ? unit.substr(4) : "";
        // Both wallets are set afresh for each case, which also clears the gold that the previous
        // sale paid out.
        Game()->ruby = unit == "ruby" ? test.held : 0;
        Game()->gold = unit == "gold" ? test.held : 0;
        if (!key.empty()) Progress().keys[key] = test.held;
        const size_t purchases = Purchases();

        const auto answer = BuyShopItem(item, {.price = test.price, .price_unit = unit}, false, 1);
        EXPECT_EQ(answer.error_code, test.errorCode) << unit << " " << test.held;
        EXPECT_EQ(answer.ruby_need, test.rubyNeed);
        EXPECT_EQ(answer.gold_need, test.goldNeed);
        const bool sold = test.errorCode == 0;
        EXPECT_EQ(answer.success, sold ? 1 : 0);
        // A refused sale must leave no purchase record behind.
        EXPECT_EQ(Purchases(), purchases + (sold ? 1 : 0));
        // The box pays 1 gold.
        const int64_t left = unit == "ruby"   ? Game()->ruby
                             : unit == "gold" ? Game()->gold - (sold ? 1 : 0)
                                              : Progress().keys[key];
        EXPECT_EQ(left, sold ? test.held - int(test.price) : test.held) << unit;
    }
    // Five of the nine cases can be paid, and all of them buy the same row.
    EXPECT_EQ(DBHelper::GetShopBuy("Chest2"), 5);
    // Only keys of the gold and silver chests count their openings.
    EXPECT_EQ(Progress().chest_gold_open_count, 1);
    // The gold chest counts one opening although it cost two keys. Silver stays at 0 because its
    // only case was refused.
    EXPECT_EQ(Progress().chest_silver_open_count, 0);
}

TEST_F(ShopPurchaseTest, ThePityBoxComesSoonerWithABonusAndTheFirstBoxAfterIt) {
    // The bonus divides the pity threshold: 10 with a bonus of 2 makes the fifth buy the pity one.
    // The count then starts again, so the sixth buy is a first buy once more. In gold that reads
    // 2, 1, 1, 1, 4, 2.
    const DBShopItem item = Item({.pity_count = 10, .pity_box = "Pity", .first_box = "First"});
    std::vector<int64_t> paid;
    paid.reserve(6);
    for (int buy = 0; buy < 6; ++buy) paid.push_back(Buy(item, 2));
    EXPECT_EQ(paid, (std::vector<int64_t>{2, 1, 1, 1, 4, 2}));
    SaveAndRestart();
    // The pity buy cleared the count and the sixth buy raised it to 1.
    EXPECT_EQ(DBHelper::GetShopBuy("Chest2"), 1);

    // A bonus of nothing leaves no threshold at all.
    for (int buy = 0; buy < 20; ++buy) EXPECT_NE(Buy(item, 0), 4);
}

TEST_F(ShopPurchaseTest, WhenBothPityBoxesAreDueASingleBuyGetsTheSecondAndATenPullTheFirst) {
    const DBShopItem item = Item({.pity_count = 3, .pity_box = "Pity", .alt_pity_count = 3, .alt_pity_box = "Alt"});
    // Both thresholds fall on the third buy, and the 8 shows that the Alt box won. The operands
    // may be evaluated in any order, but each Buy measures its own difference, so the sum is 10
    // either way.
    EXPECT_EQ(Buy(item) + Buy(item) + Buy(item), 1 + 1 + 8);

    // A new name gives the ten-pull a count of its own, untouched by the three buys above. Pulls
    // 3, 6 and 9 then hit the pity box and pay 4 each, and the other seven pay 1, which makes 19.
    DBShopItem ten = item;
    ten.name_code = "Chest3";
    const int64_t gold = Game()->gold;
    EXPECT_EQ(Buy10ShopItem(ten, {}, false, 1).success, 1);
    EXPECT_EQ(Game()->gold - gold, 7 * 1 + 3 * 4);
}

TEST_F(ShopPurchaseTest, TheSilverChestsFirstTenPullOpensItsOwnTableOnce) {
    const DBShopItem item = Item({.first_box = "First"}, "Chest1");
    Game()->ruby = 300;
    // A ten-pull is charged at the alt price: 300 - 270 leaves the 30 ruby checked below.
    const ShopSaleStatus status{.price = 30, .price_unit = "ruby", .alt_price = 270, .alt_price_unit = "ruby"};
    const auto answer = Buy10ShopItem(item, status, false, 1);
    // The first pull pays 16 from FirstSilverChestAlt, not the 2 of the row's own first box, and
    // the other nine pay 1 each.
    EXPECT_EQ(answer.data->gold, 16 + 9 * 1);
    EXPECT_EQ(Game()->ruby, 30);
    EXPECT_EQ(DBHelper::GetShopBuy("Chest1"), 10);
    // The record carries the prefixed code, while the buy count above is kept under the plain name
    // and rises by ten.
    EXPECT_EQ(DBHelper::GetList<DBPlayerShopItem>().front()->item_code, "10_Chest1");

    // One ruby short of 270. The refusal must leave the count at 10, with no part of the ten pulls
    // made.
    Game()->ruby = 269;
    EXPECT_EQ(Buy10ShopItem(item, status, false, 1).error_code, ErrorCode::SHOP_NOT_ENOUGH_RUBY);
    EXPECT_EQ(DBHelper::GetShopBuy("Chest1"), 10);

    // Keys of any kind pay for a ten-pull as they do for one.
    const ShopSaleStatus byKeys{.alt_price = 10, .alt_price_unit = "key_special"};
    Progress().keys["special"] = 9;
    EXPECT_EQ(Buy10ShopItem(item, byKeys, false, 1).error_code, ErrorCode::SHOP_NOT_ENOUGH_KEY);
    EXPECT_EQ(DBHelper::GetShopBuy("Chest1"), 10);
    Progress().keys["special"] = 10;
    EXPECT_EQ(Buy10ShopItem(item, byKeys, false, 1).success, 1);
    EXPECT_EQ(Progress().keys.GetOr("special"), 0);
}

// The box rolls 5000, yet the sale pays 1250: for a Gold row the roll is not the payment itself
// but is converted through the patrol settings, which must therefore be in place before the buy.
TEST_F(ShopPurchaseTest, AGoldPackPaysInHoursOfPatrolGold) {
    SetConfig("max_patrol_level", "2");
    SetConfig("patrol_base_gold", "250|500");
    DBShopItem pack = Item({}, "Gold1", "Gold");
    pack.box = "Pack";
    EXPECT_EQ(Buy(pack), 1250);
}

// The third buy asks for an ad while none is available. It does not raise the watch count, but it
// still leaves a purchase record, which is why three packs and one chest make 4 at the end.
TEST_F(ShopPurchaseTest, FreeAndWatchedTakesAreCountedForPacksAndTimeChests) {
    DBShopItem pack = Item({}, "Ruby1", "Ruby");
    BuyShopItem(pack, {.price_unit = "free"}, false, 1);
    BuyShopItem(pack, {.ads_available = true}, true, 1);
    BuyShopItem(pack, {.ads_available = false}, true, 1);
    EXPECT_EQ(DBHelper::GetShopItemFree("Ruby1"), 1);
    EXPECT_EQ(DBHelper::GetShopItemWatch("Ruby1"), 1);

    // Moving the clock makes the chest's time stamp differ from the moment the test began, so the
    // check below can only pass if this buy wrote it.
    GetClock().Advance(TimeSpan::FromHours(5));
    const DBShopItem chest = Item({});
    EXPECT_EQ(BuyShopItem(chest, {.ads_available = true}, true, 1).success, 1);
    EXPECT_EQ(DBHelper::GetChestTime("Chest2"), GetClock().Now());
    EXPECT_EQ(Purchases(), 4u);
}

TEST_F(ShopPurchaseTest, ADailyDealIsPaidCountedAndKept) {
    const DBShopItem row = Item({}, "Daily1", "Daily");
    const OfferData offer = Offer([](OfferData& deal) { deal.ruby = 5; });
    // The deal is saved under the row's name, as the sale receives only the row and finds the
    // reward by that name. The reward is the 5 ruby of this offer, not the gold of the row's box.
    Progress().SaveShopDailyItem("Daily1",
                                 ShareCopy(ShopDailyItem{.name_code = "Daily1", .reward_data = ShareCopy(offer)}));
    Game()->gold = 29;
    const auto refused = BuyShopDailyItem(row, {.price = 30, .price_unit = "gold"});
    EXPECT_EQ(refused.error_code, ErrorCode::SHOP_NOT_ENOUGH_GOLD);
    EXPECT_EQ(refused.gold_need, 1);
    EXPECT_EQ(Progress().GetShopDailyItem("Daily1")->buy_count, 0);

    // Three shards pay for one deal at 2 and leave 1, so the second try is refused. After the
    // restart one reward, one count and the single shard must remain.
    Progress().keys["hero_shard"] = 3;
    const int64_t ruby = Game()->ruby;
    EXPECT_EQ(BuyShopDailyItem(row, {.price = 2, .price_unit = "key_hero_shard"}).success, 1);
    EXPECT_EQ(BuyShopDailyItem(row, {.price = 2, .price_unit = "key_hero_shard"}).error_code,
              ErrorCode::SHOP_NOT_ENOUGH_KEY);
    SaveAndRestart();
    EXPECT_EQ(Progress().keys["hero_shard"], 1);
    EXPECT_EQ(Game()->ruby, ruby + 5);
    EXPECT_EQ(Progress().GetShopDailyItem("Daily1")->buy_count, 1);
    EXPECT_EQ(DBHelper::GetShopBuy("Daily1"), 1);
}

TEST_F(ShopPurchaseTest, AnItemSoldForMoneyIsGrantedAtOnceWithItsStoreRecord) {
    // With a pity count of 1 and a first box set, an ordinary shop buy would not roll the Normal
    // box. A sale for money ignores both and pays the 1 gold of the row's own box.
    const DBShopItem item = Item({.pity_count = 1, .pity_box = "Pity", .first_box = "First"}, "Pack9", "Offers");
    const PurchaseItemData purchase = AppStore::Purchase("pack_9", 4.99);
    const Task<BaseRewardResponse> task = PurchaseShopItem(purchase, item, false, 9);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result().data->gold, 1);  // always its own box
    const auto record = DBHelper::GetList<DBPlayerShopItem>().front();
    EXPECT_EQ(record->iap_id, "pack_9");
    EXPECT_EQ(record->receipt, purchase.receipt);
    EXPECT_EQ(record->status, "complete");
    EXPECT_EQ(DBHelper::GetShopBuy("Pack9"), 1);
}

TEST_F(ShopPurchaseTest, PiecesBoughtDuringAMissionReachIt) {
    AddRows<DBGachaBox>(R"({"boxId": "Gear", "item": "Bow", "rarity": 1, "min": 1, "max": 1})");
    DBShopItem item = Item({}, "GearPack", "Offers");
    item.box = "Gear";
    Node& run = Node::Create("run");
    std::vector<std::string> arrived;
    // Collects the names of the pieces that the message carries, so the test can tell a piece that
    // was announced from one that was merely stored.
    MessageBus::AddReceiver(&run, NotificationKey::OnPurchaseEquipsIngame, [&](const Message& message) {
        for (const auto& piece : message.Get<std::vector<Shared<DBPlayerEquipmentItem>>>("equipment"))
            arrived.push_back(piece->e_name_code);
    });
    // The same pack is sold outside a mission and then during one. Both pieces end up in the
    // player's equipment, but only the second is announced to the run.
    for (const bool ingame : {false, true}) PurchaseShopItem(AppStore::Purchase("gear", 0.99), item, ingame, 1);
    EXPECT_EQ(arrived, std::vector<std::string>{"Bow"});
    EXPECT_EQ(DBHelper::GetList<DBPlayerEquipmentItem>().size(), 2u);
}

// A fuse row sells the piece that the player's pair lacks while that row is on offer; bought when its offer has gone,
// or stands on another row, it pays one roll of its own table, never nothing.
TEST_F(ShopPurchaseTest, AFuseRowPaysItsOffersPieceOrElseItsOwnTable) {
    AddRows<DBGachaBox>(R"({"boxId": "FuseBowRare", "item": "Bow", "rarity": 2, "min": 1, "max": 1})");
    DBShopItem row = Item({}, "FuseBowRare", "HomeOffers");
    row.box = "FuseBowRare";
    row.cond_type = "Fuse";
    // Differs from the first row in its name alone, so the third case shows that the offer is
    // matched by name and not by box or category.
    DBShopItem other = row;
    other.name_code = "FuseAxeRare";
    // Used purely as a scope guard: it owns nothing, and its deleter clears the shared offer when
    // the test ends. That also covers a failed ASSERT, which returns early and would otherwise
    // leave the offer set for later tests.
    const std::unique_ptr<void, void (*)(void*)> forget(&OfferFuseMgr::offer_fuse,
                                                        [](void*) { OfferFuseMgr::offer_fuse = nullptr; });
    const struct {
        const char* what;
        const DBShopItem* onOffer;
        std::string expected;
    } cases[] = {
        {"this row on offer", &row, "Sword"},
        {"no offer", nullptr, "Bow"},
        {"another row on offer", &other, "Bow"},
    };
    for (const auto& c : cases) {
        // The offer carries a Sword in the third case too, yet the row pays its own Bow, because
        // the offer stands on another row.
        OfferFuseMgr::offer_fuse =
            c.onOffer
                ? ShareCopy(OfferFuseData{.shopItem = ShareCopy(*c.onOffer), .rarity = 2, .itemNameCode = "Sword"})
                : nullptr;
        const Task<BaseRewardResponse> task = PurchaseShopItem(AppStore::Purchase("fuse", 1.99), row, false, 1);
        ASSERT_TRUE(task.IsDone()) << c.what;
        const auto& pieces = task.Result().data->equipments;
        ASSERT_EQ(pieces.size(), 1u) << c.what;
        EXPECT_EQ(pieces.front()->e_name_code, c.expected) << c.what;
        EXPECT_EQ(pieces.front()->rarity, 2) << c.what;
    }
}

}  // namespace
