// The shipped quests: every counter that the game feeds has rows and a text, the chests open along the bar that the
// day's and the week's tokens fill, and every lifetime ladder rises.

#include <map>
#include <set>

#include "data/quests/quests.h"
#include "foundation/text/language_utils.h"
#include "progression/quests/quest_kind.h"
#include "support/data_test.h"

namespace {

// The tests read the shipped tables rather than rows of their own, so a failure here points at the
// data or at an enum that has moved away from it.
class QuestContent : public ShippedDataTest {
protected:
    Shared<DBGameData> m_Game = CreatePlayer();
};

// Turns an enum into the set of its value names, because the quest rows name their counter as
// text.
template <class Variable>
std::set<std::string> Names() {
    std::set<std::string> names;
    for (const Variable variable : EnumValues<Variable>()) names.insert(EnumName(variable));
    return names;
}

// Adds up the daily and weekly token rewards of one quest and skips the rest: 30 gold and 20 daily
// tokens give 20.
int Tokens(const QuestRow& quest) {
    int tokens = 0;
    for (const auto& reward : quest.rewards)
        if (reward.item_type == "daily_quest_token" || reward.item_type == "weekly_quest_token")
            tokens += reward.amount;
    return tokens;
}

struct Case {
    const QuestKind* kind;
    std::set<std::string> counters;
};

TEST_F(QuestContent, EveryCounterHasItsRowsTextsAndTheTokensOpenEveryChest) {
    const Case cases[] = {{&QuestKinds::Daily, Names<DailyQuestVariable>()},
                          {&QuestKinds::Weekly, Names<WeeklyQuestVariable>()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->title);
        // A second row for the same counter makes the insert report false, which is how duplicates
        // are found.
        std::set<std::string> fed;
        int tokens = 0;
        for (const auto& quest : c.kind->quests()) {
            EXPECT_TRUE(c.counters.contains(quest->variable)) << quest->questId;
            EXPECT_TRUE(fed.insert(quest->variable).second) << "one row a counter: " << quest->variable;
            EXPECT_GT(Tokens(*quest), 0) << quest->questId;
            tokens += Tokens(*quest);
        }
        // Starts at 0, so the first chest must ask for more than nothing, and each later chest for
        // more than the one before. After the loop it holds the last chest's value.
        int goal = 0;
        for (const auto& chest : c.kind->chests()) {
            EXPECT_EQ(chest->variable, c.kind->tokenVariable);
            EXPECT_GT(chest->value, goal) << chest->questId;
            EXPECT_FALSE(chest->rewards.empty()) << chest->questId;
            goal = chest->value;
        }
        EXPECT_EQ(goal, 100) << "the bar runs to 100";
        EXPECT_GE(tokens, goal) << "a day's or a week's quests open every chest";
        // The token counter belongs to the chests and has no quest row, so it joins the set here.
        // The comparison then fails both for a counter without a row and for a row without a
        // counter.
        fed.insert(c.kind->tokenVariable);
        EXPECT_EQ(fed, c.counters);
        for (const std::string& counter : c.counters)
            EXPECT_NE(
                LanguageUtils::GetLocalizeString(c.kind->descPrefix + counter, "", LanguageCategory::DailyQuest_Achie),
                "")
                << counter;
    }
}

TEST_F(QuestContent, EveryLifetimeCounterHasARisingLadderAndAText) {
    // A counter not seen before reads as 0, so its first stage must lie above 0. Stages are
    // compared in table order: goals 3, 9 pass, while 9, 3 or 3, 3 fail.
    std::map<std::string, int> top;
    for (const auto& stage : DBHelper::GetListGameAchievement()) {
        SCOPED_TRACE(stage->questId);
        EXPECT_GT(stage->value, top[stage->variable]) << "goals rise along the ladder";
        EXPECT_FALSE(stage->rewards.empty());
        top[stage->variable] = stage->value;
    }
    std::set<std::string> counters;
    for (const auto& [counter, goal] : top) counters.insert(counter);
    EXPECT_EQ(counters, Names<GameAchievementVariable>());
    for (const std::string& counter : counters)
        EXPECT_NE(LanguageUtils::GetLocalizeString("game_achievement_desc_" + counter, "",
                                                   LanguageCategory::DailyQuest_Achie),
                  "")
            << counter;
    // The table holds several stages for a counter, but the tab's list must shrink them to a
    // single row each.
    EXPECT_EQ(QuestKinds::Achievement.quests().size(), counters.size()) << "one row a counter on the tab";
}

}  // namespace
