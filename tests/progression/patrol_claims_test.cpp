/*
 * Follows one patrol through a normal claim and then a quick one. The level grows with the hours
 * since the last normal claim, which ReceivePatrol pays out and sets back, while QuickReceive pays
 * from the config and leaves the hours running. The test also follows the side effects of a claim:
 * quest points, achievement, analytics and the reminder.
 */
#include "data/enums/game_feature.h"
#include "data/patrol/patrol.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/progress.h"
#include "engine/time/wall_clock.h"
#include "platform/local_notifications.h"
#include "progression/patrol/patrol_utils.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using namespace DBHelper;

class PatrolClaimsTest : public DataTest {
protected:
    PatrolClaimsTest() {
        m_Game = CreatePlayer();
        m_Game->level = 3;
        Progress().SetUnlockedFeature(GameFeature::Patrol);
        PatrolUtils::IsUnlockPatrol();
    }

    void Wait(double hours) { GetClock().Advance(TimeSpan::FromHours(hours)); }

    Shared<DBGameData> m_Game;
};

TEST_F(PatrolClaimsTest, ANormalClaimSetsOutAnewAndAQuickOneLeavesThePatrolRunning) {
    Wait(2.5);
    // The hour already waiting and the 2.5 hours passed make 3.5, which counts as level 3.
    ASSERT_EQ(GetPatrolLevel(), 3) << "the first look finds an hour waiting";
    const int gold = m_Game->gold;
    AnalyticsSpy analytics;
    ASSERT_TRUE(PatrolUtils::ReceivePatrol());
    EXPECT_EQ(m_Game->gold, gold + 9000);
    EXPECT_FALSE(CanGetPatrol()) << "the hours start again";
    // A second claim straight away finds no full hour and gives null, so nothing below is counted
    // twice.
    EXPECT_EQ(PatrolUtils::ReceivePatrol(), nullptr);
    EXPECT_EQ(std::tuple(Progress().GetDailyQuestPoint("NormalPatrol"), GetPatrolData()->count_claim_normal,
                         Progress().GetGameAchievementPoint("ClaimPatrolGold")),
              std::tuple(1, 1, 9000));
    EXPECT_EQ(analytics.Events("patrol_claim").size(), 1u);
    const std::vector<LocalNotifications::Scheduled> reminders = Services::Get<LocalNotifications>().Pending();
    // Two pending reminders would mean that the earlier one was not cancelled when the claim set a
    // new one.
    ASSERT_EQ(reminders.size(), 1u) << "the hour's reminder replaces the full one";
    EXPECT_EQ(reminders[0].id, 1009);
    EXPECT_EQ(reminders[0].notification.title, "Your patrol reward is available!");
    EXPECT_EQ(reminders[0].notification.fireTime, WallClock::Now().AddMinutes(60));

    // Two hours since the normal claim make level 2, and the quick claim below must not set that
    // back.
    Wait(2);
    const auto quick = PatrolUtils::QuickReceive(QuickPatrolType::Stamina);
    ASSERT_TRUE(quick);
    EXPECT_EQ(quick->gold, PatrolUtils::GetPatrolConfig().list_config.at(GetQuickPatrolLevel() - 1).patrol_gold);
    EXPECT_EQ(GetPatrolLevel(), 2) << "a quick patrol leaves the hours alone";
    EXPECT_EQ(std::tuple(Progress().GetDailyQuestPoint("QuickPatrol"), Progress().GetDailyQuestPoint("NormalPatrol")),
              std::tuple(1, 1));
    SaveAndRestart();
    // Gold from both kinds of claim adds to the achievement, and the sum has to come back from the
    // save.
    EXPECT_EQ(Progress().GetGameAchievementPoint("ClaimPatrolGold"), 9000 + quick->gold);
}

}  // namespace
