/*
 * Checks the season manager's answers against a clock, rows and save counters that the tests set
 * themselves. The first test moves the clock through the season's dates and reads the state and
 * the button. The second raises the purchase and battle counters until the offers and the chances
 * run out.
 */
#include "data/season_event/season_event_manager.h"
#include "data/enums/game_feature.h"
#include "data/save/progress.h"
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_shop.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "support/data_test.h"

namespace {

using Stats = SeasonEventManager::SeasonEventStats;

class SeasonEventManagerTest : public DataTest {
protected:
    SeasonEventManagerTest() {
        // Noon on 1 June falls after the show date and before the start on 3 June, so the season
        // is announced but not yet open.
        GetClock().Set(DateTime(2025, 6, 1, 12, 0));
        CreatePlayer();
        AddRows<DBSeasonEventConfig>(R"({"event_code":"sun","show_date":"2025-06-01 00:00:00",
            "start_date":"2025-06-03 00:00:00","end_date":"2025-06-15 00:00:00",
            "data":{"mini_games":"Battle","list_special_offers":"sun_special"}})");
        // other_special shares its category with sun_special but is not in the season's
        // list_special_offers, so it must stay out of the manager's list.
        AddRows<DBShopItem>(R"([{"name_code":"sun_pack","category":"SeasonEventOffers","data":{"max_buy":2}},
            {"name_code":"sun_special","category":"SeasonEventSpecialOffers","data":{"max_buy":1}},
            {"name_code":"other_special","category":"SeasonEventSpecialOffers","data":{"max_buy":1}}])");
    }
};

TEST_F(SeasonEventManagerTest, TheButtonShowsBeforeTheSeasonAndTheStateFollowsTheClock) {
    EXPECT_FALSE(SeasonEventManager::CanShowSeasonEventButton()) << "locked";
    DBHelper::Progress().SetUnlockedFeature(GameFeature::SeasonEvent);
    EXPECT_TRUE(SeasonEventManager::CanShowSeasonEventButton());
    EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), Stats::ComingSoon);
    // Midnight of 15 June equals end_date to the second; one second later the season is over.
    GetClock().Set(DateTime(2025, 6, 15));
    EXPECT_EQ(SeasonEventManager::CheckSeasonEvent(), Stats::Available) << "the end belongs to the season";
    GetClock().Set(DateTime(2025, 6, 15).AddSeconds(1));
    EXPECT_EQ(SeasonEventManager::CheckSeasonEventWithoutInternet(), Stats::End);
    EXPECT_FALSE(SeasonEventManager::CanShowSeasonEventButton());
}

TEST_F(SeasonEventManagerTest, OffersLeaveTheListOnceBoughtUpAndBattlesCountOnlyWithAPrice) {
    SeasonEventManager& manager = SeasonEventManager::getInstance();
    ASSERT_EQ(manager.m_ListLimitedOffers.size(), 1u);
    ASSERT_EQ(manager.m_ListSpecialOffers.size(), 1u) << "only the offers that the season names";
    // Two purchases reach the max_buy of 2. This counter empties the manager's list, while
    // CheckSeasonOfferAvailable goes by the one that SetShopBuy sets.
    DBHelper::SetSeasonEventOfferBuyCount("sun_pack", 2);
    EXPECT_TRUE(SeasonEventManager::getInstance().m_ListLimitedOffers.empty());
    EXPECT_TRUE(SeasonEventManager::CheckSeasonOfferAvailable()) << "the shop's own counter is still 0";
    DBHelper::SetShopBuy("sun_pack", 2);
    // sun_special is still unbought here, so an open special offer does not make this answer true.
    EXPECT_FALSE(SeasonEventManager::CheckSeasonOfferAvailable());

    // Nine battles leave the chances at 5 while a battle has no price; once it has one, the same
    // nine bring them to 0.
    DBHelper::GetSeasonEventData()->today_play_battle = 9;
    EXPECT_EQ(SeasonEventManager::GetBattleChanceRemain(), 5);
    SetConfig("season_event_battle_price", "20");
    EXPECT_EQ(SeasonEventManager::GetBattleChanceRemain(), 0);
    EXPECT_FALSE(SeasonEventManager::ShouldShowNotiBattle());
    DBHelper::GetSeasonEventData()->today_play_battle = 3;
    DBStamina& stamina = *DBHelper::GetGameData()->stamina;
    // Assigns the whole record, so the fields not named here go back to their defaults.
    stamina = {.type = DBStamina::kCounted, .value = 9};
    EXPECT_FALSE(SeasonEventManager::ShouldShowNotiBattle()) << "a battle costs 10 stamina";
    stamina.value = 10;
    EXPECT_TRUE(SeasonEventManager::ShouldShowNotiBattle());
}

}  // namespace
