/*
 * Drives the stamina popups with real taps and reads the outcome from the save, the button labels
 * and a count of how often the close callback ran. The fixture leaves a player with empty stamina,
 * and a test then puts the save into the state it needs before it opens the popup. Time has to run
 * after a popup opens and after a tap, since the popup does its work over the following frames.
 */
#include <gtest/gtest.h>

#include "data/account/db_stamina_config.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/time/my_time_manager.h"
#include "home/header/ui_header.h"
#include "home/topup/popup_buy_unlimited_stamina.h"
#include "home/topup/popup_stamina.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

// A new player's save at home with no stamina, and three packs: an advert pack of 5, a ruby pack of 15 for 60 rubies
// and a money pack that makes stamina unlimited.
class StaminaTopUpTest : public WithUi<DataTest> {
protected:
    // The stamina is emptied after CreatePlayer(), because Save() dereferences the player's save.
    // Setting start_time to now goes with the zero, so the exact amounts checked later start from
    // 0.
    StaminaTopUpTest() {
        AddRows<DBStaminaConfig>(R"([
            {"staminaId": 1, "type": 1, "value": 5, "price_unit": "ad"},
            {"staminaId": 2, "type": 1, "value": 15, "price_unit": "ruby", "price": 60},
            {"staminaId": 3, "type": 2, "value": 30, "price_unit": "usd", "count": 1, "iap_id": "unlimited_stamina"}
        ])");
        CreatePlayer();
        UIHeader::getInstance().Show();
        Save().stamina->value = 0;
        Save().stamina->start_time = MyTimeManager::Now();
    }

    // Returns the live save by reference, so a test's write is seen by the popups. It does not
    // check the pointer, so a player must have been created.
    static DBGameData& Save() { return *DBHelper::GetGameData(); }
    static bool Enabled(std::string_view name) { return Shown(name).Get<UiButton>()->IsInteractable(); }
};

// The callback must run although nobody taps a close button: a caller that waits for the popup to
// close would otherwise never go on.
TEST_F(StaminaTopUpTest, UnlimitedStaminaShowsNothingAndClosesAtOnce) {
    Save().stamina->type = DBStamina::kUnlimited;
    int closed = 0;
    PopupStamina::Show("ui_header", [&] { ++closed; });
    RunSeconds(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsShown("PopupStamina/ItemStamina"));
}

// The pack costs 60, so 59 is one ruby short. The popup stays open under the ruby shop, which is
// why closed is still 0, and the refused purchase must not count towards the packs bought.
TEST_F(StaminaTopUpTest, ARubyPackWithRubiesShortChangesNothingAndOpensTheRubyTopUp) {
    Save().ruby = 59;
    int closed = 0;
    PopupStamina::Show("ui_header", [&] { ++closed; });
    RunSeconds(0.5f);
    Tap("PopupStamina/BtnRuby");
    RunSeconds(0.5f);
    EXPECT_EQ(Save().stamina->value, 0);
    EXPECT_EQ(Save().ruby, 59);
    EXPECT_EQ(Save().data->count_buy_stamina_item, 0);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(IsShown("PopupBuyRuby"));
}

// Stamina goes from 0 to 15 and rubies from 100 to 100 - 60 = 40. Unlike the refused purchase,
// this one closes the popup and runs the callback once.
TEST_F(StaminaTopUpTest, ARubyPackAddsItsStaminaAndCountsOnceTowardsTheDaysQuest) {
    Save().ruby = 100;
    int closed = 0;
    PopupStamina::Show("ui_header", [&] { ++closed; });
    RunSeconds(0.5f);
    Tap("PopupStamina/BtnRuby");
    RunSeconds(0.5f);
    EXPECT_EQ(std::tuple(Save().stamina->value, Save().ruby, closed), std::tuple(15, 40, 1));
    EXPECT_EQ(Save().data->GetDailyQuestPoint("GetStamina"), 1);
    EXPECT_FALSE(IsShown("PopupStamina/ItemStamina"));
}

// The money pack goes through the store once: one purchase counted, and "stamina_buy" logged once.
TEST_F(StaminaTopUpTest, AMoneyPackIsBoughtCountedAndLoggedOnce) {
    // Created before the popup opens, so that it is in place when the purchase logs its event.
    AnalyticsSpy spy;
    PopupStamina::Show("ui_header", {});
    RunSeconds(0.5f);
    Tap("PopupStamina/BtnUsd");
    RunSeconds(0.5f);
    EXPECT_EQ(Save().stamina->type, DBStamina::kUnlimited);
    EXPECT_EQ(Save().data->purchase_count, 1);
    EXPECT_EQ(spy.Events("stamina_buy").size(), 1u);
}

// The wait is five minutes from the stored time: two have passed, so 3m0s is left. The clock then
// jumps by 179 seconds, the 2m59s still on the label, and another 1.1 seconds let the label, which
// counts in seconds, be written again.
TEST_F(StaminaTopUpTest, AnAdvertTakenTwoMinutesAgoWaitsOutTheRestThenIsFree) {
    GamePlayerPrefs::SetLastTimeNow("pref_last_time_stamina_ads");
    GetClock().Advance(TimeSpan::FromMinutes(2));
    PopupStamina::Show("", {});
    RunFrames();
    EXPECT_EQ(TextOf("PopupStamina/BtnAd/Label"), "3m0s");
    EXPECT_FALSE(Enabled("PopupStamina/BtnAd"));
    RunSeconds(1.1f);
    EXPECT_EQ(TextOf("PopupStamina/BtnAd/Label"), "2m59s");
    GetClock().Advance(TimeSpan::FromSeconds(179));
    RunSeconds(1.1f);
    EXPECT_EQ(TextOf("PopupStamina/BtnAd/Label"), "Free");
    EXPECT_TRUE(Enabled("PopupStamina/BtnAd"));
}

// With a count of 2 the result is true although the offer is not showing, so the result does not
// tell whether the popup opened. At 3 the offer opens and the count returns to 0. Once stamina is
// unlimited, the result is false.
TEST_F(StaminaTopUpTest, TheThirdPackOpensTheUnlimitedOfferAndStartsTheCountAgain) {
    Save().data->count_buy_stamina_item = 2;
    EXPECT_TRUE(PopupBuyUnlimitedStamina::CheckShouldShow("ruby"));
    EXPECT_FALSE(PopupBuyUnlimitedStamina::getInstance().IsShowing());
    Save().data->count_buy_stamina_item = 3;
    EXPECT_TRUE(PopupBuyUnlimitedStamina::CheckShouldShow("ruby"));
    RunSeconds(0.5f);
    EXPECT_TRUE(PopupBuyUnlimitedStamina::getInstance().IsShowing());
    EXPECT_EQ(Save().data->count_buy_stamina_item, 0);
    EXPECT_EQ(PopupBuyUnlimitedStamina::getInstance().txtTitle->Text(), "Unlimited Stamina");
    Save().stamina->type = DBStamina::kUnlimited;
    EXPECT_FALSE(PopupBuyUnlimitedStamina::CheckShouldShow("ruby"));
}

}  // namespace
