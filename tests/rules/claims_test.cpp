/*
 * Calls the claim rules directly and checks two things: what the answer says was paid, and what
 * the player's stored data holds afterwards. Tests of a refusal take a snapshot first and expect
 * it unchanged. Rules tied to a season need the clock set inside its dates and a season row added
 * before the call, and some also need the battle pass unlocked. Where saving matters, the test
 * restarts and reads the data again.
 */
#include "analytics/ads/tk_ad_utils.h"
#include "data/ad_rewards/data_ad_rewards.h"
#include "data/ad_rewards/db_ad_rewards.h"
#include "data/battle_pass/battle_pass_rows.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/daily_gift/daily_gift_data.h"
#include "data/daily_gift/db_daily_gift.h"
#include "data/enums/game_feature.h"
#include "data/mail/db_mail.h"
#include "data/offers/growth_fund.h"
#include "data/quests/achievements.h"
#include "data/save/user_data.h"
#include "data/save/user_properties.h"
#include "engine/reflect/json.h"
#include "platform/app_store.h"
#include "progression/achievements/achievement_utils.h"
#include "rules/claims/calendar_claims.h"
#include "rules/claims/free_claims.h"
#include "rules/claims/gift_code.h"
#include "rules/claims/pass_claims.h"
#include "rules/frame/offline_logic.h"
#include "shop/purchase/store_purchase.h"
#include "support/rules_test.h"

namespace {

using namespace OfflineLogic;

class ClaimsTest : public RulesTest {
protected:
    static DBBattlePassReward PassLevel() {
        DBBattlePassReward level{.season = 1, .rewardId = 4};
        level.box_normal = Rewards(R"([{"item_type": "gold", "amount": 10}])");
        level.box_bp = Rewards(R"([{"item_type": "ruby", "amount": 3}])");
        return level;
    }
    // Parses the same JSON form that the rewards column of a table row uses, so a test can write a
    // reward list inline.
    static RewardList Rewards(std::string_view json) { return FromJson<RewardList>(json); }

    // Everything that a claim may change, as text.
    static std::string State() {
        // Of the equipment only the number of pieces goes in, so a piece that was changed but not
        // added or removed would go unnoticed.
        return ToJson(*Game()) + std::to_string(DBHelper::GetList<DBPlayerEquipmentItem>().size());
    }
};

TEST_F(ClaimsTest, ATierIsClaimedOnceOnEachTrack) {
    const int64_t gold = Game()->gold;
    const DBBattlePassReward level = PassLevel();
    auto answer = ClaimBPReward(level, BPRewardType::Normal);
    EXPECT_EQ(std::tuple(answer.success, answer.data->gold), std::tuple(1, 10));

    const std::string before = State();
    // A refused repeat carries error code 0 and no data, so callers have to look at success before
    // they touch data.
    answer = ClaimBPReward(level, BPRewardType::Normal);
    EXPECT_EQ(std::tuple(answer.success, answer.error_code, bool(answer.data)), std::tuple(0, 0, false));
    EXPECT_EQ(State(), before);

    // The tracks keep separate marks: the normal claim does not use up the premium one. A reclaim
    // has a mark of its own as well and pays once more, which is why gold ends 20 up, 10 from the
    // claim and 10 from the reclaim.
    EXPECT_EQ(ClaimBPReward(level, BPRewardType::Premium).data->ruby, 3);
    EXPECT_EQ(ReClaimBPReward(level, BPRewardType::Normal).success, 1);
    EXPECT_EQ(ReClaimBPReward(level, BPRewardType::Normal).success, 0);
    EXPECT_EQ(Game()->gold, gold + 20);
}

TEST_F(ClaimsTest, AFundRungIsClaimedOnceOnEachTrack) {
    DBGrowthFund fund{.fundId = 3};
    fund.reward_free = Rewards(R"([{"item_type": "gold", "amount": 5}])");
    fund.reward_fund1 = Rewards(R"([{"item_type": "gold", "amount": 50}])");
    EXPECT_EQ(ClaimGFReward(fund, GrowthFundType::Free).data->gold, 5);
    EXPECT_EQ(ClaimGFReward(fund, GrowthFundType::Free).success, 0);
    EXPECT_EQ(ClaimGFReward(fund, GrowthFundType::Fund1).data->gold, 50);
    // The free track was claimed above, and the reclaim still pays its 5 once; only the second
    // reclaim is refused.
    EXPECT_EQ(ReClaimGFReward(fund, GrowthFundType::Free).data->gold, 5);
    EXPECT_EQ(ReClaimGFReward(fund, GrowthFundType::Free).success, 0);
}

TEST_F(ClaimsTest, AnAchievementPaysItsListTimesTheMultiplier) {
    DBAchievement row{.achieveId = "kill_100"};
    row.rewards = Rewards(R"([{"item_type": "gold", "amount": 7}, {"item_type": "ruby", "amount": 2}])");
    EXPECT_EQ(ReceiveAchievement(row, 1).data->gold, 7);
    // Each entry of the list is multiplied: 7 gold times 3 is 21 and 2 rubies times 3 is 6.
    const auto answer = ReceiveAchievement(row, 3);
    EXPECT_EQ(std::tuple(answer.data->gold, answer.data->ruby), std::tuple(21, 6));
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("kill_100"));
}

TEST_F(ClaimsTest, SkippingThePassNeedsARunningSeasonAnUnlockedPassAndTheRubies) {
    const int64_t ruby = Game()->ruby;
    const std::string before = State();
    // No season row has been added and the clock is not set yet, so the skip is refused and costs
    // nothing.
    const auto answer = ByPassBP(2, 500, 10);
    EXPECT_EQ(std::tuple(answer.success, answer.error_code), std::tuple(0, 0));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Game()->ruby, ruby);

    GetClock().Set(DateTime(2025, 3, 2));
    AddRows<DBBattlePassSeason>(
        R"({"season": 3, "show": 1, "name_code": "thaw", "start_date": "2025-03-01", "end_date": "2025-04-01"})");
    // The locked pass is tried with enough rubies and a running season, so the lock alone explains
    // the refusal.
    Progress().bp_token = 120;
    Game()->ruby = 10;
    EXPECT_EQ(ByPassBP(2, 500, 10).success, 0) << "a locked pass would take the rubies and add no points";
    EXPECT_EQ(std::tuple(Game()->ruby, Progress().bp_token), std::tuple(10, 120));
    Progress().SetUnlockedFeature(GameFeature::BattlePass);
    // The second argument is the token total to reach, not an amount to add: from 120 to 500 the
    // answer reports 380. The next call aims at 500 again and so reports 0.
    const auto skipped = ByPassBP(2, 500, 10);
    EXPECT_EQ(std::tuple(skipped.success, skipped.data->bp_token, Game()->ruby, Progress().bp_token),
              std::tuple(1, 380, 0, 500));
    Game()->ruby = 10;
    EXPECT_EQ(ByPassBP(3, 500, 10).data->bp_token, 0);
    EXPECT_EQ(ByPassBP(4, 800, 11).ruby_need, 11);
}

TEST_F(ClaimsTest, ABoughtPassBelongsToTheRunningSeason) {
    GetClock().Set(DateTime(2025, 3, 2));
    AddRows<DBBattlePassSeason>(
        R"({"season": 3, "show": 1, "name_code": "thaw", "start_date": "2025-03-01", "end_date": "2025-04-01"})");
    // Result() is read without running frames in between, so the purchase has to be complete when
    // Buy returns.
    const PurchaseItemData purchase =
        StorePurchase::Buy("bp_premium", BPPriceUsd(BPRewardType::Premium), "pass").Result().value();
    EXPECT_EQ(PurchaseBPPremium(purchase, BPRewardType::Premium).success, 1);
    EXPECT_EQ(PurchaseBPPremium(purchase, BPRewardType::Premium2).success, 1);
    // Both tracks store the same mark although the clock stands at 2 March: it follows the season,
    // not the day of the purchase.
    EXPECT_EQ(std::tuple(Progress().bp_purchase, Progress().bp_purchase2), std::tuple("bp_2025_3_1", "bp_2025_3_1"));
    EXPECT_EQ(
        PurchaseGFFund(StorePurchase::Buy(GF_IAP_2, GFPriceUsd(GF_IAP_2), "growth_fund").Result().value()).success, 1);
    // Buy ran twice but three grants were made from it, so counting in the grants would give 3.
    // The spending adds up the same way, to 24.98.
    EXPECT_EQ(Progress().purchase_count, 2) << "the spending is counted by the purchase, not by its grant";
    EXPECT_FLOAT_EQ(Progress().usd_spent, 4.99f + 19.99f);
    SaveAndRestart();
    EXPECT_EQ(Progress().purchase_count, 2);
}

TEST_F(ClaimsTest, APassTaskPaysTheTokensOfItsAchievement) {
    GetClock().Set(DateTime(2025, 3, 2));
    AddRows<DBBattlePassSeason>(
        R"({"season": 3, "show": 1, "name_code": "thaw", "start_date": "2025-03-01", "end_date": "2025-04-01"})");
    Progress().SetUnlockedFeature(GameFeature::BattlePass);
    AddRows<DBAchievement>(R"({"achieveId": "kill_50", "gachabox": "BPToken:15:x"})");
    // The task's action is the id of the achievement, and the tokens come from that row's
    // gachabox, here 15. An action without a row still gets an answer with data, holding 0 tokens.
    const auto answer = ClaimBPTask({.season = 3, .action = "kill_50"});
    EXPECT_EQ(std::tuple(answer.success, answer.data->bp_token, Progress().bp_token), std::tuple(1, 15, 15));
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("kill_50"));
    EXPECT_EQ(ClaimBPTask({.action = "unknown"}).data->bp_token, 0);
}

TEST_F(ClaimsTest, GoldForRubiesRefusesAShortBalance) {
    Game()->ruby = 20;
    // With 20 rubies against a price of 25 the answer names the gap, 5, in ruby_need.
    auto answer = BuyGoldRubyPopup(25, 1000);
    EXPECT_EQ(std::tuple(answer.success, answer.error_code, answer.ruby_need), std::tuple(0, 26, 5));
    const int64_t gold = Game()->gold;
    answer = BuyGoldRubyPopup(20, 1000);
    EXPECT_EQ(std::tuple(answer.success, answer.data->gold, Game()->ruby, Game()->gold),
              std::tuple(1, 1000, 0, gold + 1000));
    // The balance is 0 by now, and a price of 0 still goes through: having exactly enough counts
    // as enough.
    answer = BuyGoldRubyPopup(0, 10);
    EXPECT_EQ(std::tuple(answer.success, Game()->ruby), std::tuple(1, 0));
    EXPECT_EQ(BuyGoldAdPopup(5).data->gold, 5);
    EXPECT_EQ(WatchAdsRuby(4).data->ruby, 4);
    EXPECT_EQ(Game()->ruby, 4);
}

TEST_F(ClaimsTest, TheDailyGiftPaysItsRewardsAndTheAdDoublesThem) {
    DBDailyGift day{.type = "week", .day = 2};
    day.rewards =
        Rewards(R"([{"item_type": "gold", "amount": 40}, {"item_type": "equipment", "rarity": 1, "amount": 1}])");
    auto answer = ClaimDailyGift(day, false);
    EXPECT_EQ(std::tuple(answer.data->gold, answer.data->equipments.size()), std::tuple(40, 1u));
    EXPECT_EQ(Progress().daily_gift->check.GetOr(2), 1);
    // The ad version pays the whole list twice, pieces included: 80 gold and two pieces. With the
    // one from the plain claim, three are stored.
    answer = ClaimDailyGift(day, true);
    EXPECT_EQ(std::tuple(answer.data->gold, answer.data->equipments.size()), std::tuple(80, 2u));
    EXPECT_EQ(DBHelper::GetList<DBPlayerEquipmentItem>().size(), 3u);
}

TEST_F(ClaimsTest, ALoginDayWithoutARowIsRefused) {
    EXPECT_EQ(ClaimDailyReward(3).success, 0);
    EXPECT_EQ(ClaimDailyRewardChest(4).success, 0);
    // The rule finds its row by type and day, so adding day 3 of the "daily" type is enough to
    // turn the refusal into a payment. The paid day is then marked under its number.
    AddRows<DBDailyGift>(R"({"type": "daily", "day": 3, "rewards": [{"item_type": "ruby", "amount": 9}]})");
    const auto answer = ClaimDailyReward(3);
    EXPECT_EQ(std::tuple(answer.success, answer.data->ruby), std::tuple(1, 9));
    EXPECT_TRUE(Progress().listRewardedDailyReward.GetOr(3));
}

TEST_F(ClaimsTest, EveryGrantingClaimStoresThePiecesItShows) {
    AddRows<DBGachaBox>(R"({"boxId": "Chest", "item": "Equipment", "rarity": 2, "min": 1, "max": 1})");
    // Makes a new offer on each call, so no two claims share a piece and each uid can be traced to
    // one claim.
    const auto piece = [] { return ShareCopy(Offer([](OfferData& offer) { offer.equipments = {{.rarity = 1}}; })); };
    DBAchievement row{.achieveId = "event_1", .gachabox = "Armor:3:1"};
    // GetEndlessRewardString appears twice because it takes either a box name or a reward string.
    // Each of the five sources is set up to yield exactly one piece.
    const std::vector<BaseRewardResponse> answers{
        ReceiveInterReward(piece(), "home"),        GetRewardGacha("Chest", "start_chest"),
        GetEndlessRewardString("Chest", "endless"), GetEndlessRewardString("Weapon:2:1", "endless"),
        GetEventAchievement({ShareCopy(row)}),
    };
    std::set<std::string> shown;
    for (const auto& answer : answers) {
        ASSERT_EQ(answer.success, 1);
        ASSERT_EQ(answer.data->equipments.size(), 1u);
        shown.insert(answer.data->equipments[0]->uid);
    }
    shown.insert(WatchAdReward("home", piece()).data->equipments.at(0)->uid);
    DBMail mail{.id = 8, .gift = piece()};
    shown.insert(ReceiveMailReward(mail).data->equipments.at(0)->uid);
    SaveAndRestart();
    std::set<std::string> stored;
    for (const auto& item : DBHelper::GetList<DBPlayerEquipmentItem>()) stored.insert(item->uid);
    // Equal sets rule out both errors: a piece that was shown but not saved, and one that was
    // saved under a uid no answer showed. Reading after the restart makes sure the pieces come
    // from the save.
    EXPECT_EQ(stored, shown);
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("event_1"));
}

TEST_F(ClaimsTest, AnAdClaimGrantsOnlyOnceTheAdIsWatched) {
    // The rung pays what the ladder shows: 30 gold grown by half for each world beyond the first.
    DBAdRewards row{
        .reward_id = 1, .goal = 1, .data = MakeShared<AdRewardsData>(AdRewardsData{.bonus_by_chapter = 0.5F})};
    row.rewards = Rewards(R"([{"item_type": "gold", "amount": 30}])");
    UserData::SetBestWorld(3);
    const int64_t gold = Game()->gold;
    // The ad has not been watched when the call returns, so gold and level are as before.
    auto answer = ClaimAdRewards(row);
    EXPECT_EQ(std::tuple(answer.success, Game()->gold, Progress().GetAdRewards()->current_level),
              std::tuple(0, gold, 1));
    // Without ads the watch is immediate.
    DBHelper::SetUserProperty("remove_ad", "1");
    // World 3 is two beyond the first, so 30 grows by 2 times 0.5 to 60. The answer's success is 0
    // here as well, although the reward is granted: the stored level and gold tell whether the
    // claim paid, not the answer.
    answer = ClaimAdRewards(row);
    EXPECT_EQ(std::tuple(answer.success, Game()->gold, Progress().GetAdRewards()->current_level),
              std::tuple(0, gold + 60, 2));
}

TEST_F(ClaimsTest, AGiftCodeWithoutAnAnswerChangesNothing) {
    const std::string before = State();
    // Stays empty until the callback runs, so a callback that never comes fails the comparison
    // instead of passing for a refusal.
    std::optional<std::tuple<bool, int, int>> called;
    RedeemGiftCode("WELCOME", [&](bool success, int errorCode, const RedeemGiftCodeResponse& response) {
        called = std::tuple(success, errorCode, response.success);
    });
    RunFrames();
    EXPECT_EQ(called, std::tuple(false, -1, 0));
    EXPECT_EQ(State(), before);
}

}  // namespace
