/*
 * Claims quest and milestone rewards of the seven-day challenge and checks both the payment and
 * the refusals. A claim goes by id or index, reports success as 1 or 0, and on success pays into
 * the player's data and marks the record. Completion, the day and an earlier claim decide about a
 * quest; tokens and the presence of rewards decide about a milestone. Restarts at the end of each
 * test show that the marks were saved.
 */
#include "progression/challenge/challenge_7days_claims.h"

#include "data/catalogue/loot/db_gacha_box.h"
#include "data/challenge/challenge_7days.h"
#include "data/save/progress.h"
#include "progression/challenge/challenge_7days_util.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using namespace Challenge7DaysClaims;
using DBHelper::Progress;

class Challenge7DaysClaimsTest : public DataTest {
protected:
    Challenge7DaysClaimsTest() {
        GetClock().Set(DateTime(2025, 6, 1, 15, 0, 0));
        // Both quests count the same boss kills, so one report completes the two and only the day
        // can still hold back quest 2.
        AddRows<DBChallengePeriod>(R"([{"id":1,"day":1,"quest_type":"KILL_BOSS","quest_goal":2,
            "rewards":[{"item_type":"challenge_token","amount":30},{"item_type":"ruby","amount":20}]},
            {"id":2,"day":3,"quest_type":"KILL_BOSS","quest_goal":2,"rewards":[{"item_type":"gold","amount":50}]}])");
        // The three milestones cover a chest that turns into a key, a box paid from its loot
        // table, and a row with no rewards.
        AddRows<DBChallengePeriodReward>(R"([{"id":1,"index":1,"token_goal":30,"rewards":[{"name_code":"WoodChest"}]},
            {"id":2,"index":2,"token_goal":60,"rewards":[{"name_code":"SevenDayBox"}]},
            {"id":3,"index":3,"token_goal":0}])");
        // Equal minimum and maximum make the drawn amount certain.
        AddRows<DBGachaBox>(R"({"boxId":"SevenDayBox","item":"Gold","min":70,"max":70})");
        Progress().challenge_7days->SetActiveTime();
    }

    Challenge7Days& Record() { return *Progress().challenge_7days; }

    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(Challenge7DaysClaimsTest, AQuestPaysOnItsDayOnceAndOnceMoreAfterTheAdvert) {
    EXPECT_EQ(ClaimQuest("1").success, 0) << "not completed";
    Challenge7DaysUtil::RecordAddChallengeQuest(ChallengeQuestType::KILL_BOSS, 2);
    EXPECT_EQ(ReClaimQuest("1").success, 0) << "a second claim needs the first";
    EXPECT_EQ(ClaimQuest("2").success, 0) << "its day has not come";
    EXPECT_EQ(ClaimQuest("9").success, 0) << "no such quest";

    AnalyticsSpy analytics;
    const int ruby = m_Game->ruby;
    EXPECT_EQ(ClaimQuest("1").success, 1);
    EXPECT_EQ(ClaimQuest("1").success, 0);
    EXPECT_EQ(ReClaimQuest("1").success, 1);
    EXPECT_EQ(ReClaimQuest("1").success, 0);
    // Each of the two claims pays in full: 2 x 20 rubies and 2 x 30 tokens.
    EXPECT_EQ(std::tuple(m_Game->ruby, Record().challenge_token), std::tuple(ruby + 40, 60));
    // Four calls leave two events, so a refused claim logs nothing. The size is asserted because
    // the next line indexes the list.
    ASSERT_EQ(analytics.Events("challenge7_claim_quest").size(), 2u);
    EXPECT_EQ(analytics.Events("challenge7_claim_quest")[0].at("quest_type"), "KILL_BOSS");

    // June 4 begins at the third midnight after the start, which opens day 3. The kills recorded
    // on day 1 still count.
    GetClock().Set(DateTime(2025, 6, 4, 9, 0, 0));
    EXPECT_EQ(ClaimQuest("2").success, 1) << "day 3 has come";
    SaveAndRestart();
    EXPECT_TRUE(DBHelper::IsChallengeQuestReClaim("1"));
    EXPECT_TRUE(DBHelper::IsChallengeQuestClaim("2"));
}

TEST_F(Challenge7DaysClaimsTest, AMilestonePaysItsKeyOrItsTableOnceItsTokensAreThere) {
    EXPECT_EQ(ClaimMilestone(1).success, 0) << "no tokens yet";
    // Tokens are written straight into the record, so milestones are tested without going through
    // quests.
    Record().challenge_token = 30;
    EXPECT_EQ(ClaimMilestone(1).success, 1) << "a goal equal to the tokens is reached";
    EXPECT_EQ(ClaimMilestone(1).success, 0);
    // The WoodChest reward arrives as one silver key, and the repeated claim has not added
    // another.
    EXPECT_EQ(Progress().keys.GetOr("silver"), 1);

    Record().challenge_token = 100;
    const int gold = m_Game->gold;
    AnalyticsSpy analytics;
    EXPECT_EQ(ClaimMilestone(2).success, 1);
    EXPECT_EQ(m_Game->gold, gold + 70);
    EXPECT_EQ(analytics.Events("challenge7_claim_chest").size(), 1u);
    // Its goal of 0 is met by any token count, so the refusal comes from the missing rewards
    // alone.
    EXPECT_EQ(ClaimMilestone(3).success, 0) << "a milestone without rewards pays nothing";
    EXPECT_FALSE(DBHelper::IsChallengeRewardClaim(3)) << "and is not marked";
    EXPECT_EQ(ClaimMilestone(7).success, 0) << "no such milestone";
    SaveAndRestart();
    EXPECT_TRUE(DBHelper::IsChallengeRewardClaim(2));
}

}  // namespace
