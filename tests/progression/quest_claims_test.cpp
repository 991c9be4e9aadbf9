/*
 * Checks that daily and weekly quests pay when their points are reached and not twice. The Record
 * functions add points and the Claim functions test them, pay and mark the quest as claimed.
 * Tokens paid by a daily quest are themselves points, which open the daily chest. A new period
 * clears both the points and the marks.
 */
#include "progression/quests/quest_claims.h"
#include "data/quests/quests.h"
#include "data/save/progress.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/weekly_quest_utils.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using namespace QuestClaims;
using DBHelper::Progress;

class QuestClaimsTest : public DataTest {
protected:
    // One quest pays 20 tokens and the chest asks for 20, so a single claim is enough to open it.
    // The player was created before this body runs, by the initializer of m_Game.
    QuestClaimsTest() {
        AddRows<DBDailyQuest>(R"([{"questId":"chests","type":"DailyQuest","variable":"OpenChest","value":2,
            "rewards":[{"item_type":"gold","amount":30},{"item_type":"daily_quest_token","amount":20}]},
            {"questId":"box","type":"DailyQuestChest","variable":"DailyToken","value":20,
            "rewards":[{"item_type":"ruby","amount":7}]}])");
        AddRows<DBWeeklyQuest>(R"({"questId":"bosses","type":"WeeklyQuest","variable":"KillBoss","value":1,
            "rewards":[{"item_type":"gold","amount":5}]})");
    }

    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(QuestClaimsTest, AQuestPaysOnceAndOnceMoreAfterAnAdAndItsTokensOpenTheChest) {
    const int gold = m_Game->gold;
    EXPECT_EQ(ClaimDailyQuest("chests").success, 0) << "not completed";
    EXPECT_EQ(ClaimDailyChest("box").success, 0);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::OpenChest, 2);
    EXPECT_EQ(ReClaimDailyQuest("chests").success, 0) << "a second claim needs the first";

    AnalyticsSpy analytics;
    EXPECT_EQ(ClaimDailyQuest("chests").success, 1);
    EXPECT_EQ(ClaimDailyQuest("chests").success, 0);
    EXPECT_EQ(ReClaimDailyQuest("chests").success, 1);
    EXPECT_EQ(ReClaimDailyQuest("chests").success, 0);
    // Two claims of 30 gold each; the same two claims bring 20 + 20 = 40 tokens.
    EXPECT_EQ(m_Game->gold, gold + 60);
    EXPECT_EQ(Progress().GetDailyQuestPoint("DailyToken"), 40);
    EXPECT_EQ(analytics.Events("daily_claim").size(), 2u);

    const int ruby = m_Game->ruby;
    EXPECT_EQ(ClaimDailyChest("box").success, 1);
    // The 40 tokens are twice what the chest asks for, yet it opens once: the mark decides, not
    // the tokens left.
    EXPECT_EQ(ClaimDailyChest("box").success, 0);
    EXPECT_EQ(std::tuple(m_Game->ruby, Progress().daily_quest_chest_claim), std::tuple(ruby + 7, 1));
    SaveAndRestart();
    EXPECT_TRUE(DBHelper::IsDailyQuestReClaim("chests"));
    EXPECT_TRUE(DBHelper::IsDailyQuestClaim("box"));
}

TEST_F(QuestClaimsTest, ANewPeriodOffersTheClaimsAgain) {
    WeeklyQuestUtils::RecordAddWeeklyQuest(WeeklyQuestVariable::KillBoss, 1);
    EXPECT_EQ(ClaimWeeklyQuest("bosses").success, 1);
    EXPECT_EQ(ClaimWeeklyQuest("bosses").success, 0);
    // Eight days is longer than a week, so the clock is in another cycle whatever weekday it
    // started on.
    GetClock().Advance(TimeSpan::FromDays(8));
    // Recording the login moves the quests into the new cycle. The claim after it fails for want
    // of points, and the one after a new kill succeeds, which shows that the old mark is gone too.
    WeeklyQuestUtils::RecordLoginWeeklyQuest();
    EXPECT_EQ(ClaimWeeklyQuest("bosses").success, 0) << "the new cycle starts at 0";
    WeeklyQuestUtils::RecordAddWeeklyQuest(WeeklyQuestVariable::KillBoss, 1);
    EXPECT_EQ(ClaimWeeklyQuest("bosses").success, 1);
}

}  // namespace
