/*
 * Checks the rules for buying talents against a small catalogue. CheckUpgradeStatus judges the
 * next purchase from the player's balances, level and purchase number; DoUpgrade takes that status
 * and either carries the purchase out or reports what is lacking. The fixture's helpers set
 * balances and price rows beforehand, and each purchase asks for a fresh status, since the number
 * moves on with every success.
 */
#include "rules/talents/talent_rules.h"

#include "data/catalogue/talents/talents.h"
#include "data/save/user_data.h"
#include "support/rules_test.h"

namespace {

using namespace OfflineLogic;

// Two talents of three levels each; purchase n costs 100 (n + 1) gold from level 1.
class TalentRulesTest : public RulesTest {
protected:
    TalentRulesTest() {
        AddRows<DBUpgrade>(R"([{"upgrade_name": "Strength", "level": 1}, {"upgrade_name": "Strength", "level": 2},
            {"upgrade_name": "Strength", "level": 3}, {"upgrade_name": "Vitality", "level": 1},
            {"upgrade_name": "Vitality", "level": 2}, {"upgrade_name": "Vitality", "level": 3}])");
        std::string rows = "[";
        // Eight prices for six talent levels, so the talents run out before the prices do; the
        // last row, number 7, costs 800.
        for (int n = 0; n < 8; ++n)
            rows += fmt::format(R"({}{{"number": {}, "price": {}}})", n ? "," : "", n, 100 * (n + 1));
        AddRows<DBUpgradePrice>(rows + "]");
        Game()->level = 1;
    }

    // Sets the balances rather than adding to them; a rune or ruby count that is left out becomes
    // 0.
    static void Hold(int64_t gold, int rune = 0, int64_t ruby = 0) {
        Game()->gold = gold;
        Game()->ruby = ruby;
        Progress().rune = rune;
    }
    void SetPrice(int number, const std::string& fields) {
        // The new row takes the id of the number's present row, so the number must already have
        // one: 0 to 7 here.
        auto row = DBHelper::GetUpgradePrice(number);
        AddRows<DBUpgradePrice>(fmt::format(R"({{"id": {}, "number": {}, {}}})", row->id, number, fields));
    }
    static int Level(const std::string& talent) {
        const auto row = DBHelper::GetPlayerUpgrade(talent);
        return row ? row->level : 0;
    }
    // Refills to 99999 gold and 9 runes first, so that neither runs short in a loop of purchases.
    static int Buy() {
        Hold(99999, 9);
        return DoUpgrade(CheckUpgradeStatus()).success;
    }
};

TEST_F(TalentRulesTest, TheFirstPurchaseNeedsNoRuneAndEveryFifthOneDoes) {
    DBHelper::GetAdUpgradeData("Talent")->SetCumulativeNormalUpgrade(9);
    Hold(0);
    const UpgradeStatus first = CheckUpgradeStatus();
    EXPECT_EQ(first.number, 0);
    EXPECT_FALSE(first.require_rune);
    EXPECT_FALSE(first.can_free_ad_upgrade);
    EXPECT_EQ(first.error_code, ErrorCode::UPGRADE_NOT_ENOUGH_GOLD);
    // A refused status can still be handed over: the answer names the price, and the purchase
    // number stays at -1, its value before the first purchase.
    const UpgradeResponse refused = DoUpgrade(first);
    EXPECT_EQ(refused.gold_need, 100);
    EXPECT_EQ(UserData::GetUpgradeNumber(), -1);

    // Takes numbers 0 to 4, which leaves number 5 next, the first to ask for a rune.
    for (int n = 0; n < 5; ++n) ASSERT_EQ(Buy(), 1);
    Hold(99999, 0);
    const UpgradeStatus fifth = CheckUpgradeStatus();
    EXPECT_EQ(fifth.number, 5);
    EXPECT_EQ(fifth.error_code, ErrorCode::UPGRADE_NOT_ENOUGH_RUNE);
    const UpgradeResponse noRune = DoUpgrade(fifth);
    EXPECT_EQ(noRune.resourceType, RewardType::rune);
    EXPECT_EQ(noRune.resourceNeed, 1);
    // With runes in hand, no purchase was the last before a missing one.
    EXPECT_EQ(Progress().limited_offer_data->trigger_limited_offer.GetOr("UpgradeTalentSeri"), "");

    Hold(99999, 1);
    ASSERT_EQ(DoUpgrade(CheckUpgradeStatus()).success, 1);
    EXPECT_EQ(Progress().rune, 0);
    // Number 5 costs 100 * (5 + 1) = 600.
    EXPECT_EQ(Game()->gold, 99999 - 600);
}

TEST_F(TalentRulesTest, TheLastPurchaseBeforeARuneIsMissingIsMarked) {
    // Uses up numbers 0 to 3. Number 4 then needs no rune itself, but leaves the player with none
    // for number 5.
    for (int n = 0; n < 4; ++n) ASSERT_EQ(Buy(), 1);
    Hold(99999, 0);
    ASSERT_EQ(DoUpgrade(CheckUpgradeStatus()).success, 1);
    EXPECT_NE(Progress().limited_offer_data->trigger_limited_offer.GetOr("UpgradeTalentSeri"), "");
}

TEST_F(TalentRulesTest, ARubyPriceIsPaidInRubiesAlone) {
    SetPrice(0, R"("price": 5000, "ruby_price": 10)");
    // No gold at all, so the purchase can succeed only if the price of 5000 is not asked for.
    Hold(0, 0, 10);
    const UpgradeStatus status = CheckUpgradeStatus();
    EXPECT_TRUE(status.can_upgrade);
    ASSERT_EQ(DoUpgrade(status).success, 1);
    SaveAndRestart();
    EXPECT_EQ(Game()->ruby, 0);
    EXPECT_EQ(Game()->gold, 0);
    EXPECT_EQ(UserData::GetUpgradeNumber(), 0);
    // Nothing is forced here, so the draw may raise either talent; the sum holds for both.
    EXPECT_EQ(Level("Strength") + Level("Vitality"), 1);
}

TEST_F(TalentRulesTest, AForcedTalentWinsUntilItIsFull) {
    SetPrice(0, R"("price": 100, "force": "Vitality")");
    ASSERT_EQ(Buy(), 1);
    EXPECT_EQ(Level("Vitality"), 1);
    SetPrice(1, R"("price": 100, "force": "Vitality")");
    SetPrice(2, R"("price": 100, "force": "Vitality")");
    ASSERT_EQ(Buy(), 1);
    ASSERT_EQ(Buy(), 1);
    EXPECT_EQ(Level("Vitality"), 3);
    // A full talent falls back to a draw among the others.
    SetPrice(3, R"("price": 100, "force": "Vitality")");
    ASSERT_EQ(Buy(), 1);
    EXPECT_EQ(Level("Strength"), 1);
}

TEST_F(TalentRulesTest, WhenEveryTalentIsFullThereIsNothingToBuy) {
    // Two talents times three levels. Prices 6 and 7 are still there, so the refusal comes from
    // the full talents.
    for (int n = 0; n < 6; ++n) ASSERT_EQ(Buy(), 1);
    EXPECT_EQ(Level("Strength") + Level("Vitality"), 6);
    const UpgradeStatus full = CheckUpgradeStatus();
    EXPECT_EQ(full.error_code, ErrorCode::UPGRADE_NO_UPGRADES);
    EXPECT_FALSE(full.can_upgrade);
    EXPECT_EQ(DoUpgrade(full).success, 0);
    // Past the last price row as well.
    UserData::SetUpgradeNumber(7);
    EXPECT_EQ(CheckUpgradeStatus().error_code, ErrorCode::UPGRADE_NO_UPGRADES);
}

TEST_F(TalentRulesTest, APlayerBelowTheLevelOfThePurchaseIsRefused) {
    SetPrice(0, R"("price": 100, "unlock_level": 3)");
    // Gold is ample, so it is level 1 against the required 3 that refuses.
    Hold(99999);
    EXPECT_EQ(CheckUpgradeStatus().error_code, ErrorCode::UPGRADE_NOT_ENOUGH_LEVEL);
}

}  // namespace
