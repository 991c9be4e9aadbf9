/*
 * Runs the season's offer popup and its rows against a small shop: what a purchase costs, grants,
 * counts and logs, when a row hides, what its labels say and when the popup opens by itself. The
 * fixture holds one pack paid by adverts and one special offer paid in dollars; tests that need
 * another price or box write a row under the same name_code. Purchases start at the row's own
 * handler and go on through the popups that follow, and the result is read from the season's buy
 * count and the save.
 */
#include "analytics/ads/tk_ad_utils.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/enums/game_feature.h"
#include "data/offers/offer_timers.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "data/season_event/season_shop.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/render/sprite.h"
#include "engine/scene/message_bus.h"
#include "engine/time/time.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "events/season/popups/popup_season_event_offer.h"
#include "events/season/popups/season_event_special_offer_item.h"
#include "events/shared/event_offer_item.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/theme.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/my_time_manager.h"
#include "platform/translations.h"
#include "rules/shop/offer_fuse.h"
#include "support/analytics_spy.h"
#include "support/free_rewards_test.h"

namespace {

// A season "sun" with an advert pack, sold twice, and a special offer whose box removes adverts.
class SeasonOfferTest : public FreeRewardsTest<> {
protected:
    SeasonOfferTest() {
        GetClock().Set(DateTime(2025, 6, 3, 12, 0));
        AddRows<DBSeasonEventConfig>(R"({"event_code":"sun","event_name":"Summer","start_date":"2025-06-01 00:00:00",
            "end_date":"2025-06-15 00:00:00","show_date":"2025-05-30 00:00:00","data":{"list_special_offers":"noads"}})");
        AddRows<DBGachaBox>(R"([{"id":9001,"boxId":"free_box","item":"Gold","min":50,"max":50},
            {"id":9002,"boxId":"noads_box","item":"RemoveAds","min":1,"max":1}])");
        // The pack's max_buy of 2 is what sells it out after two adverts. Its box pays exactly 50
        // gold, min and max being equal, so each grant can be read off the save.
        AddRows<DBShopItem>(R"([{"name_code":"free","category":"SeasonEventOffers","box":"free_box",
            "data":{"price_unit":"ad","max_buy":2}},
            {"name_code":"noads","category":"SeasonEventSpecialOffers","box":"noads_box",
             "data":{"price_unit":"usd","price":2.99,"max_buy":1}}])");
        SeasonEventUtils::ReloadSeasonEventData();
        m_Save->gold = 0;
    }

    static PopupSeasonEventOffer& Offers() { return PopupSeasonEventOffer::getInstance(); }
};

TEST_F(SeasonOfferTest, APackCountsOnceWhenGrantedAndNeverForASkippedAdvert) {
    Offers().Show();
    RunFrames(3);
    ASSERT_EQ(Offers().listOffer.size(), 1u);
    EventOfferItem& pack = *Offers().listOffer[0];
    pack.OnClickBuy();
    CloseAdEarly();
    EXPECT_EQ(DBHelper::GetSeasonEventOfferBuyCount("free"), 0) << "a skipped advert buys nothing";
    EXPECT_EQ(m_Save->gold, 0);
    pack.OnClickBuy();
    WatchAd();
    CloseReveal();
    EXPECT_EQ(std::tuple(DBHelper::GetSeasonEventOfferBuyCount("free"), m_Save->gold), std::tuple(1, 50));
    // The second and last purchase: the count reaches max_buy, and the row hides itself.
    pack.OnClickBuy();
    WatchAd();
    CloseReveal();
    EXPECT_EQ(DBHelper::GetSeasonEventOfferBuyCount("free"), 2);
    EXPECT_FALSE(pack.GetNode().IsActiveSelf()) << "sold out this season";
}

// The count goes into the grant's own save: a kill once the gems are paid keeps both, and a refused grant counts
// nothing.
TEST_F(SeasonOfferTest, AGemOfferCountsInTheGrantsOwnSaveAndARefusalCountsNothing) {
    AddRows<DBShopItem>(R"({"name_code":"free","category":"SeasonEventOffers","box":"free_box",
        "data":{"price_unit":"ruby","price":30,"max_buy":2}})");
    // Less than the price of 30, so the confirmation leads to PopupBuyRuby instead of a grant.
    m_Save->ruby = 10;
    Offers().Show();
    RunFrames(3);
    EventOfferItem& pack = *Offers().listOffer.at(0);
    // Hands the row the shop item with the ruby price, so the press buys at that price whatever
    // the popup filled it with.
    pack.dbShopItem = DBHelper::GetShopByNameCode("free");
    pack.OnClickBuy();
    RunSeconds(0.5f);
    Tap("PopupConfirmRuby/BtnContinue");
    RunSeconds(1);
    EXPECT_EQ(std::tuple(DBHelper::GetSeasonEventOfferBuyCount("free"), m_Save->ruby), std::tuple(0, 10));
    Tap("PopupBuyRuby/BtnClose");
    RunSeconds(0.5f);

    // Saved before the purchase, so the restarted game can reach 70 rubies only by a saved payment
    // of 30 from these 100.
    DBHelper::GetGameData()->ruby = 100;
    DBHelper::SaveGameData(DBHelper::GetGameData());
    pack.OnClickBuy();
    RunSeconds(0.5f);
    Tap("PopupConfirmRuby/BtnContinue");
    // Long enough for the payment, but the reveal is never closed: the restart cuts the purchase
    // off there, and the count, the rubies and the gold must already be saved.
    RunSeconds(0.2f);
    Restart();
    EXPECT_EQ(std::tuple(DBHelper::GetSeasonEventOfferBuyCount("free"), DBHelper::GetGameData()->ruby,
                         DBHelper::GetGameData()->gold),
              std::tuple(1, 70, 50));
}

// An offer goes through the shop's ordinary buy: its purchase is logged as the shop's, not as an offer's.
TEST_F(SeasonOfferTest, AMoneyOfferIsLoggedAsTheShopsPurchase) {
    // The box is swapped for the one that pays gold, so the grant can be read off the save.
    AddRows<DBShopItem>(R"({"name_code":"noads","category":"SeasonEventSpecialOffers","box":"free_box",
        "data":{"price_unit":"usd","price":2.99,"max_buy":1}})");
    AnalyticsSpy spy;
    Offers().Show();
    RunFrames(3);
    ASSERT_EQ(Offers().listSpecialOffer.size(), 1u);
    Offers().listSpecialOffer[0]->ClickBuy();
    RunSeconds(1);
    CloseReveal();
    EXPECT_EQ(std::tuple(DBHelper::GetSeasonEventOfferBuyCount("noads"), m_Save->gold), std::tuple(1, 50));
    ASSERT_EQ(spy.Events("S4").size(), 1u);
    EXPECT_EQ(spy.Events("S4")[0].at("offer_id"), "noads");
    EXPECT_TRUE(spy.Events("O2").empty());
}

TEST_F(SeasonOfferTest, RemoveAdsOnSaleStaysHiddenForAnOwnerAcrossRefreshes) {
    // Set before the popup opens, so the row is built for an owner from the start. It stays in the
    // list and is merely inactive, which is why the size is still 1.
    TKAdUtils::SetRemoveAds(1);
    Offers().Show();
    RunFrames(3);
    ASSERT_EQ(Offers().listSpecialOffer.size(), 1u);
    EXPECT_FALSE(Offers().listSpecialOffer[0]->GetNode().IsActiveSelf());
    // Refreshes the open popup and then opens it afresh, since either path could show the row
    // again.
    Offers().UpdateUI();
    Offers().Hide();
    Offers().Show();
    RunFrames(3);
    EXPECT_FALSE(Offers().listSpecialOffer[0]->GetNode().IsActiveSelf());
}

// A fuse row sells the running fuse offer's piece, not its box: it hides for an owner of remove-ads only when what it
// sells is remove-ads, on its first fill as on every refresh.
TEST_F(SeasonOfferTest, AFuseRowHidesForAnOwnerByWhatItSells) {
    // A scope guard: unique_ptr runs its deleter only for a non-null pointer, so it is given the
    // address of the static, and the deleter ignores that and clears the running offer. Without it
    // the offer of the last pass would outlive this test.
    const std::unique_ptr<void, void (*)(void*)> forget(&OfferFuseMgr::offer_fuse,
                                                        [](void*) { OfferFuseMgr::offer_fuse = nullptr; });
    AddRows<DBShopItem>(R"({"name_code":"noads","category":"SeasonEventSpecialOffers","box":"noads_box",
        "cond_type":"Fuse","data":{"price_unit":"usd","price":2.99,"max_buy":1}})");
    TKAdUtils::SetRemoveAds(1);
    // Without a running fuse offer the row sells its box, which is remove-ads, and hides. With one
    // it sells the helm piece and shows, although the box is the same.
    for (const bool fusing : {false, true}) {
        SCOPED_TRACE(fusing);
        OfferFuseMgr::offer_fuse = fusing ? ShareCopy(OfferFuseData{.shopItem = DBHelper::GetShopByNameCode("noads"),
                                                                    .itemNameCode = "IronHelm",
                                                                    .equipmentKey = "helm-1"})
                                          : nullptr;
        SeasonEventSpecialOfferItem& item =
            Prefab<SeasonEventSpecialOfferItem>::Load(SeasonEventSpecialOfferItem::kTemplate).Instantiate({});
        item.SetShopItem(DBHelper::GetShopByNameCode("noads"));
        EXPECT_EQ(item.GetNode().IsActiveSelf(), fusing) << "on the first fill";
        EXPECT_EQ(item.SellsOwnedRemoveAds(), !fusing) << "as the refresh asks";
        item.GetNode().Destroy();
        RunFrames(1);
    }
}

// Each special row shows its name, what it is worth and its price now, by its price unit, with that unit's icon: a
// key price counts the keys of its own kind.
TEST_F(SeasonOfferTest, ASpecialRowShowsItsNameValueAndPriceByUnit) {
    struct Case {
        // Members of the row's data object without its braces, pasted in behind max_buy.
        const char* data;
        const char* price;
        // The multiple as a percentage, so 1.5 reads 150%; a multiple of 1, or none, reads Best
        // Seller.
        const char* badge;
        const char* oldPrice;  // none when empty
        Sprite icon;           // none when empty
    };
    // The dollar case has an old price, twice its 4.99, and no icon. The 1.15 case holds the
    // percentage to rounding: as a float it is about 1.1499999, and cutting off the fraction could
    // give 114%.
    const Case cases[] = {
        {R"("price_unit":"ruby","price":300,"multiple":1.5)", "300", "150%", "", Sprite::Load(kit::icons::kRuby)},
        {R"("price_unit":"gold","price":1200,"multiple":1)", "1200", "Best Seller", "",
         Sprite::Load(kit::icons::kGold)},
        {R"("price_unit":"usd","price":4.99,"multiple":1)", "$4.99", "Best Seller", "$9.98", {}},
        {R"("price_unit":"ad","multiple":2)", "Free", "200%", "", Sprite::Load(kit::icons::kVideo)},
        {R"("price_unit":"ruby","price":300,"multiple":1.15)", "300", "115%", "",  // 1.15 is a hair under in a float
         Sprite::Load(kit::icons::kRuby)},
        {R"("price_unit":"key_gold","key_need":3)", "2/3", "Best Seller", "", GameUtils::LoadKeyIcon("gold")},
        {R"("price_unit":"key_silver","key_need":5)", "4/5", "Best Seller", "", GameUtils::LoadKeyIcon("silver")},
    };
    // A different count for each kind, so a price that read the wrong kind or added them up would
    // show another number: gold gives 2/3, where the sum would give 7/3.
    DBHelper::GetGameData()->data->keys["gold"] = 2;
    DBHelper::GetGameData()->data->keys["silver"] = 4;
    DBHelper::GetGameData()->data->keys["wood"] = 1;
    const Prefab<SeasonEventSpecialOfferItem> prefab =
        Prefab<SeasonEventSpecialOfferItem>::Load(SeasonEventSpecialOfferItem::kTemplate);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.data);
        // Writes the same name_code again for each case, so the item looked up next carries this
        // case's data. The doubled braces are literal ones to fmt.
        AddRows<DBShopItem>(fmt::format(R"({{"name_code":"SE_Special_Gems","category":"SeasonEventSpecialOffers",
            "box":"free_box","data":{{"max_buy":2,{}}}}})",
                                        each.data));
        SeasonEventSpecialOfferItem& item = prefab.Instantiate({});
        item.SetShopItem(DBHelper::GetShopByNameCode("SE_Special_Gems"));
        EXPECT_EQ(item.GetNode().Name(), "SeasonEventSpecialOfferItem_SE_Special_Gems");
        EXPECT_EQ(item.txtName->Text(), "Festival Gem Chest");
        EXPECT_EQ(item.txtPrice->Text(), each.price);
        EXPECT_EQ(item.txtMultiple->Text(), each.badge);
        // An empty string starts with its terminator, so the first character tells whether an old
        // price is expected.
        EXPECT_EQ(item.oldPriceHolder->IsActiveSelf(), *each.oldPrice != 0);
        if (*each.oldPrice) EXPECT_EQ(item.txtOldPrice->Text(), each.oldPrice);
        EXPECT_EQ(item.imgPriceIcon->GetNode().IsActiveSelf(), static_cast<bool>(each.icon));
        if (each.icon) EXPECT_EQ(item.imgPriceIcon->GetSprite().Path(), each.icon.Path());
        EXPECT_THAT(item.txtChance->Text(), testing::HasSubstr("2"));
        item.GetNode().Destroy();
        RunFrames(1);
    }
}

TEST_F(SeasonOfferTest, ASpecialRowsNameFollowsTheLanguage) {
    AddRows<DBShopItem>(R"({"name_code":"SE_Special_Gems","category":"SeasonEventSpecialOffers","box":"free_box",
        "data":{"price_unit":"ruby","price":10,"max_buy":1}})");
    SeasonEventSpecialOfferItem& item =
        Prefab<SeasonEventSpecialOfferItem>::Load(SeasonEventSpecialOfferItem::kTemplate).Instantiate({});
    item.SetShopItem(DBHelper::GetShopByNameCode("SE_Special_Gems"));
    RunFrames(1);
    // The language changes before the message goes out, because the row looks its texts up again
    // when the message reaches it.
    ASSERT_TRUE(Services::Get<Translations>().SetLanguage("pt"));
    MessageBus::Post(GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
    RunFrames(1);
    EXPECT_EQ(item.txtName->Text(), "Baú de Gemas do Festival");
    EXPECT_EQ(item.txtMultiple->Text(), LanguageUtils::GetLocalizeString("best_seller", "", LanguageCategory::Shop));
    Services::Get<Translations>().SetLanguage("en");
}

TEST_F(SeasonOfferTest, HomeOpensTheOffersByThemselvesOnceInEachIntervalAndOnlyWhileTheSeasonShows) {
    EXPECT_FALSE(PopupSeasonEventOffer::TriggerOffer()) << "the season's button is still locked";
    m_Save->data->SetUnlockedFeature(GameFeature::SeasonEvent);
    // True means that the opening is on its way: the popup itself comes within half a second, so
    // the test runs frames before it looks.
    ASSERT_TRUE(PopupSeasonEventOffer::TriggerOffer());
    EXPECT_FALSE(Offers().IsShowing()) << "a moment later";
    RunSeconds(0.5f);
    EXPECT_TRUE(Offers().IsShowing());
    EXPECT_EQ(DBHelper::GetSeasonEventData()->show_first_offer, 1);
    // Closed so that a later IsShowing can only mean a new opening.
    Offers().Hide();

    // The popup opened at about 12:00, so 12:14 falls inside the fifteen minutes and 12:16
    // outside. 16 June then lies past the season's end on the 15th.
    GetClock().Set(DateTime(2025, 6, 3, 12, 14));
    EXPECT_FALSE(PopupSeasonEventOffer::TriggerOffer()) << "within fifteen minutes";
    GetClock().Set(DateTime(2025, 6, 3, 12, 16));
    EXPECT_TRUE(PopupSeasonEventOffer::TriggerOffer());
    RunSeconds(0.5f);
    EXPECT_TRUE(Offers().IsShowing());
    Offers().Hide();

    GetClock().Set(DateTime(2025, 6, 16, 12, 0));
    EXPECT_FALSE(PopupSeasonEventOffer::TriggerOffer()) << "the season is over";
}

// Its delay runs on the real clock, so a game paused at home does not hold the offer back.
TEST_F(SeasonOfferTest, TheOfferOpensByItselfAlsoWhileTheGameIsPaused) {
    m_Save->data->SetUnlockedFeature(GameFeature::SeasonEvent);
    // Game time stands still from here; a delay counted in it would never end.
    Time::SetScale(0);
    ASSERT_TRUE(PopupSeasonEventOffer::TriggerOffer());
    RunSeconds(0.5f);
    // Read while the game is still paused, before the scale goes back.
    const bool shown = Offers().IsShowing();
    Time::SetScale(1);
    EXPECT_TRUE(shown);
}

// The offer's button asks the server's time every time; when it does not come, the offer stays shut and nothing is
// said; once the time is known a press opens it.
TEST_F(SeasonOfferTest, TheOfferButtonWaitsForTheServersTimeAndOpensNothingWithout) {
    m_Save->data->SetUnlockedFeature(GameFeature::SeasonEvent);
    const auto refuse = [](Action<bool, const std::string&> answer) { answer(false, ""); };
    const MyTimeManager::ServerRequest real = MyTimeManager::SetServerRequest(refuse);
    // Asks through the refusing request first, so the button finds no server time to go by.
    MyTimeManager::ReloadServerTime();
    PopupSeasonEventOffer::OnClickSeasonEventOffer();
    RunSeconds(0.5f);
    EXPECT_FALSE(Offers().IsShowing());
    EXPECT_FALSE(IsShown("PopupMessage"));
    EXPECT_FALSE(IsShown("PopupLoading/Spinner"));

    MyTimeManager::SetServerRequest(real);
    MyTimeManager::TrustDeviceClock();
    PopupSeasonEventOffer::OnClickSeasonEventOffer();
    ASSERT_TRUE(RunUntil([] { return Offers().IsShowing(); }));
    EXPECT_FALSE(IsShown("PopupLoading/Spinner"));
}

}  // namespace
