/*
 * Moves a fake clock and edits the saved player to check patrol levels, the daily quick patrols
 * and patrol pay. The fixture creates a player first, since the tests read and change saved data.
 * Time passes only through the clock, so each expected level or refill follows from the hours or
 * date set before it.
 */
#include "data/patrol/patrol.h"

#include "analytics/ads/monetization_manager.h"
#include "data/enums/game_feature.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "progression/patrol/patrol_utils.h"
#include "support/data_test.h"

using namespace DBHelper;

namespace {

class PatrolDataTest : public DataTest {
protected:
    PatrolDataTest() { CreatePlayer(); }
    void Wait(double hours) { GetClock().Advance(TimeSpan::FromHours(hours)); }
};

TEST_F(PatrolDataTest, LevelsAreWholeHoursSinceTheUnlockUpToTheCap) {
    Wait(10);
    EXPECT_EQ(GetPatrolLevel(), 0);
    GetGameData()->level = 3;
    Progress().SetUnlockedFeature(GameFeature::Patrol);
    EXPECT_EQ(GetPatrolLevel(), 1);

    ResetPatrolProperty();
    Wait(0.99);
    EXPECT_FALSE(CanGetPatrol());
    SaveAndRestart();
    Wait(0.01);
    EXPECT_EQ(GetPatrolLevel(), 1);
    // Thirty hours have now passed since the reset, yet the level stops at 24.
    Wait(29);
    EXPECT_EQ(GetPatrolLevel(), 24);
}

TEST_F(PatrolDataTest, QuickPatrolsRefillOnTheSameDayOfALaterMonth) {
    GetPatrolData()->quick_patrol_time_left_stamina = 0;
    MonetizationManager::getInstance().m_EnableAdsReward = false;
    PatrolUtils::CheckPatrol();
    EXPECT_FALSE(CanGetQuickPatrol());

    // The day of the month stays the same, so comparing day numbers alone would miss the refill.
    GetClock().Set(WallClock::UtcNow().AddMonths(1));
    PatrolUtils::CheckPatrol();
    EXPECT_EQ(GetQuickPatrolTimeLeft(QuickPatrolType::Ruby), 3);
    EXPECT_FALSE(IsNewPatrolDay());
}

TEST_F(PatrolDataTest, PayGrowsWithTheWorldAndTheHeroesBonus) {
    UserData::SetBestWorld(6);
    const PatrolConfig config = PatrolUtils::GetPatrolConfig();
    EXPECT_EQ(GetGoldPatrolHourly(), 4500);

    const Shared<OfferData> reward = config.GetPatrolReward(16, 0.25f);
    // 4500 an hour for 16 hours is 72,000, and the 0.25 bonus adds 18,000.
    EXPECT_EQ(reward->gold, 90'000);
    EXPECT_EQ(reward->material.at("random"), 20);
    EXPECT_EQ(reward->equipments.size(), 1u);
    EXPECT_TRUE(config.GetPatrolReward(17, 0)->equipments.empty());
    EXPECT_FALSE(config.GetPatrolReward(0, 0));
    EXPECT_FALSE(config.GetPatrolReward(25, 0));
}

}  // namespace
