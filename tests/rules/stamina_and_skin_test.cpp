/*
 * Sells stamina packs and skins and lets stamina come back, checking what is paid, what is granted
 * and what is counted. Each test sets the wallet and the settings it needs, makes the sale and
 * reads the game data again, in one case after a restart. Stamina sales answer through a callback,
 * which Buy turns into a value that the tests can examine.
 */
#include "data/account/db_stamina_config.h"
#include "data/catalogue/skins/skins.h"
#include "data/shop/purchase_records.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/time_utils.h"
#include "platform/app_store.h"
#include "rules/shop/skin_purchase.h"
#include "rules/shop/stamina.h"
#include "support/rules_test.h"

namespace {

using namespace OfflineLogic;

class StaminaAndSkinTest : public RulesTest {
protected:
    // One pack for each way of paying: by ad, for 60 ruby and for money. The third has type 2, the
    // one that makes stamina unlimited.
    StaminaAndSkinTest() {
        AddRows<DBStaminaConfig>(R"([{"staminaId": 1, "type": 1, "value": 5, "price_unit": "ad"},
            {"staminaId": 2, "type": 1, "value": 15, "price_unit": "ruby", "price": 60},
            {"staminaId": 3, "type": 2, "value": 30, "price_unit": "usd", "price": 10, "count": 1,
             "iap_id": "unlimited_stamina"}])");
    }

    // The called flag tells an answer that reported failure from a callback that never ran.
    struct Answer {
        bool called = false;
        bool success = false;
        int errorCode = -1;
        BuyStaminaResponse response;
    };

    // The callback writes to a local by reference, so the returned answer is filled in only
    // because BuyStamina calls back before it returns.
    static Answer Buy(int staminaId, const PurchaseItemData& purchase = {}) {
        Answer answer;
        BuyStamina(staminaId, purchase, [&](bool success, int errorCode, BuyStaminaResponse response) {
            answer = {true, success, errorCode, std::move(response)};
        });
        return answer;
    }

    static int Stamina() { return Game()->stamina->value; }
};

TEST_F(StaminaAndSkinTest, AdPacksStopAtTheConfiguredNumberInAFrame) {
    // Two limits are tried to show that the setting is obeyed and not a fixed number. With 3
    // allowed, three ads add 15 stamina and the fourth is refused without adding any.
    for (const int allowed : {3, 5}) {
        SetConfig("cf_max_ad_stamina", std::to_string(allowed));
        SetConfig("stamina_time_frame", std::to_string(allowed));  // a new frame for each setting
        const int before = Stamina();
        for (int ad = 0; ad < allowed; ++ad) EXPECT_TRUE(Buy(1).success);
        const Answer refused = Buy(1);
        EXPECT_EQ(refused.errorCode, ErrorCode::STAMINA_REACH_LIMIT);
        EXPECT_EQ(Stamina(), before + 5 * allowed);
    }
}

TEST_F(StaminaAndSkinTest, ARubyPackIsPaidAndCountedInItsFrame) {
    // One ruby below the price of 60, which is the shortfall that the answer must report.
    Game()->ruby = 59;
    const Answer refused = Buy(2);
    EXPECT_EQ(refused.errorCode, ErrorCode::RUBY_NOT_ENOUGH);
    EXPECT_EQ(refused.response.ruby_need, 1);

    Game()->ruby = 60;
    const int before = Stamina();
    const Answer bought = Buy(2);
    ASSERT_TRUE(bought.success);
    EXPECT_EQ(bought.response.data->stamina_value, 15);
    // Everything below is read after a restart, so the payment, the stamina and the counter must
    // all have been saved.
    SaveAndRestart();
    EXPECT_EQ(Game()->ruby, 0);
    EXPECT_EQ(Stamina(), before + 15);
    const auto counter = DBHelper::GetList<DBPlayerStamina>();
    ASSERT_EQ(counter.size(), 1u);
    EXPECT_EQ(counter[0]->count, 1);
    EXPECT_EQ(counter[0]->time_frame, MyUtils::GetTimeFrameNow(-1));
}

TEST_F(StaminaAndSkinTest, AMoneyPackMakesStaminaUnlimitedAndThenOtherPacksDoNothing) {
    const Answer bought = Buy(3, AppStore::Purchase("unlimited_stamina", 9.99));
    ASSERT_TRUE(bought.success);
    EXPECT_EQ(bought.response.data->stamina_type, DBStamina::kUnlimited);
    EXPECT_EQ(Game()->stamina->type, DBStamina::kUnlimited);
    const auto record = DBHelper::GetList<DBPlayerShopItem>().at(0);
    EXPECT_EQ(record->type, "stamina");
    EXPECT_EQ(record->iap_id, "unlimited_stamina");

    // Enough ruby for pack 2 at 60, so a balance that still stands at 100 shows that the pack was
    // not charged, rather than that it could not be paid.
    Game()->ruby = 100;
    const int stamina = Stamina();
    // Both packs still answer with success, but report a gain of 0 and the unlimited type.
    for (const int pack : {1, 2}) {
        const Answer answer = Buy(pack);
        ASSERT_TRUE(answer.called);
        EXPECT_TRUE(answer.success);
        EXPECT_EQ(answer.response.data->stamina_type, DBStamina::kUnlimited);
        EXPECT_EQ(answer.response.data->stamina_value, 0);
    }
    EXPECT_EQ(std::tuple(Game()->ruby, Stamina(), Game()->stamina->type),
              std::tuple(100, stamina, DBStamina::kUnlimited));
    EXPECT_EQ(DBHelper::GetList<DBPlayerStamina>().size(), 1u);  // only the money pack was counted
    // An unknown pack is still an error, even when stamina is already unlimited.
    EXPECT_EQ(Buy(9).errorCode, ErrorCode::STAMINA_NOT_FOUND);
}

TEST_F(StaminaAndSkinTest, EveryRefillTakenCountsTowardsTodaysQuest) {
    // A lambda, so that the points are read again at each check.
    const auto refills = [] { return Progress().GetDailyQuestPoint("GetStamina"); };
    Game()->ruby = 59;
    EXPECT_FALSE(Buy(2).success);
    EXPECT_EQ(refills(), 0);
    Game()->ruby = 60;
    // The money pack has to come last: once stamina is unlimited, the other two would succeed
    // without being counted, and the total would fall short of 3. The 60 ruby cover pack 2
    // exactly.
    for (const int pack : {1, 2, 3}) EXPECT_TRUE(Buy(pack).success) << pack;
    EXPECT_EQ(refills(), 3);
    // Unlimited stamina takes no further refill.
    EXPECT_TRUE(Buy(1).success);
    EXPECT_EQ(refills(), 3);
}

TEST_F(StaminaAndSkinTest, StaminaComesBackUpToItsMaximum) {
    const int max = GameUtils::GetMaxStamina();
    // Two below the maximum, so a gain of 5 is cut to 2.
    Game()->stamina->value = max - 2;
    EXPECT_EQ(GainStamina(5).success, 1);
    EXPECT_EQ(Stamina(), max);
    const DateTime regenerated = Game()->stamina->start_time;
    // Time has to pass before the second gain; otherwise a start time that was wrongly written
    // again could equal the old one and go unnoticed. A gain at full stamina succeeds but must
    // leave that time alone.
    GetClock().Advance(TimeSpan::FromMinutes(3));
    EXPECT_EQ(GainStamina(5).data->game_data, Game());
    EXPECT_EQ(Stamina(), max);
    EXPECT_EQ(Game()->stamina->start_time, regenerated);
}

TEST_F(StaminaAndSkinTest, ASkinIsBoughtWithButtonsOnlyWhenItsRarityIsOnSale) {
    AddRows<DBSkin>(R"({"name_code": "gold_knight", "rarity": 3})");
    const auto skin = DBHelper::GetSkinByNameCode("gold_knight");
    DBHelper::SetSkinButton(40);
    // A price or a shard count that is missing (-1) or out of range refuses, clearly, and takes nothing.
    const auto refused = [&] {
        EXPECT_EQ(BuySkin(*skin).error_code, ErrorCode::SKIN_NOT_ON_SALE);
        EXPECT_EQ(DBHelper::GetSkinButton(), 40);
        EXPECT_EQ(DBHelper::GetSkinShard("gold_knight"), 0);
    };
    // Runs before any setting exists, which covers the missing price and shard count.
    refused();
    const std::pair<const char*, const char*> offSale[] = {{"50", "-1"}, {"-1", "10"}, {"-5", "10"}, {"50", "0"}};
    for (const auto& [price, shards] : offSale) {
        // The checks sit in a shared lambda and fail at the same lines for every pair, so the
        // trace names the pair at fault.
        SCOPED_TRACE(fmt::format("price {}, shards {}", price, shards));
        SetConfig("skin_cost_3", price);
        SetConfig("skin_shard_3", shards);
        refused();
    }

    // The rarity, here 3, forms the end of the setting's name. With the skin now on sale, 40
    // buttons against a price of 50 give a different refusal from the one above.
    SetConfig("skin_cost_3", "50");
    SetConfig("skin_shard_3", "10");
    EXPECT_EQ(BuySkin(*skin).error_code, ErrorCode::SKIN_NOT_ENOUGH_BUTTON);
    DBHelper::SetSkinButton(50);
    EXPECT_EQ(BuySkin(*skin).success, 1);
    EXPECT_EQ(DBHelper::GetSkinButton(), 0);
    EXPECT_TRUE(DBHelper::IsSkinUnlocked("gold_knight"));
}

}  // namespace
