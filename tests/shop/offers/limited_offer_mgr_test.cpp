/*
 * Tests the limited offers that a recorded win brings up: which ones the manager lists, when it
 * pops one up by itself, how the list popup closes, and what price a card shows. The fixture opens
 * the feature and records the win, and each test adds its own rows. Manager and popup are
 * singletons, and the outcome depends on the clock, the buy counts and the stored popup times, so
 * the steps of a test must run in order.
 */
#include "shop/limited_offer/limited_offer_mgr.h"

#include "engine/ui/ui_label.h"
#include "shop/limited_offer/limited_offer_item.h"

#include "data/enums/game_feature.h"
#include "data/offers/offer_timers.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "shop/limited_offer/popup_limited_offer.h"
#include "shop/offers/limited_offer_utils.h"
#include "support/rules_test.h"
#include "support/ui_test.h"

namespace {

// Limited offers that a recorded win brings up, with the feature open.
class LimitedOfferMgrTest : public WithUi<RulesTest> {
protected:
    // Level 3 is enough for the feature; one test drops to 2 to lock it again. The win must be on
    // record, because without a trigger the list stays empty.
    LimitedOfferMgrTest() {
        Game()->level = 3;
        Progress().SetUnlockedFeature(GameFeature::Shop);
        LimitedOfferUtils::RecordTrigger(*Game(), LimitedOfferUtils::TriggerType::Win, 2);
    }
    // A row that the win shows, with its window, its popup order and its own gap.
    void Offer(std::string_view name, std::string_view duration, int mmp = 0, std::string_view ao = "") {
        AddRows<DBShopItem>(fmt::format(
            R"({{"name_code": "{}", "category": "LimitedOffer", "cond_type": "LevelAccount", "data": {{"price_unit":
                "usd", "price": 1.99, "max_buy": 1, "duration": "{}", "mmp": {}, "ao": "{}", "trigger": "Win"}}}})",
            name, duration, mmp, ao));
    }
    static std::vector<std::string> Listed() {
        LimitedOfferMgr& offers = LimitedOfferMgr::getInstance();
        // The list is reloaded before it is read, so a change to buy counts, clock or triggers
        // shows in the next call.
        offers.LoadLimitedOfferList();
        std::vector<std::string> names;
        names.reserve(offers.m_ListLimitedOffers.size());
        for (const Shared<DBShopItem>& row : offers.m_ListLimitedOffers) names.push_back(row->name_code);
        return names;
    }
    // The popup's own first second is over, and it is closed again. The clocks move on with it.
    void Close() {
        // Hide is refused during the first second, so the wait has to come first.
        RunSeconds(1.1f);
        PopupLimitedOffer::getInstance().Hide();
    }
    static std::string Shown() {
        PopupLimitedOffer& popup = PopupLimitedOffer::getInstance();
        return popup.IsShowing() && popup.m_CurShopItem ? popup.m_CurShopItem->name_code : "";
    }
    void Pass(TimeSpan later) {
        GetClock().Advance(later);
        LimitedOfferMgr::getInstance().TriggerOffer();
    }
};

TEST_F(LimitedOfferMgrTest, TheListKeepsTheThreeThatRunOutSoonestAndAnOfferWithoutAWindowLast) {
    Offer("Always", "");
    Offer("ThreeHours", "3h");
    Offer("OneHour", "1h");
    Offer("TwoHours", "2h");
    // Four rows compete for three places. Always was added first but has no window, so it sorts
    // last and is cut until a purchase frees a place.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"OneHour", "TwoHours", "ThreeHours"}));
    DBHelper::SetShopBuy("OneHour", 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"TwoHours", "ThreeHours", "Always"}));
    // Two and a half hours on, TwoHours is over and ThreeHours has thirty minutes left.
    GetClock().Advance(TimeSpan::FromMinutes(150));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"ThreeHours", "Always"})) << "a lapsed window leaves the list";

    // Without the trigger nothing is listed, and the button's list removes itself.
    LimitedOfferUtils::RemoveAllTriggers();
    EXPECT_TRUE(Listed().empty());
    PopupLimitedOffer::getInstance().Show();
    EXPECT_FALSE(PopupLimitedOffer::getInstance().IsShowing());
}

TEST_F(LimitedOfferMgrTest, PopupsAreSpacedByTheIntervalAndEachOfferByItsOwnGap) {
    Offer("Once", "10d", 1);
    Offer("TwoHourly", "10d", 2, "2h");
    LimitedOfferMgr& offers = LimitedOfferMgr::getInstance();
    ASSERT_TRUE(offers.TriggerOffer());
    EXPECT_EQ(Shown(), "Once") << "the lowest mmp first";
    Close();

    // Minutes count from the pass before and are not totals. After TwoHourly opens, 60 and 59 make
    // 1 h 59 min, and one more reaches its two hours. Close adds about a second after each popup,
    // so these passes fall just past a limit, not exactly on it.
    const struct {
        int minutes;
        std::string shown;
    } passes[] = {
        {4, ""},           // within the interval
        {1, "TwoHourly"},  // five minutes on: "Once" has popped up once already
        {60, ""},          // "TwoHourly" waits two hours, "Once" for ever
        {59, ""},         {1, "TwoHourly"},
    };
    for (const auto& pass : passes) {
        Pass(TimeSpan::FromMinutes(pass.minutes));
        EXPECT_EQ(Shown(), pass.shown) << pass.minutes << " minutes on";
        if (!pass.shown.empty()) Close();
    }
    EXPECT_TRUE(DBHelper::GetOfferPopupTime("LimitedOffer").has_value());

    // A locked feature pops nothing up and spends no stamp.
    Game()->level = 2;
    // A day later the gap of TwoHourly is long over and its ten-day window is still open, so the
    // level alone accounts for the refusal.
    GetClock().Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(offers.TriggerOffer());
}

TEST_F(LimitedOfferMgrTest, ThePurchaseOfAListedOfferClosesTheListAtOnceAndAnotherUpdateAfterItsSecond) {
    Offer("First", "1h");
    Offer("Second", "2h");
    PopupLimitedOffer& popup = PopupLimitedOffer::getInstance();
    popup.Show();
    ASSERT_TRUE(popup.IsShowing());
    ASSERT_EQ(popup.m_ListItems.size(), 2u);
    EXPECT_TRUE(IsShown("LimitedOfferItem_First"));
    // Only the message goes out and no buy count is set, so the popup still has offers to list
    // when it is shown again below.
    MessageBus::Post("OnShopUpdateItem", {}, {{"name_code", std::string("Second")}});
    EXPECT_FALSE(popup.IsShowing()) << "its own row, within its first second";

    popup.Show();
    MessageBus::Post("OnShopUpdateItem", {}, {{"name_code", std::string("Chest1")}});
    EXPECT_TRUE(popup.IsShowing()) << "another row's update waits out the guard as a tap would";
    RunSeconds(1.1f);
    MessageBus::Post("OnShopUpdateItem", {}, {{"name_code", std::string("Chest1")}});
    EXPECT_FALSE(popup.IsShowing());
}

TEST_F(LimitedOfferMgrTest, ACardPricesInItsUnitAndCountsTheKeysThatTheSaleTakes) {
    // The counts differ so that a wrong kind would show: key_silver must read 7/3, the silver keys
    // held over key_need, and not 10/3 for all keys together.
    Progress().keys["silver"] = 7;
    Progress().keys["wood"] = 2;
    Progress().keys["gold"] = 1;
    // Each row carries both price 250 and key_need 3, and the unit decides which one the card
    // uses: gold is a currency and reads 250, while key_gold counts keys and reads 1/3.
    const struct {
        const char* unit;
        const char* price;
        bool oldPrice;
    } cases[] = {{"key_silver", "7/3", false},
                 {"key_gold", "1/3", false},
                 {"ruby", "250", false},
                 {"gold", "250", false},
                 {"usd", "$250.00", true}};
    for (const auto& test : cases) {
        AddRows<DBShopItem>(fmt::format(R"({{"name_code": "Keys_{0}", "category": "LimitedOffer", "data": {{
                "price_unit": "{0}", "price": 250, "key_need": 3}}}})",
                                        test.unit));
        LimitedOfferItem& card = Prefab<LimitedOfferItem>::Load(LimitedOfferItem::kTemplate).Instantiate();
        card.SetShopItem(DBHelper::GetShopItemByNameCode(fmt::format("Keys_{}", test.unit)));
        EXPECT_EQ(card.txtPrice->Text(), test.price) << test.unit;
        EXPECT_EQ(card.txtOldPrice->GetNode().IsActive(), test.oldPrice) << test.unit;
        // The row's name becomes part of the node's name, which lets a test look up a single card,
        // as with LimitedOfferItem_First.
        EXPECT_EQ(card.GetNode().Name(), fmt::format("LimitedOfferItem_Keys_{}", test.unit));
    }
}

}  // namespace
