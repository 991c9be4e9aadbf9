/*
 * Checks what starting, continuing or buying costs during a run: stamina for missions and events,
 * gold or rubies for the rest. The tests write balances straight into the save behind Game(), call
 * a rule, then compare its error code and missing amount with the save. Steps within a test build
 * on one another, because the balance one call leaves is what the next one starts from.
 */
#include "rules/run_flow/run_flow.h"

#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/worlds/db_event.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "data/shop/merchant_data.h"
#include "engine/reflect/json.h"
#include "rules/event_mode/event_utils.h"
#include "rules/run_flow/change_name.h"
#include "support/rules_test.h"

namespace {

using namespace OfflineLogic;

class RunFlowTest : public RulesTest {
protected:
    // The whole save as JSON, so a before and after comparison catches any written field that
    // changed, not just the balance.
    static std::string State() { return ToJson(*Game()); }
    static void SetStamina(int value, int type = DBStamina::kCounted) {
        Game()->stamina->type = type;
        Game()->stamina->value = value;
    }

    // Open from 2020 for a hundred years.
    const DBEvent m_Event{.name_code = "raid",
                          .start_date = DateTime(2020, 1, 1),
                          .duration = 36500,
                          .stamina = 8,
                          .daily_cap = 2,
                          .recharge_price = 50,
                          .max_recharge = 1};
};

TEST_F(RunFlowTest, AMissionTakesItsStaminaDownToNothing) {
    SetStamina(5);
    // Checking spends nothing: the StartMission(5) below still finds all 5.
    EXPECT_EQ(CheckStaminaStory(5).success, 1);
    EXPECT_EQ(CheckStaminaStory(6).error_code, 1803);
    const std::string before = State();
    EXPECT_EQ(StartMission(6).error_code, 1803);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(StartMission(5).success, 1);
    EXPECT_EQ(Game()->stamina->value, 0);

    SetStamina(0, DBStamina::kUnlimited);
    // Read back after the switch, so the check asks that a start leaves the value alone, whatever
    // it is.
    const int shown = Game()->stamina->value;
    EXPECT_EQ(StartMission(500).success, 1);
    EXPECT_EQ(Game()->stamina->value, shown);
}

TEST_F(RunFlowTest, AnEventCountsAttemptsAndSellsRecharges) {
    SetStamina(20);
    EXPECT_EQ(StartEvent(m_Event).success, 1);
    EXPECT_EQ(StartEvent(m_Event).success, 1);
    EXPECT_EQ(std::tuple(EventUtils::GetAttemp(m_Event), Game()->stamina->value), std::tuple(2, 4));
    // Two starts took 2 x 8 from 20 and left 4, too little for a third as well. The answer is
    // still 1600, so the daily cap is tested before the stamina.
    EXPECT_EQ(StartEvent(m_Event).error_code, 1600);

    Game()->ruby = 49;
    const auto short_ = RechargeEvent(m_Event);
    EXPECT_EQ(std::tuple(short_.error_code, short_.ruby_need), std::tuple(1604, 1));
    Game()->ruby = 50;
    EXPECT_EQ(RechargeEvent(m_Event).success, 1);
    EXPECT_EQ(std::tuple(EventUtils::GetAttemp(m_Event), EventUtils::GetRecharge(m_Event), Game()->ruby),
              std::tuple(0, 1, 0));
    // The recharge put the attempts back to 0 but gave no stamina, so the 4 left now fall short of
    // 8.
    EXPECT_EQ(StartEvent(m_Event).error_code, 1601);
    // The limit is checked before the rubies.
    EXPECT_EQ(RechargeEvent(m_Event).error_code, 1602);

    SetStamina(0, DBStamina::kUnlimited);
    EXPECT_EQ(StartEvent(m_Event).success, 1);
    EXPECT_EQ(EventUtils::GetAttemp(m_Event), 1);
}

TEST_F(RunFlowTest, TheMerchantTakesItsPriceBeforeItGives) {
    Game()->gold = 90;
    const MerchantData bow{.item_type = "Equipment", .item_id = "Bow", .price_unit = "gold", .price = 100, .rarity = 2};
    const auto refused = BuyMerchant(bow);
    EXPECT_EQ(std::tuple(refused.error_code, refused.gold_need), std::tuple(508, 10));
    Game()->gold = 100;
    const auto bought = BuyMerchant(bow);
    ASSERT_EQ(bought.data->equipments.size(), 1u);
    EXPECT_EQ(std::tuple(bought.data->equipments[0]->e_name_code, bought.data->equipments[0]->level),
              std::tuple("Bow", 1));
    EXPECT_EQ(DBHelper::GetList<DBPlayerEquipmentItem>().size(), 1u);
    EXPECT_EQ(Game()->gold, 0);

    Game()->ruby = 5;
    EXPECT_EQ(BuyMerchant({.item_type = "Perk", .price_unit = "ruby", .price = 6}).error_code, 509);
    // A perk is paid for but comes back without data, so a caller has to look at success and not
    // at data.
    const auto perk = BuyMerchant({.item_type = "Perk", .price_unit = "ruby", .price = 5});
    EXPECT_EQ(std::tuple(perk.success, bool(perk.data), Game()->ruby), std::tuple(1, false, 0));
    // Gold and ruby are both 0 by now, so a price in "token" is charged to neither.
    const auto rainbow = BuyMerchant({.item_type = "ComponentRainbow", .price_unit = "token", .price = 5, .count = 2});
    EXPECT_EQ(Progress().material.GetOr("ComponentRainbow"), 2);
    EXPECT_EQ(rainbow.success, 1);
}

TEST_F(RunFlowTest, RubyPricesOfARun) {
    Game()->ruby = 30;
    EXPECT_EQ(CheckRubyReroll(31).ruby_need, 1);
    EXPECT_EQ(DoRerollRuby(2, 31).error_code, 26);
    // The price is a total and is not multiplied by the first argument: 10 for the reroll, 10 for
    // the claim and 10 for the revive use up the 30 exactly.
    EXPECT_EQ(DoRerollRuby(2, 10).success, 1);
    EXPECT_EQ(DoClaimAllPerksRuby(3, 10).success, 1);
    EXPECT_EQ(UsingReviveRuby(11, 1).error_code, 1900);
    const auto revived = UsingReviveRuby(10, 1);
    EXPECT_EQ(std::tuple(revived.success, revived.data->game_data->ruby), std::tuple(1, 0));

    Game()->revive = 1;
    EXPECT_EQ(UsingRevive("run").data->game_data->revive, 0);
    // With no revive left the call still succeeds, and the count stays at 0 instead of going
    // negative.
    EXPECT_EQ(UsingRevive("run").success, 1);
    EXPECT_EQ(Game()->revive, 0);
}

TEST_F(RunFlowTest, APaidNameIsRefusedForAShortBalanceBeforeTheBackendIsAsked) {
    SetConfig("name_change_ruby", "100");
    Game()->name_change_count = 1;
    Game()->ruby = 99;
    const std::string before = State();
    std::optional<ChangeNameResponse> answer;
    // No frames are run before the answer is read, so this refusal has to call back before
    // CheckName returns.
    CheckName("token", "Hero", [&](bool, int, const ChangeNameResponse& response) { answer = response; });
    ASSERT_TRUE(answer);
    const ChangeNameResponse refused = answer.value_or(ChangeNameResponse{});
    EXPECT_EQ(std::tuple(refused.success, refused.error_code, refused.ruby_need), std::tuple(0, 26, 1));
    EXPECT_EQ(State(), before);

    // With the rubies, the backend is asked; without its answer, nothing changes.
    Game()->ruby = 100;
    CheckName("token", "Hero", [&](bool, int, const ChangeNameResponse& response) { answer = response; });
    RunFrames();
    const ChangeNameResponse unanswered = answer.value_or(ChangeNameResponse{});
    // The variable holds the first refusal until a second callback replaces it, so -1 in place of
    // 26 also proves that the callback ran again.
    EXPECT_EQ(std::tuple(unanswered.success, unanswered.error_code), std::tuple(0, -1));
    EXPECT_EQ(Game()->ruby, 100);
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Guest");
}

}  // namespace
