/*
 * Runs the home screen's offer strip against seeded shop rows: which rows it lists and in what
 * order, when one pops up by itself, and what the popup shows. UpdateOfferList builds the list,
 * TriggerOffer opens a popup from it, and an OnShopUpdateItem message closes that popup. The popup
 * is a singleton, and buy counts and popup times carry over, so each step of a test builds on the
 * ones before.
 */
#include "home/offers/home_offer_strip.h"

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/offers/offer_timers.h"
#include "data/offers/offer_trial.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/time/wall_clock.h"
#include "home/offers/offer_item.h"
#include "rules/shop/offer_fuse.h"
#include "shop/offers/popup_offer.h"
#include "support/rules_test.h"
#include "support/ui_test.h"

namespace {

class HomeOfferTest : public WithUi<RulesTest> {
protected:
    // The strip member is initialised before this body runs, so its fields can be set here. The
    // grid is the strip's own node, which lets a test count the cards as that node's children.
    HomeOfferTest() {
        Game()->level = 5;
        strip.prefab_OfferItem = Prefab<OfferItem>::Load(OfferItem::kTemplate);
        strip.gridItemList = strip.GetNode();
    }
    // max_buy is 1, so a buy count of 1 takes the row off the list. An empty ao means one
    // automatic popup and no repeat.
    void Offer(std::string_view name, int mmp, std::string_view ao = "", std::string_view condType = "") {
        AddRows<DBShopItem>(fmt::format(
            R"({{"name_code": "{}", "category": "HomeOffers", "cond_type": "{}", "data": {{"price_unit": "usd",
                "price": 2.99, "max_buy": 1, "mmp": {}, "ao": "{}"}}}})",
            name, condType, mmp, ao));
    }
    std::vector<std::string> Strip() const {
        std::vector<std::string> names;
        names.reserve(strip.homeMenuOfferItems.size());
        for (const Shared<DBShopItem>& row : strip.homeMenuOfferItems) names.push_back(row->name_code);
        return names;
    }
    static std::string Shown() {
        PopupOffer& popup = PopupOffer::getInstance();
        return popup.IsShowing() && popup._shopItem ? popup._shopItem->name_code : "";
    }
    // A purchase closes the popup at once, whatever its first second says.
    static void Bought(const std::string& nameCode) {
        MessageBus::Post("OnShopUpdateItem", {}, {{"name_code", nameCode}});
    }
    // The next automatic pass, `later` on.
    std::string Pass(TimeSpan later) {
        GetClock().Advance(later);
        const std::string shown = strip.TriggerOffer() ? Shown() : "";
        // Only the message is sent and no buy count is set, so the row can still pop up in a later
        // pass.
        if (!shown.empty()) Bought(shown);
        return shown;
    }

    OfferMgr::HomeStrip& strip = Node::Create("OfferMgr").Add<OfferMgr::HomeStrip>();
};

TEST_F(HomeOfferTest, TheStripShowsTheFourOfLowestOrderAndASuggestionNeverPopsUp) {
    // The rows go in out of order, so the result cannot be the order of insertion. With Shop at 0
    // the five sort as Shop, A, B, D, E, and E falls off the end.
    for (const auto& [name, mmp] : {std::pair{"E", 5}, {"A", 1}, {"D", 4}, {"B", 2}}) Offer(name, mmp);
    Offer("Shop", 0, "", "Suggest");
    strip.UpdateOfferList();
    EXPECT_EQ(Strip(), (std::vector<std::string>{"Shop", "A", "B", "D"}));
    EXPECT_EQ(strip.GetNode().ChildCount(), 4);

    // A tap on a suggestion leads to the shop, not to a popup; any other row opens its popup.
    strip.ClickOffer(strip.homeMenuOfferItems[0]);
    EXPECT_EQ(Shown(), "");
    strip.ClickOffer(strip.homeMenuOfferItems[2]);
    EXPECT_EQ(Shown(), "B");
    // The count is set before the message, because no UpdateOfferList follows: by the time Bought
    // returns, the strip has dropped B and E has moved up.
    DBHelper::SetShopBuy("B", 1);
    Bought("B");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Strip(), (std::vector<std::string>{"Shop", "A", "D", "E"})) << "a bought-out row leaves";
}

TEST_F(HomeOfferTest, PopupsAreSpacedByFiveMinutesAndEachRowByItsOwnGap) {
    Offer("Shop", 0, "", "Suggest");
    Offer("Once", 1);
    Offer("Hourly", 2, "1h");
    strip.UpdateOfferList();
    // Both limits are strict. Hourly opens 5 minutes and 1 second after Once, then stays back at
    // exactly 60 minutes after its own popup and opens one second later.
    EXPECT_EQ(Pass({}), "Once");
    EXPECT_EQ(Pass(TimeSpan::FromMinutes(5)), "") << "at most five minutes holds it back";
    EXPECT_EQ(Pass(TimeSpan::FromSeconds(1)), "Hourly") << "an empty gap pops up once only";
    EXPECT_EQ(Pass(TimeSpan::FromMinutes(60)), "");
    EXPECT_EQ(Pass(TimeSpan::FromSeconds(1)), "Hourly");
    EXPECT_TRUE(DBHelper::GetOfferPopupTime("All").has_value());

    // With only suggestions there is nothing to pop up, however long ago the last popup was.
    DBHelper::SetShopBuy("Once", 1);
    DBHelper::SetShopBuy("Hourly", 1);
    strip.UpdateOfferList();
    EXPECT_EQ(Pass(TimeSpan::FromDays(1)), "");
}

TEST_F(HomeOfferTest, ATrialIsOfferedAtHomeAndItsEndIsToldInTheRun) {
    Offer("HeroPack", 1);
    // The trial is tied to its pack by shop_name_code, so the popup of HeroPack can offer it.
    AddRows<DBOfferTrial>(R"({"id": 1, "name_code": "TrialBard", "shop_name_code": "HeroPack",
                              "hero": {"hero_name_code": "Bard"}})");
    PopupOffer& popup = PopupOffer::getInstance();
    const Shared<DBShopItem> row = DBHelper::GetShopItemByNameCode("HeroPack");
    popup.Show(row, false);
    EXPECT_TRUE(popup.m_TrialButton->IsActive());
    EXPECT_FALSE(popup.m_EndOfTrialText->IsActive());
    EXPECT_EQ(popup.txtPrice->Text(), "$2.99");
    // The popup is still in its first second, when Hide would be refused, so the purchase message
    // closes it before the next showing.
    Bought("HeroPack");

    int taken = 0;
    popup.Show(row, true, [&taken] { ++taken; });
    EXPECT_FALSE(popup.m_TrialButton->IsActive()) << "no trial within the trial";
    EXPECT_TRUE(popup.m_EndOfTrialText->IsActive());
    popup.Hide();
    EXPECT_TRUE(popup.IsShowing()) << "within its first second";
}

TEST_F(HomeOfferTest, AFuseRowStandsOnTheStripWhileAPairIsOwned) {
    // The rows work together: the shop row names the box, the box describes a weapon of rarity 2,
    // and the bows added below match that type and rarity.
    AddRows<DBEquipment>(R"({"name_code": "Bow", "type": "weapon"})");
    AddRows<DBGachaBox>(R"({"boxId": "FuseBow", "item": "Weapon", "rarity": 2, "min": 1, "max": 1})");
    AddRows<DBShopItem>(R"({"name_code": "FuseBow", "category": "HomeOffers", "box": "FuseBow", "cond_type": "Fuse",
                            "data": {"price_unit": "usd", "price": 1.99, "mmp": 1, "duration": "1d"}})");
    const auto own = [](int copy) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = fmt::format("bow-{}", copy),
                                                             .playerUid = kPlayerId,
                                                             .level = 1,
                                                             .rarity = 2,
                                                             .e_name_code = "Bow"}));
    };
    own(1);
    strip.UpdateOfferList();
    EXPECT_EQ(Strip(), std::vector<std::string>{}) << "one bow is no pair";
    own(2);
    strip.UpdateOfferList();
    EXPECT_EQ(Strip(), std::vector<std::string>{"FuseBow"});
    // The static offer_fuse follows the list: it is set while the row stands there and empty again
    // once a third bow removes it.
    ASSERT_TRUE(OfferFuseMgr::offer_fuse);
    EXPECT_EQ(OfferFuseMgr::offer_fuse->itemNameCode, "Bow");
    own(3);
    strip.UpdateOfferList();
    EXPECT_EQ(Strip(), std::vector<std::string>{}) << "three bows merge without it";
    EXPECT_FALSE(OfferFuseMgr::offer_fuse);
}

}  // namespace
