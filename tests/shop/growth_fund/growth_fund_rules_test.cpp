/*
 * Checks the rules of the growth fund: which rung can be claimed, what a claim pays, when the
 * badge shows and what survives a restart. The fixture makes a player and three rungs, and the
 * tests move the account level and the purchase flags to open them. Claims are paid through
 * OfflineLogic, while SetClaim and SetReClaim are called where just the state matters. The free
 * track and each of the two funds keep their own claim state on a rung.
 */
#include "data/offers/growth_fund.h"
#include "data/save/progress.h"
#include "rules/claims/pass_claims.h"
#include "rules/frame/offline_logic.h"
#include "rules/shop/growth_fund_utils.h"
#include "support/data_test.h"

namespace {

using namespace GrowthFundUtils;
using enum GrowthFundType;

// Three rungs at account levels 2, 4 and 6; the second has no free reward and the last no grand fund reward.
class GrowthFundRulesTest : public DataTest {
protected:
    GrowthFundRulesTest() {
        m_Rungs = AddRows<DBGrowthFund>(R"([
            {"fundId":1,"level":2,"reward_free":[{"item_type":"gold","amount":100}],
             "reward_fund1":[{"item_type":"ruby","amount":10}],"reward_fund2":[{"item_type":"ruby","amount":30}]},
            {"fundId":2,"level":4,
             "reward_fund1":[{"item_type":"ruby","amount":20}],"reward_fund2":[{"item_type":"ruby","amount":40}]},
            {"fundId":3,"level":6,"reward_free":[{"item_type":"gold","amount":300}],
             "reward_fund1":[{"item_type":"ruby","amount":30}]}])");
    }

    // The index counts from 0, so Rung(0) is fundId 1 at level 2 and Rung(2) is fundId 3 at level
    // 6.
    const DBGrowthFund& Rung(int index) { return *m_Rungs[index]; }

    Shared<DBGameData> m_Game = CreatePlayer();
    Rows<DBGrowthFund> m_Rungs;
};

TEST_F(GrowthFundRulesTest, ARungOpensByLevelTrackAndFund) {
    m_Game->level = 4;
    // Each case is tested twice, before and after the first fund is bought. At level 4 the rung of
    // level 4 is already open, so {1, Fund1} turns true with the purchase, while {1, Free} stays
    // false for want of a reward and {0, Fund2} because buying one fund does not open the other.
    struct Case {
        int rung;
        GrowthFundType type;
        bool before, afterFund1;
    } const cases[] = {
        {0, Free, true, true},   {0, Fund1, false, true}, {0, Fund2, false, false}, {1, Free, false, false},
        {1, Fund1, false, true}, {2, Free, false, false}, {2, Fund1, false, false},  // level 6 not reached
    };
    for (const Case& c : cases) EXPECT_EQ(CanClaim(Rung(c.rung), c.type), c.before) << c.rung << EnumName(c.type);
    SetPurchaseGF(Fund1, true);
    for (const Case& c : cases) EXPECT_EQ(CanClaim(Rung(c.rung), c.type), c.afterFund1) << c.rung << EnumName(c.type);
    // The free track counts as bought although nothing was set for it.
    EXPECT_TRUE(IsPurchasedGF(Free));
    EXPECT_EQ(GetGrowthFundIapId(Fund2), OfflineLogic::GF_IAP_2);
    EXPECT_EQ(GetGrowthFundIapId(Free), "");
}

TEST_F(GrowthFundRulesTest, AClaimPaysOnceAndLeavesOneSecondClaim) {
    m_Game->level = 2;
    const int gold = m_Game->gold;
    EXPECT_EQ(OfflineLogic::ClaimGFReward(Rung(0), Free).success, 1);
    // A repeated claim reports 0 and pays nothing: the gold stands at 100 more, not 200.
    EXPECT_EQ(OfflineLogic::ClaimGFReward(Rung(0), Free).success, 0);
    EXPECT_EQ(m_Game->gold, gold + 100);
    EXPECT_FALSE(CanClaim(Rung(0), Free));
    EXPECT_TRUE(CanReClaim(Rung(0), Free));
    // The second claim pays the same 100 again, which makes 200 in all, and then it is used up
    // too.
    EXPECT_EQ(OfflineLogic::ReClaimGFReward(Rung(0), Free).success, 1);
    EXPECT_FALSE(CanReClaim(Rung(0), Free));
    EXPECT_EQ(m_Game->gold, gold + 200);

    SaveAndRestart();
    // After the restart the rungs are fetched anew, so the flags read here come from the save and
    // not from the rows the fixture holds.
    EXPECT_TRUE(IsClaim(*DBHelper::GetListDBGrowthFund()[0], Free));
    EXPECT_TRUE(IsReClaim(*DBHelper::GetListDBGrowthFund()[0], Free));
}

TEST_F(GrowthFundRulesTest, TheBadgeLooksOnlyAtReachedRungs) {
    m_Game->level = 2;
    EXPECT_TRUE(ShouldShowGrowthNoti());
    SetClaim(Rung(0), Free);
    EXPECT_FALSE(ShouldShowGrowthNoti()) << "rung 2 has no free reward, rung 3 is not reached";
    m_Game->level = 6;
    EXPECT_TRUE(ShouldShowGrowthNoti());
    SetClaim(Rung(2), Free);
    SetPurchaseGF(Fund2, true);
    EXPECT_TRUE(ShouldShowGrowthNoti()) << "the grand fund pays rungs 1 and 2";
    SetReClaim(Rung(0), Fund2);
    EXPECT_TRUE(ShouldShowGrowthNoti()) << "a second claim does not count as the first";
}

TEST_F(GrowthFundRulesTest, AFundOnceBoughtStaysBought) {
    SetPurchaseGF(Fund2, true);
    // Setting a bought fund to false has no effect, and the purchase is still there after the
    // restart.
    SetPurchaseGF(Fund2, false);
    SetPurchaseGF(Free, false);
    SaveAndRestart();
    EXPECT_TRUE(IsPurchasedGF(Fund2));
    EXPECT_FALSE(IsPurchasedGF(Fund1));
}

}  // namespace
