#include "analytics/ads/tk_ad_utils.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/enums/game_feature.h"
#include "data/offers/offer_timers.h"
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_shop.h"
#include "data/shop/shop_item.h"
#include "events/season/popups/popup_season_event_offer.h"
#include "events/season/season_event_utils.h"
#include "events/shared/event_offer_item.h"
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
    pack.OnClickBuy();
    WatchAd();
    CloseReveal();
    EXPECT_EQ(DBHelper::GetSeasonEventOfferBuyCount("free"), 2);
    EXPECT_FALSE(pack.GetNode().IsActiveSelf()) << "sold out this season";
}

TEST_F(SeasonOfferTest, RemoveAdsOnSaleStaysHiddenForAnOwnerAcrossRefreshes) {
    TKAdUtils::SetRemoveAds(1);
    Offers().Show();
    RunFrames(3);
    ASSERT_EQ(Offers().listSpecialOffer.size(), 1u);
    EXPECT_FALSE(Offers().listSpecialOffer[0]->GetNode().IsActiveSelf());
    Offers().UpdateUI();
    Offers().Hide();
    Offers().Show();
    RunFrames(3);
    EXPECT_FALSE(Offers().listSpecialOffer[0]->GetNode().IsActiveSelf());
}

TEST_F(SeasonOfferTest, HomeOpensTheOffersByThemselvesOnceInEachIntervalAndOnlyWhileTheSeasonShows) {
    EXPECT_FALSE(PopupSeasonEventOffer::TriggerOffer()) << "the season's button is still locked";
    m_Save->data->SetUnlockedFeature(GameFeature::SeasonEvent);
    ASSERT_TRUE(PopupSeasonEventOffer::TriggerOffer());
    EXPECT_FALSE(Offers().IsShowing()) << "a moment later";
    RunSeconds(0.5f);
    EXPECT_TRUE(Offers().IsShowing());
    EXPECT_EQ(DBHelper::GetSeasonEventData()->show_first_offer, 1);
    Offers().Hide();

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

}  // namespace
