/*
 * Checks what the seven-day board derives from the quest table and the player's record: the order
 * of a day's quests, the state of a day and the fill of the milestone bar. The first two are
 * computed afresh at each call, so a test changes points, claims or the clock and asks again. The
 * bar is plain arithmetic on goals and tokens and needs no record.
 */
#include "progression/challenge/challenge_7days_board.h"

#include "data/challenge/challenge_7days.h"
#include "data/save/progress.h"
#include "support/data_test.h"

namespace {

using namespace Challenge7DaysBoard;
using DBHelper::Progress;

class Challenge7DaysBoardTest : public DataTest {
protected:
    Challenge7DaysBoardTest() {
        GetClock().Set(DateTime(2025, 6, 1, 15, 0, 0));
        AddRows<DBChallengePeriod>(R"([{"id":1,"day":1,"quest_type":"KILL_BOSS","quest_goal":4},
            {"id":2,"day":1,"quest_type":"GET_GOLD","quest_goal":100},
            {"id":3,"day":1,"quest_type":"WATCH_AD","quest_goal":2},
            {"id":4,"day":1,"quest_type":"OPEN_CHEST","quest_goal":1},
            {"id":5,"day":2,"quest_type":"LOGIN","quest_goal":2}])");
        // The start is taken after the clock is set, because the days are counted from it.
        Record().SetActiveTime();
    }

    Challenge7Days& Record() { return *Progress().challenge_7days; }
    // Joins the quest ids in display order. The ids are single digits, so "4312" reads as quest 4,
    // then 3, 1 and 2.
    std::string Listed(int day, bool reclaimOffered) {
        std::string ids;
        for (const auto& quest : DayQuests(DBHelper::GetList7DaysChallengeConfig(), day, reclaimOffered))
            ids += quest.c_uid;
        return ids;
    }

    Shared<DBGameData> m_Game = CreatePlayer();
};

// Quests 3 and 4 have met their goals. Of the rest, quest 1 stands at 3/4 and goes before quest 2
// at 10/100, although quest 2 has more points.
TEST_F(Challenge7DaysBoardTest, ADayListsWaitingClaimsFirstAndClaimedOnesLast) {
    Record().SetChallengePoint(ChallengeQuestType::KILL_BOSS, 3);
    Record().SetChallengePoint(ChallengeQuestType::GET_GOLD, 10);
    Record().SetChallengePoint(ChallengeQuestType::WATCH_AD, 2);
    Record().SetChallengePoint(ChallengeQuestType::OPEN_CHEST, 1);
    EXPECT_EQ(Listed(1, true), "4312") << "done ones first, the later moved before; then by progress";
    Record().SetChallengeQuestClaim("3", true);
    EXPECT_EQ(Listed(1, true), "4312") << "a claimed quest waiting for its advert stays in front";
    EXPECT_EQ(Listed(1, false), "4123") << "without the advert it sinks to the end";
    // With both claims used up, the offered advert no longer holds the quest in front.
    Record().SetChallengeQuestReClaim("3", true);
    EXPECT_EQ(Listed(1, true), "4123");
}

TEST_F(Challenge7DaysBoardTest, ADayIsLockedUntilItComesThenWaitsThenIsDone) {
    const auto config = DBHelper::GetList7DaysChallengeConfig();
    EXPECT_EQ(GetDayStatus(config, 2), ChallengeDayStatus::Lock);
    EXPECT_EQ(GetDayStatus(config, 1), ChallengeDayStatus::RemainQuest);
    // From June 1 at 15:00 the first midnight is June 2 and the second is June 3, so this is the
    // first moment of day 2.
    GetClock().Set(DateTime(2025, 6, 3, 0, 0, 0));
    Record().SetChallengePoint(ChallengeQuestType::LOGIN, 2);
    EXPECT_EQ(GetDayStatus(config, 2), ChallengeDayStatus::CanClaim) << "day 2 begins at the second midnight";
    Record().SetChallengeQuestClaim("5", true);
    EXPECT_EQ(GetDayStatus(config, 2), ChallengeDayStatus::ClaimedAll);
}

// The fill is the share of the way from the previous goal to this one, held between 0 and 1: 50
// tokens between 30 and 70 give 20/40 = 0.5, and 71 would give 41/40 but stays at 1.
TEST_F(Challenge7DaysBoardTest, TheBarFillsEachSegmentBetweenItsGoals) {
    struct Case {
        int goal, previous, tokens;
        float fill;
    };
    for (const Case& c : {Case{30, 0, 0, 0}, Case{30, 0, 15, 0.5f}, Case{30, 0, 30, 1}, Case{70, 30, 30, 0},
                          Case{70, 30, 50, 0.5f}, Case{70, 30, 71, 1}})
        EXPECT_FLOAT_EQ(SegmentFill(c.goal, c.previous, c.tokens), c.fill) << c.goal << " at " << c.tokens;
}

}  // namespace
