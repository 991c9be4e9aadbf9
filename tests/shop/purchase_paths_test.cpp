#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "analytics/attribution/my_adjust.h"
#include "data/account/db_stamina_config.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/config/build_configs.h"
#include "data/mini_event/db_mini_event.h"
#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/offers/purchase_reward.h"
#include "data/rewards/base_reward_data.h"
#include "data/rewards/offer_data.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/db_season_event_quest.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/assets/package.h"
#include "platform/app_store.h"
#include "platform/attribution_service.h"
#include "platform/translations.h"
#include "rewards/claim/claim_tail.h"
#include "rules/frame/offline_logic.h"
#include "rules/shop/shop_purchase.h"
#include "shop/purchase/shop_helper.h"
#include "shop/purchase/store_purchase.h"
#include "shop/purchase/take_pack.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

// The texts of a language's own files of a category, without the fall-back on English.
std::set<std::string> OwnTexts(std::string_view language, std::string_view category) {
    std::set<std::string> texts;
    for (const std::string& file : Package::List(fmt::format("text/{}/{}", language, category), ".json")) {
        const nlohmann::json terms = nlohmann::json::parse(Package::Load(file).value_or("{}"));
        for (const auto& [term, text] : terms.items()) texts.insert(text.get<std::string>());
    }
    return texts;
}

class PurchasePathsTest : public ShippedDataTest {
protected:
    PurchasePathsTest() { CreatePlayer(); }

    static DBUserProperty& Progress() { return *DBHelper::GetGameData()->data; }

    Shared<DBShopItem> Pack() {
        AddRows<DBGachaBox>(R"({"boxId": "TestPack", "item": "Ruby", "min": 300, "max": 300})");
        AddRows<DBShopItem>(R"({"name_code": "TestPack", "category": "Ruby", "box": "TestPack",
            "data": {"price_unit": "usd", "price": 4.99, "iap_id": "test_pack_1"}})");
        return DBHelper::GetShopByNameCode("TestPack");
    }
};

// The stand-in store: the row's product at its price, no receipt, never valid; the spending and the purchase quest
// count it, and a restart keeps both.
TEST_F(PurchasePathsTest, AStorePurchaseIsCountedAsSpendingAndSurvivesARestart) {
    const std::optional<PurchaseItemData> bought = StorePurchase::Buy(*Pack(), "shop").Result();
    ASSERT_TRUE(bought);
    const PurchaseItemData purchase = bought.value_or(PurchaseItemData{});
    EXPECT_EQ(std::tie(purchase.iap_id, purchase.receipt, purchase.validPurchase),
              std::tuple("test_pack_1", "", false));
    EXPECT_DOUBLE_EQ(purchase.price, 4.99f);
    EXPECT_EQ(StorePurchase::PriceLabel(*Pack()), "$4.99");
    SaveAndRestart();
    EXPECT_EQ(Progress().purchase_count, 1);
    EXPECT_FLOAT_EQ(Progress().usd_spent, 4.99f);
    EXPECT_EQ(Progress().GetDailyQuestPoint("PurchaseShop"), 1);
}

// The attribution service hears of each store purchase under the store's own event, with its revenue; the stand-in
// store never validates, so the validated event stays away.
TEST_F(PurchasePathsTest, AStorePurchaseReachesTheAttributionService) {
    BuildConfigs& configs = *BuildConfigs::NullableInstance();
    configs.AdjustSecrets = {1, 2, 3, 4, 5};
    configs.AdjustIAPToken = configs.AdjustIAPValidatedToken = "token";
    MyAdjust::StartAdjust();
    ASSERT_TRUE(StorePurchase::Buy(*Pack(), "shop").Result());
    EXPECT_THAT(Services::Get<AttributionService>().m_File.ReadLines(),
                testing::ElementsAre(
                    testing::AllOf(testing::HasSubstr(R"("event":"iap")"), testing::HasSubstr(R"("currency":"USD")"))));
}

// A purchase for money also moves the season's and every running mini event's shown "PurchaseShop" quest.
class EventPurchaseQuestTest : public DataTest {
protected:
    EventPurchaseQuestTest() {
        GetClock().Set(DateTime(2025, 6, 1, 12, 0));
        CreatePlayer();
    }
};

TEST_F(EventPurchaseQuestTest, AStorePurchaseMovesTheSeasonAndMiniEventBuyQuests) {
    AddRows<DBSeasonEventConfig>(R"({"event_code":"sun","event_name":"Sun","start_date":"2025-06-01 00:00:00",
        "end_date":"2025-06-15 00:00:00"})");
    AddRows<DBSeasonEventDailyQuest>(
        R"({"event_code":"sun","questId":"buy","difficult":"easy","variable":"PurchaseShop","value":1})");
    AddRows<DBMiniEventConfig>(R"({"mini_event_name_code":"mini_event_monopoly","mini_event_duration":"2d"})");
    AddRows<DBMiniEventDailyQuest>(R"({"mini_event_name_code":"mini_event_monopoly","questId":"buy",
        "difficult":"easy","variable":"PurchaseShop","value":1})");
    MiniEventUtils::SetActiveEvent(MiniEventType::Monopoly);
    ASSERT_TRUE(DBHelper::CheckDailyLoginSeasonEvent());
    ASSERT_TRUE(DBHelper::CheckDailyLoginMiniEvent(MiniEventType::Monopoly));

    ASSERT_TRUE(StorePurchase::Buy("test_pack_1", 4.99f, "shop").Result());
    SaveAndRestart();
    EXPECT_EQ(std::tuple(DBHelper::GetSeasonEventData()->GetDailyQuestPoint("buy"),
                         DBHelper::GetMiniEventData("mini_event_monopoly")->GetDailyQuestPoint("buy")),
              std::tuple(1, 1));
}

// Taking a pack pays once and gives once: the spending, the rubies, the row's buy count and the logs.
TEST_F(PurchasePathsTest, TakingAPackGrantsItsTableOnceAndLogsTheBuy) {
    AnalyticsSpy spy;
    const int64_t rubies = DBHelper::GetGameData()->ruby;
    const Task<BaseRewardResponse> taken = ShopPacks::TakePack(Pack(), {.isOffer = true});
    ASSERT_TRUE(taken.IsDone());
    EXPECT_EQ(taken.Result().success, 1);
    Restart();
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubies + 300) << "on disk at once";
    EXPECT_EQ(std::tuple(Progress().purchase_count, DBHelper::GetShopBuy("TestPack")), std::tuple(1, 1));
    EXPECT_EQ(spy.Events("S2").size(), 1u);
    EXPECT_EQ(spy.Events("O2").size(), 1u);
    EXPECT_TRUE(spy.Events("S4").empty());
}

// Each way of buying a catalogue row for money records the purchase once: the product's configured extra reward is
// queued once for each buy, and a pack bought twice queues it twice.
TEST_F(PurchasePathsTest, EveryRowBoughtForMoneyQueuesItsExtraRewardOnce) {
    AddRows<DbPurchaseReward>(R"({"iap_id": "default", "type": 0, "reward_list": "Gold:100"})");
    const auto queued = [&] {
        return std::stoi(Sql("select count(*) from DBUpdateTask where name_code = 'task_update_purchase_reward'"));
    };
    const std::pair<const char*, std::function<void()>> paths[] = {
        {"a pack or an offer", [&] { ShopPacks::TakePack(Pack(), {.isOffer = true}); }},
        {"a row that its popup grants, as a hero pack, the speed-up or remove-ads in a run",
         [&] {
             const Shared<DBShopItem> row = Pack();
             const std::optional<PurchaseItemData> purchase = StorePurchase::Buy(*row, "hero_pack").Result();
             ASSERT_TRUE(purchase);
             OfflineLogic::PurchaseShopItem(purchase.value_or(PurchaseItemData{}), *row, true, 0);
         }},
    };
    for (const auto& [path, buy] : paths) {
        const int before = queued();
        buy();
        EXPECT_EQ(queued(), before + 1) << path;
        buy();
        EXPECT_EQ(queued(), before + 2) << path;
    }
}

// A buy button sells a pack for money once, at home or in a run (where the shop is not told to redraw).
class BuyButtonTest : public PurchasePathsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BuyButtonTest, TakesItsPackOnce) {
    const int64_t rubies = DBHelper::GetGameData()->ruby;
    const Task<> sale = ShopHelper::ClickBuy(Pack(), true, GetParam(), {});
    EXPECT_EQ(Progress().purchase_count, 1);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, rubies + 300);
}

INSTANTIATE_TEST_SUITE_P(AtHomeAndInARun, BuyButtonTest, ::testing::Bool());

// A claim marks, grants and saves before it reveals, so a kill during the reveal loses nothing.
TEST_F(PurchasePathsTest, AClaimIsOnDiskBeforeItsReveal) {
    bool marked = false;
    auto bundle = MakeShared<OfferData>();
    bundle->gold = 250;
    const int64_t gold = DBHelper::GetGameData()->gold;
    const Task<Shared<BaseRewardData>> claim =
        ClaimTail::Claim({.location = "test", .bundle = bundle, .mark = [&] { marked = true; }, .reveal = false});
    ASSERT_TRUE(claim.IsDone());
    EXPECT_TRUE(marked);
    EXPECT_EQ(claim.Result()->gold, 250);
    Restart();
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 250);
}

// Every product that the game sells for money has its own name on the store's sheet, in each language: the shop rows
// that cost money, the stamina packs, the passes and the growth funds.
TEST_F(PurchasePathsTest, TheStoreNamesEveryProductInEveryLanguage) {
    std::vector<std::pair<std::string, std::string>> products;  // what is bought, and the title the sheet shows
    const auto titles = [&products] {
        products.clear();
        for (const Shared<DBShopItem>& row : DBHelper::GetListShopItems())
            if (row->data && (row->data->price_unit == "usd" || !row->data->iap_id.empty()))
                products.emplace_back(row->name_code, StorePurchase::ProductTitle(*row));
        for (const Shared<DBStaminaConfig>& pack : DBHelper::GetList<DBStaminaConfig>())
            if (!pack->iap_id.empty()) products.emplace_back(pack->iap_id, StorePurchase::ProductTitle(pack->iap_id));
        for (const char* product :
             {"battle_pass_premium", "battle_pass_premium2", OfflineLogic::GF_IAP_1, OfflineLogic::GF_IAP_2})
            products.emplace_back(product, StorePurchase::ProductTitle(product));
    };
    for (const std::string language : {"en", "pt"}) {
        ASSERT_TRUE(Services::Get<Translations>().SetLanguage(language));
        const std::set<std::string> own = OwnTexts(language, "Shop");
        titles();
        ASSERT_GT(products.size(), 50u);
        for (const auto& [product, title] : products)
            EXPECT_TRUE(own.contains(title)) << language << ": " << product << " reads \"" << title << "\"";
    }
    Services::Get<Translations>().SetLanguage("en");
    EXPECT_EQ(StorePurchase::ProductTitle(*DBHelper::GetShopByNameCode("WhackAMoleOfferBig")), "Whack-a-Mole big pack");
    // A stamina pack sold by its row's product reads as the row.
    EXPECT_EQ(StorePurchase::ProductTitle("unlimited_stamina"), "Unlimited Stamina");
}

}  // namespace
