// The shipped seven-day challenge: every day has quests, every quest type is asked for and has its text, the points
// of all quests reach the last milestone, and every milestone pays.

#include <set>

#include "data/challenge/challenge_7days.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "progression/challenge/challenge_7days_claims.h"
#include "support/data_test.h"

namespace {

// Adds no rows of its own; the expectations run against the shipped tables, and the player is
// needed for the milestone claims below.
class Challenge7DaysContent : public ShippedDataTest {
protected:
    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(Challenge7DaysContent, EveryDayAndTypeHasQuestsAndThePointsOpenEveryMilestone) {
    std::set<int> days;
    std::set<ChallengeQuestType> types;
    // Sums the tokens of one claim per quest. Second claims after an advert are left out, so the
    // last milestone must be reachable without them.
    int points = 0;
    for (Challenge7DaysModel& quest : DBHelper::GetList7DaysChallengeConfig().listModel) {
        SCOPED_TRACE(quest.c_uid);
        days.insert(quest.day);
        types.insert(quest.quest_type);
        const Shared<OfferData> bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(quest.rewards);
        EXPECT_GT(bundle->challenge_token, 0);
        EXPECT_GT(bundle->ruby, 0) << "the row shows the rubies it pays";
        points += bundle->challenge_token;
    }
    EXPECT_EQ(days, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    // A set keeps a type once however many quests ask for it, so equal sizes mean that no type is
    // left out.
    EXPECT_EQ(types.size(), EnumValues<ChallengeQuestType>().size());
    // The text key ends in the lower-case type name: KILL_BOSS looks up
    // beginner_challenge_desc_kill_boss. A new quest type therefore needs a text of its own.
    for (const ChallengeQuestType type : EnumValues<ChallengeQuestType>())
        EXPECT_NE(LanguageUtils::GetLocalizeString("beginner_challenge_desc_" + StringUtils::ToLower(EnumName(type)),
                                                   "", LanguageCategory::BeginnerChallenge),
                  "")
            << EnumName(type);

    // Starting from 0 makes the first goal positive, and the strict comparison rules out two
    // milestones at the same place on the bar.
    int goal = 0;
    // The whole total is granted before the loop, so a claim fails here if its goal is out of
    // reach or its rewards are missing.
    DBHelper::Progress().challenge_7days->challenge_token = points;
    for (const Challenge7DaysRewardModel& milestone : DBHelper::GetList7DaysChallengeRewardConfig().listReward) {
        SCOPED_TRACE(milestone.index);
        EXPECT_GT(milestone.token, goal) << "goals rise along the bar";
        goal = milestone.token;
        EXPECT_EQ(Challenge7DaysClaims::ClaimMilestone(milestone.index).success, 1);
    }
    // As the goals rise, the one left from the loop is also the highest.
    EXPECT_GE(points, goal) << "the quests reach the last milestone";
}

}  // namespace
