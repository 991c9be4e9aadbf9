/*
 * Checks what a shop row costs, whether it can be had for free or by ad, and whether it is shown
 * at all. A test builds a row, sets the player's counters, keys, level or chest times, and reads
 * the resulting status. Counters and rolled deals are stored under the row's name_code, so the
 * stored state affects a row only when the names match. Time-based results follow the test clock:
 * chests compare minutes since their stored time, and the daily resets compare calendar dates.
 */
#include "shop/catalogue/shop_utils.h"

#include "data/enums/game_feature.h"
#include "data/offers/offer_timers.h"
#include "data/save/user_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_daily_item.h"
#include "engine/core/random.h"
#include "foundation/time/my_time_manager.h"
#include "rules/shop/offer_fuse.h"
#include "support/rules_test.h"

namespace {

using namespace ShopUtils;

class ShopUtilsTest : public RulesTest {
protected:
    // The row goes to the caller only and is not added to the catalogue; tests of checks that take
    // no row add theirs with AddRows. The box is Deal unless a test replaces it.
    static DBShopItem Row(std::string name, std::string category, ShopItemData terms) {
        return {.name_code = std::move(name), .category = std::move(category), .box = "Deal", .data = ShareCopy(terms)};
    }
};

TEST_F(ShopUtilsTest, ADailyFreePackGivesOneFreeClaimThenTheAdClaimsThatAreLeft) {
    const DBShopItem pack = Row("Gold1", "Gold", {.price_unit = "ruby", .price = 50, .alt_price_unit = "daily_free"});
    // The free claim comes first and hides the ad, even with no ads watched. After it the price
    // returns to 50 rubies, and the ad stays on offer until two have been counted.
    const struct {
        int free, ads;
        const char* unit;
        float price;
        bool ad;
    } cases[] = {
        {0, 0, "free", 0, false},
        {1, 0, "ruby", 50, true},
        {1, 1, "ruby", 50, true},
        {1, 2, "ruby", 50, false},
    };
    for (const auto& test : cases) {
        DBHelper::SetShopItemFree("Gold1", test.free);
        DBHelper::SetShopItemWatch("Gold1", test.ads);
        const ShopSaleStatus status = GetChestStatus(pack);
        EXPECT_EQ(status.price_unit, test.unit) << test.free << " free, " << test.ads << " ads";
        EXPECT_EQ(status.price, test.price);
        EXPECT_EQ(status.ads_available, test.ad);
    }

    // The other packs: one ad claim, or one free claim, a day.
    const DBShopItem adPack = Row("Ruby1", "Ruby", {.price_unit = "usd", .price = 2, .alt_price_unit = "ad"});
    EXPECT_TRUE(GetChestStatus(adPack).ads_available);
    DBHelper::SetShopItemWatch("Ruby1", 1);
    EXPECT_FALSE(GetChestStatus(adPack).ads_available);
    const DBShopItem freePack =
        Row("Gold2", "Gold", {.price_unit = "ruby", .price = 9, .alt_price_unit = "free", .alt_price = 0});
    EXPECT_EQ(GetChestStatus(freePack).price_unit, "free");
    DBHelper::SetShopItemFree("Gold2", 1);
    EXPECT_EQ(GetChestStatus(freePack).price_unit, "ruby");
}

TEST_F(ShopUtilsTest, ATimedChestWaitsItsCooldownLessItsWorldsCut) {
    // The chest is stored with world 1, so chap_1 cuts a quarter off its 60 minutes and leaves 45.
    // With 30 minutes gone, 15 remain.
    SetConfig("chest_ads_cooldown", R"({"chap_1": 0.25, "max_cooldown": 0})");
    UserData::SetBestWorld(3);
    const DBShopItem chest =
        Row("Chest1", "Chest",
            {.alt_price_unit = "ruby", .alt_price = 90, .sale_time = 60, .key_type = "silver", .key_need = 1});
    DBHelper::SetChestWorld("Chest1", 1);
    DBHelper::SetChestTime("Chest1", MyTimeManager::Now().AddMinutes(-30));
    ShopSaleStatus status = GetChestStatus(chest);
    EXPECT_FALSE(status.ads_available);
    EXPECT_EQ(status.sale_wait, 15);
    EXPECT_EQ(status.price_unit, "ruby");
    EXPECT_EQ(status.price, 90);

    // Past its 45 minutes the chest takes the cut of the world before the best one, here none.
    DBHelper::SetChestTime("Chest1", MyTimeManager::Now().AddMinutes(-46));
    status = GetChestStatus(chest);
    EXPECT_EQ(DBHelper::GetChestWorld("Chest1"), 2);
    EXPECT_FALSE(status.ads_available);
    // World 2 has no entry in the config, so the full 60 minutes apply and 46 gone leave 14,
    // although the earlier 45 had run out. The chest's start time has to survive the change of
    // world, or the wait would be 60 again.
    EXPECT_EQ(status.sale_wait, 14);

    // Keys in hand price it in keys, ready or not.
    Progress().keys["silver"] = 1;
    EXPECT_EQ(GetChestStatus(chest).price_unit, "key_silver");
    DBHelper::SetChestTime("Chest1", MyTimeManager::Now().AddMinutes(-61));
    status = GetChestStatus(chest);
    EXPECT_TRUE(status.ads_available);
    // One minute past the cooldown the wait is 0, not -1. The ad is ready, yet the price stays in
    // keys because the one key held covers key_need.
    EXPECT_EQ(status.sale_wait, 0);
    EXPECT_EQ(status.price_unit, "key_silver");
    EXPECT_EQ(status.price, 1);
}

TEST_F(ShopUtilsTest, ADailyDealCostsItsCountLessItsSaleUpToItsLimit) {
    const DBShopItem deal = Row("Daily1", "Daily", {.price_unit = "gold", .price = 100, .max_buy = 2});
    // The status combines the row's terms with the deal stored under the same name: 5 items at 100
    // gold less 20 percent make 400. One purchase against a max_buy of 2 leaves one more.
    Progress().SaveShopDailyItem("Daily1", ShareCopy(ShopDailyItem{.name_code = "Daily1",
                                                                   .reward_data = MakeShared<OfferData>(),
                                                                   .item_count = 5,
                                                                   .buy_count = 1,
                                                                   .sale = 0.2f}));
    ShopDailyStatus status = GetShopDailyStatus(deal);
    EXPECT_TRUE(status.can_buy);
    EXPECT_FLOAT_EQ(status.price, 400);
    EXPECT_EQ(status.price_unit, "gold");
    Progress().shop_daily_item["Daily1"]->buy_count = 2;
    EXPECT_FALSE(GetShopDailyStatus(deal).can_buy);

    // A free deal gives its free claims, then its ad claims up to the limit; without a limit a paid deal never sells.
    const DBShopItem free =
        Row("Daily2", "Daily", {.price_unit = "free", .price = 1, .alt_price_unit = "ad", .max_buy = 3});
    Progress().SaveShopDailyItem("Daily2", ShareCopy(ShopDailyItem{.name_code = "Daily2", .item_count = 1}));
    EXPECT_EQ(GetShopDailyStatus(free).price_unit, "free");
    // The free claim is counted in buy_count too, so a count of 1 is what moves the deal from its
    // free unit to its ad unit.
    Progress().shop_daily_item["Daily2"]->buy_count = 1;
    status = GetShopDailyStatus(free);
    EXPECT_TRUE(status.can_buy);
    EXPECT_EQ(status.price_unit, "ad");
    Progress().SaveShopDailyItem("Daily3", ShareCopy(ShopDailyItem{.name_code = "Daily3", .item_count = 1}));
    EXPECT_FALSE(GetShopDailyStatus(Row("Daily3", "Daily", {.price_unit = "ruby", .price = 5})).can_buy);
}

TEST_F(ShopUtilsTest, ANewDealRollsItsContentCountAndSaleAndIsStored) {
    // Equal min and max fix the amount at 4, so only the slots are left to chance. The random tag
    // is a placeholder that has to be replaced by real slots, and their counts must still add up
    // to 4.
    AddRows<DBGachaBox>(R"([{"boxId": "Deal", "item": "Material", "tag": "random", "min": 4, "max": 4},
        {"boxId": "Shards", "item": "HeroMaterial", "min": 30, "max": 30}])");
    const auto deal = GenNewShopDailyItem(Row("Daily1", "Daily", {.price_unit = "gold", .price = 10}));
    EXPECT_FALSE(deal->reward_data->material.Find("random"));
    int pieces = 0;
    for (const auto& [slot, count] : deal->reward_data->material) pieces += count;
    EXPECT_EQ(pieces, 4);
    // The deal's item_count follows the first material entry, not the sum over the slots.
    EXPECT_EQ(deal->item_count, deal->reward_data->material.begin()->second);
    EXPECT_TRUE(deal->sale == 0 || deal->sale == 0.1f || deal->sale == 0.2f || deal->sale == 0.3f ||
                deal->sale == 0.5f);
    EXPECT_EQ(Progress().shop_daily_item.GetOr("Daily1"), deal);

    DBShopItem shards = Row("Daily2", "Daily", {.price_unit = "free", .price = 1});
    shards.box = "Shards";
    const auto free = GenNewShopDailyItem(shards);
    EXPECT_EQ(free->item_count, 30);
    // A free deal carries no sale, while the gold deal above may get one of the listed cuts.
    EXPECT_EQ(free->sale, 0);
}

TEST_F(ShopUtilsTest, TheDailyResetsRunOncePerCalendarDay) {
    Progress().SaveShopDailyItem("Daily1", ShareCopy(ShopDailyItem{.name_code = "Daily1"}));
    EXPECT_TRUE(CheckShopDaily());
    EXPECT_TRUE(Progress().shop_daily_item.empty());
    Progress().SaveShopDailyItem("Daily1", ShareCopy(ShopDailyItem{.name_code = "Daily1"}));
    EXPECT_FALSE(CheckShopDaily());
    EXPECT_FALSE(Progress().shop_daily_item.empty());
    EXPECT_EQ(GetShopDailyTime(), MyTimeManager::Now().Date());

    AddRows<DBShopItem>(R"({"name_code": "Gold1", "category": "Gold",
        "data": {"price_unit": "ruby", "alt_price_unit": "daily_free"}})");
    // Both resets have to run once before the counters are set below. The first call of a day
    // clears the counters, so a later first call would wipe the 2 and the 1.
    EXPECT_TRUE(CheckShopItemDailyWatch());
    EXPECT_TRUE(CheckShopItemDailyFree());
    DBHelper::SetShopItemWatch("Gold1", 2);
    DBHelper::SetShopItemFree("Gold1", 1);
    // 23.9 hours into the day is 23:54, still the same date, so nothing is reset. The 0.2 hours
    // added next lead to 00:06, and the new date triggers the resets although far less than a day
    // has passed since the last check.
    GetClock().Set(WallClock::ToUtc(MyTimeManager::Now().Date().AddHours(23.9)));
    EXPECT_FALSE(CheckShopItemDailyWatch());
    EXPECT_EQ(DBHelper::GetShopItemWatch("Gold1"), 2);
    GetClock().Advance(TimeSpan::FromHours(0.2));
    EXPECT_TRUE(CheckShopItemDailyWatch());
    // The watch reset has just run, and this one still returns true: each reset remembers its own
    // last day.
    EXPECT_TRUE(CheckShopItemDailyFree());
    EXPECT_EQ(DBHelper::GetShopItemWatch("Gold1"), 0);
    EXPECT_EQ(DBHelper::GetShopItemFree("Gold1"), 0);
    EXPECT_TRUE(CheckShopDaily());
}

TEST_F(ShopUtilsTest, HomeOffersHideWhenSoldOutOrOutOfTheirConditions) {
    DBShopItem offer = Row("Offer1", "HomeOffers", {.max_buy = 1});
    EXPECT_TRUE(CanShowMenuOfferItem(offer));
    DBHelper::SetShopBuy("Offer1", 1);
    EXPECT_FALSE(CanShowMenuOfferItem(offer));
    // A max_buy of 0 means no limit for a home offer, so one purchase no longer hides it. A paid
    // daily deal without a limit is the opposite and cannot be bought.
    offer.data->max_buy = 0;
    EXPECT_TRUE(CanShowMenuOfferItem(offer));

    offer.cond_type = "LevelAccount";
    offer.a_cond = "Lvl5";
    Game()->level = 4;
    EXPECT_FALSE(CanShowMenuOfferItem(offer));
    Game()->level = 5;
    EXPECT_TRUE(CanShowMenuOfferItem(offer));
    // A condition type that is not recognised hides the offer instead of letting it through.
    offer.cond_type = "Unknown";
    EXPECT_FALSE(CanShowMenuOfferItem(offer));
    // Without the key, the suggestion shows from level 4 and the shards' section from level 5.
    offer.cond_type = "Suggest";
    Game()->level = 3;
    EXPECT_FALSE(CanShowMenuOfferItem(offer));
    Game()->level = 4;
    EXPECT_TRUE(CanShowMenuOfferItem(offer));
    EXPECT_FALSE(CanShowShopCategory(ShopCategory::HeroShard));
    Game()->level = 5;
    EXPECT_TRUE(CanShowShopCategory(ShopCategory::HeroShard));
    // The daily section goes by story mode plays and opens at the third, with the level left at 5.
    Progress().play_story_mode_count = 2;
    EXPECT_FALSE(CanShowShopCategory(ShopCategory::Daily));
    Progress().play_story_mode_count = 3;
    EXPECT_TRUE(CanShowShopCategory(ShopCategory::Daily));
    EXPECT_TRUE(CanShowShopCategory(ShopCategory::Chest));
}

}  // namespace

namespace {

TEST_F(ShopUtilsTest, TheBadgeLightsForAReadyChestOnceTheShopIsOpen) {
    AddRows<DBShopItem>(R"({"name_code": "Chest1", "category": "Chest",
        "data": {"alt_price_unit": "ruby", "alt_price": 90, "sale_time": 60}})");
    // The cooldown starts now, so the shop is unlocked but the badge stays off until the 60
    // minutes have passed.
    DBHelper::SetChestTime("Chest1", MyTimeManager::Now());
    Progress().SetUnlockedFeature(GameFeature::Shop);
    EXPECT_FALSE(HasFreeOrAdsItem());
    DBHelper::SetChestTime("Chest1", MyTimeManager::Now().AddMinutes(-61));
    EXPECT_TRUE(HasFreeOrAdsChest());
    EXPECT_TRUE(HasFreeOrAdsItem());
    // The chest is still ready here; the badge goes out only because the shop feature is no longer
    // unlocked.
    Progress().list_features_unlock = {};
    EXPECT_FALSE(HasFreeOrAdsItem());
}

TEST_F(ShopUtilsTest, AnOfferOfSeasonItemsWaitsForTheSeason) {
    AddRows<DBGachaBox>(R"({"boxId": "Season", "item": "EventItem", "min": 5, "max": 8})");
    DBShopItem offer = Row("Offer1", "HomeOffers", {});
    offer.box = "Season";
    EXPECT_TRUE(CheckHasEventToken(offer));
    EXPECT_TRUE(CanShowMenuOfferItem(offer));
    offer.cond_type = "Suggest";
    Game()->level = 10;
    // Level 10 is well above the level 4 at which a suggestion shows, so it is the season item in
    // the box that hides this row.
    EXPECT_FALSE(CanShowMenuOfferItem(offer));
    // The season is asked before the row's own condition: a row that its level would hide has rolled its loot table
    // all the same, once.
    offer.cond_type = "LevelAccount";
    offer.a_cond = "Lvl50";
    const RandomStream start = Random::Rules();
    ASSERT_TRUE(CheckHasEventToken(offer));
    RandomStream afterOneRoll = Random::Rules();
    RandomStream unrolled = start;
    // Drawing from a copy keeps afterOneRoll at its position for the last comparison. The draws
    // must differ, or the check above used no random numbers and the test could not count rolls.
    ASSERT_NE(RandomStream(afterOneRoll).Next(), unrolled.Next());
    Random::Rules() = start;
    EXPECT_FALSE(CanShowMenuOfferItem(offer));
    // The stream was put back to its start, so the next numbers agree only if CanShowMenuOfferItem
    // advanced it as far as one direct check did.
    EXPECT_EQ(Random::Rules().Next(), afterOneRoll.Next());
}

}  // namespace

namespace {

// The guard holds the address of offer_fuse, which is never null, so its deleter runs when the
// test's scope ends and clears the shared offer.
TEST_F(ShopUtilsTest, AFuseRowShowsWhileItIsOnOfferUnderItsPairsWindow) {
    // The offer lives in memory only; no later test may find it.
    const std::unique_ptr<void, void (*)(void*)> forget(&OfferFuseMgr::offer_fuse,
                                                        [](void*) { OfferFuseMgr::offer_fuse = nullptr; });
    DBShopItem fuse = Row("Fuse1", "HomeOffers", {.duration = "1h"});
    fuse.cond_type = "Fuse";
    EXPECT_FALSE(CanShowMenuOfferItem(fuse));
    OfferFuseMgr::offer_fuse =
        ShareCopy(OfferFuseData{.shopItem = ShareCopy(fuse), .itemNameCode = "Bow", .equipmentKey = "bow-1"});
    EXPECT_TRUE(CanShowMenuOfferItem(fuse));
    // Asking whether the row can be shown also opens its window: the start time is stored under
    // the equipment key of the current fuse offer.
    EXPECT_TRUE(DBHelper::GetOfferStartTime(true, "bow-1"));
    EXPECT_TRUE(GetTimeOffer(fuse, WallClock::Now()).open);
    GetClock().Advance(TimeSpan::FromHours(1));
    // The fuse offer is still set, so the window alone hides the row. Exactly one hour after the
    // start already counts as closed.
    EXPECT_FALSE(CanShowMenuOfferItem(fuse));
}

}  // namespace
