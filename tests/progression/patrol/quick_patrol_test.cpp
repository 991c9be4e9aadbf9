/*
 * Checks the quick patrols paid with stamina, rubies or an advert: what each costs, how many a day
 * allows and when the allowances refill. Each Take function answers with an Outcome, and the tests
 * compare balances and allowances around it to show that a refusal takes nothing. Stamina and
 * rubies draw on one shared allowance, the advert on another. CheckPatrol refills both once the
 * date has changed.
 */
#include "progression/patrol/quick_patrol.h"
#include "data/enums/game_feature.h"
#include "data/patrol/patrol.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/progress.h"
#include "engine/time/wall_clock.h"
#include "progression/patrol/patrol_utils.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using namespace DBHelper;
using QuickPatrol::Outcome;

class QuickPatrolTest : public DataTest {
protected:
    // Gives the player enough to pay with, so that a refusal in a test comes from the limit under
    // test and not from a poor account. Both features are unlocked before IsUnlockPatrol is
    // called, whose result is not used here.
    QuickPatrolTest() {
        m_Game = CreatePlayer();
        m_Game->level = 4;
        m_Game->stamina->type = DBStamina::kCounted;
        m_Game->stamina->value = 100;
        m_Game->ruby = 1000;
        Progress().SetUnlockedFeature(GameFeature::Patrol);
        Progress().SetUnlockedFeature(GameFeature::QuickPatrol);
        PatrolUtils::IsUnlockPatrol();
    }

    Shared<DBGameData> m_Game;
};

TEST_F(QuickPatrolTest, AListShorterThanTheLevelsStopsEveryClaimBeforeAnythingIsPaid) {
    // Three entries where 24 levels are expected, a fault in the setting that has to stop a claim
    // before it costs the player something.
    SetConfig("patrol_base_gold", "3000|6000|9000");
    ASSERT_TRUE(CanGetPatrol());
    // Gathers what a claim could change, balances, last claim time and both allowances, so one
    // comparison before and after covers them all.
    const auto wealth = [&] {
        return std::tuple(m_Game->stamina->value, m_Game->ruby, m_Game->gold, GetPatrolData()->last_receive,
                          GetQuickPatrolTimeLeft(QuickPatrolType::Stamina),
                          GetQuickPatrolTimeLeft(QuickPatrolType::Ad));
    };
    const auto before = wealth();
    // Written as a try block because the message is checked too: it has to name the setting and
    // both counts.
    try {
        PatrolUtils::ReceivePatrol();
        ADD_FAILURE() << "a claim on a short list";
    } catch (const PatrolUtils::PatrolConfigError& error) {
        EXPECT_EQ(std::string(error.what()), "\"patrol_base_gold\" lists 3 entries where the patrol has 24 levels");
    }
    EXPECT_THROW(QuickPatrol::TakeWithStamina(), PatrolUtils::PatrolConfigError);
    EXPECT_THROW(QuickPatrol::TakeWithRuby(), PatrolUtils::PatrolConfigError);
    EXPECT_THROW(QuickPatrol::TakeAfterAd(), PatrolUtils::PatrolConfigError);
    EXPECT_EQ(wealth(), before);
}

TEST_F(QuickPatrolTest, StaminaAndRubiesShareThreeADayAndAnAdvertHasOneOfItsOwn) {
    AnalyticsSpy analytics;
    const int level = GetPatrolLevel();
    // The quick patrol level counts from 1 and the list from 0, hence the minus one.
    const int quickGold = PatrolUtils::GetPatrolConfig().list_config.at(GetQuickPatrolLevel() - 1).patrol_gold;
    const int gold = m_Game->gold;
    const QuickPatrol::Taken first = QuickPatrol::TakeWithStamina();
    ASSERT_EQ(first.outcome, Outcome::Paid);
    EXPECT_EQ(first.reward->gold, quickGold);
    // One stamina patrol costs 15: 100 - 15 = 85.
    EXPECT_EQ(std::tuple(m_Game->stamina->value, m_Game->gold), std::tuple(85, gold + quickGold));
    ASSERT_EQ(analytics.Events("patrol_quick_claim_click").size(), 1u);
    EXPECT_EQ(analytics.Events("patrol_quick_claim_click")[0].at("claim_count"), "2");
    EXPECT_EQ(analytics.Events("patrol_quick_claim_click")[0].at("totlal_claim_count"), "2");
    EXPECT_EQ(analytics.Events("patrol_quick_claim_success")[0].at("claim_count"), "1");

    // One ruby and one more stamina patrol use up the three of the day, after which both ways of
    // paying are refused.
    EXPECT_EQ(QuickPatrol::TakeWithRuby().outcome, Outcome::Paid);
    EXPECT_EQ(QuickPatrol::TakeWithStamina().outcome, Outcome::Paid);
    EXPECT_EQ(m_Game->ruby, 1000 - QuickPatrol::RubyCost());
    // Taken after the last paid patrol, so the comparison below shows that the two refusals cost
    // nothing.
    const int stamina = m_Game->stamina->value;
    EXPECT_EQ(QuickPatrol::TakeWithStamina().outcome, Outcome::NoneLeft);
    EXPECT_EQ(QuickPatrol::TakeWithRuby().outcome, Outcome::NoneLeft);
    EXPECT_EQ(std::tuple(m_Game->stamina->value, m_Game->ruby), std::tuple(stamina, 1000 - QuickPatrol::RubyCost()));

    EXPECT_EQ(QuickPatrol::TakeAfterAd().outcome, Outcome::Paid);
    EXPECT_EQ(QuickPatrol::TakeAfterAd().outcome, Outcome::NoneLeft);
    EXPECT_FALSE(CanGetQuickPatrol());
    EXPECT_EQ(GetPatrolLevel(), level) << "quick patrols leave the hours alone";
    const Shared<PatrolData> patrol = GetPatrolData();
    EXPECT_EQ(
        std::tuple(patrol->count_quick_claim_stamina, patrol->count_quick_claim_ruby, patrol->count_quick_claim_ad),
        std::tuple(2, 1, 1));
    // Two by stamina, one by rubies and one by advert make four points, so the advert's patrol
    // counts for the quest as well.
    EXPECT_EQ(Progress().GetDailyQuestPoint("QuickPatrol"), 4);
}

TEST_F(QuickPatrolTest, AShortBalanceIsRefusedWithNothingTakenAndUnlimitedStaminaIsNeverShort) {
    // 10 is under the 15 a patrol costs. The refusal has to leave the allowance at 3 as well as
    // the balance at 10.
    m_Game->stamina->value = 10;
    m_Game->ruby = 100;
    EXPECT_EQ(QuickPatrol::TakeWithStamina().outcome, Outcome::Short);
    EXPECT_EQ(QuickPatrol::TakeWithRuby().outcome, Outcome::Short);
    EXPECT_EQ(std::tuple(m_Game->stamina->value, m_Game->ruby, GetQuickPatrolTimeLeft(QuickPatrolType::Stamina)),
              std::tuple(10, 100, 3));

    // The value stays at 10, so the patrol below is paid because of the type and not the balance.
    m_Game->stamina->type = DBStamina::kUnlimited;
    EXPECT_FALSE(QuickPatrol::OffersRubyButton());
    EXPECT_EQ(QuickPatrol::TakeWithStamina().outcome, Outcome::Paid) << "unlimited stamina is never short";
    // With the setting at 0, unlimited stamina no longer takes the place of the ruby button.
    SetConfig("allow_unlimited_stamina_quick_patrol", "0");
    EXPECT_TRUE(QuickPatrol::OffersRubyButton());
}

// The allowances refill on another date, whatever its day of the month; a payment with its reward survives a kill.
TEST_F(QuickPatrolTest, TheAllowancesRefillOnAnyLaterDateAndAPaidPatrolIsKeptWhole) {
    ASSERT_EQ(QuickPatrol::TakeWithStamina().outcome, Outcome::Paid);
    ASSERT_EQ(QuickPatrol::TakeAfterAd().outcome, Outcome::Paid);
    const int64_t gold = m_Game->gold;
    SaveAndRestart();
    EXPECT_EQ(std::tuple(GetGameData()->gold, GetGameData()->stamina->value), std::tuple(gold, 85));
    EXPECT_EQ(GetQuickPatrolTimeLeft(QuickPatrolType::Stamina), 2);

    GetClock().Advance(TimeSpan::FromHours(1));
    PatrolUtils::CheckPatrol();
    EXPECT_EQ(GetQuickPatrolTimeLeft(QuickPatrolType::Ad), 0) << "the same day";
    // One month on gives the same day number in another month, so the refill must compare whole
    // dates. CheckPatrol has to run before the allowances are read, as it does the refilling.
    GetClock().Set(WallClock::UtcNow().AddMonths(1));
    PatrolUtils::CheckPatrol();
    EXPECT_EQ(std::tuple(GetQuickPatrolTimeLeft(QuickPatrolType::Stamina), GetQuickPatrolTimeLeft(QuickPatrolType::Ad)),
              std::tuple(3, 1))
        << "the same day of the next month";
}

}  // namespace
