/*
 * Exercises battle pass tokens, skip prices, reward columns and the tasks that feed on recorded
 * achievements. A test first adds table rows, then drives the code through calls such as
 * RecordAchievement or IncreaseBPToken, and reads the result from the progress record, a SQL
 * query, the analytics spy or the completion popup. The fake clock decides what is open, so the
 * date has to be moved before the call whose outcome depends on it. Season 3 and its player are
 * shared by the tests through the fixture.
 */
#include "data/battle_pass/battle_pass.h"
#include "data/enums/game_feature.h"
#include "data/quests/achievements.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/reflect/json.h"
#include "engine/ui/ui_label.h"
#include "progression/achievements/achievement_utils.h"
#include "progression/achievements/popup_achievement_complete.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using namespace AchievementUtils;
using namespace DBHelper;

class BattlePassTasksTest : public DataTest {
protected:
    BattlePassTasksTest() {
        // March 2 lies inside the season added below, so the pass is running unless a test moves
        // the clock.
        GetClock().Set(DateTime(2025, 3, 2));
        AddRows<DBBattlePassSeason>(
            R"({"season":3,"show":1,"name_code":"thaw","start_date":"2025-03-01","end_date":"2025-04-01"})");
        Progress().bp_season = 3;
    }

    // A task is two rows joined by the id: the achievement row holds what is measured and the
    // goal, the task row puts it into season 3 with its type and opening day. The doubled braces
    // are fmt escapes for the literal braces of the JSON.
    void AddTask(const char* id, const char* type, AchivementRecordType kind, const char* comparison, int goal,
                 int opensOnDay = 0) {
        AddRows<DBAchievement>(
            fmt::format(R"({{"achieveId":"{}","variable":"Kill","rtype":{},"comparison":"{}","value":{}}})", id,
                        static_cast<int>(kind), comparison, goal));
        AddRows<DBBattlePassTask>(
            fmt::format(R"({{"season":3,"action":"{}","type":"{}","dul":{}}})", id, type, opensOnDay));
    }

    static bool Shown() { return static_cast<bool>(InstanceOf<PopupAchievementComplete>()); }

    // The made-up tasks have no texts, so their completion popup shows the bare ids.
    void TearDown() override {
        for (const std::string& error : TakeErrors())
            if (!error.starts_with("Missing text: ")) ADD_FAILURE() << "logged error: " << error;
    }

    // Member initializers run before the constructor body, so the player already exists when the
    // body sets bp_season.
    Shared<DBGameData> m_Game = CreatePlayer();
};

// The zero addition gives neither tokens nor an event. The logged levels match the tokens held
// before each addition: 0 tokens stand at reward 1, and 25 are past the 20 of reward 3 but short
// of the 30 of reward 4.
TEST_F(BattlePassTasksTest, TokensCountOnlyInAnOpenRunningPass) {
    AddRows<DBBattlePassReward>(R"([{"season":3,"rewardId":1,"token":0},{"season":3,"rewardId":2,"token":10},
        {"season":3,"rewardId":3,"token":20},{"season":3,"rewardId":4,"token":30}])");
    Progress().SetUnlockedFeature(GameFeature::BattlePass);
    AnalyticsSpy analytics;
    IncreaseBPToken(*m_Game, 0, "bp_task");
    IncreaseBPToken(*m_Game, 25, "bp_task");
    IncreaseBPToken(*m_Game, 25, "bp_task");
    // The end date itself is already outside the season, so the last 25 tokens are dropped and the
    // total stays 50.
    GetClock().Set(DateTime(2025, 4, 1));
    IncreaseBPToken(*m_Game, 25, "bp_task");

    EXPECT_EQ(Progress().bp_token, 50);
    EXPECT_EQ(ToJson(analytics.Events("battle_pass_add_score")),
              R"([{"level":"1","season_id":"3","goal":"30","score":"25","current_score":"25","name_code":"thaw"},)"
              R"({"level":"3","season_id":"3","goal":"30","score":"25","current_score":"50","name_code":"thaw"}])");
}

// An entry that is no number reads as 0 and keeps its place, so later prices do not shift. A pass
// beyond the list, such as 7 of 3, gets the last price.
TEST_F(BattlePassTasksTest, SkipPricesAreReadOnceAndTheLastRepeats) {
    SetConfig("bp_pass_price", "150,x,300");
    EXPECT_EQ(GetPriceBPByPass(7), 300);
    // The list was parsed by the call above, so this new text must have no effect. The first price
    // lookup therefore has to come after the config is set.
    SetConfig("bp_pass_price", "1");
    EXPECT_THAT(GetBPPassPrice(), testing::ElementsAre(150, 0, 300));
}

// Only one reward column is filled. It must come back after a restart, while the other column
// stays SQL null rather than taking a copy or an empty list.
TEST_F(BattlePassTasksTest, EachTrackKeepsItsOwnColumn) {
    AddRows<DBBattlePassReward>(R"({"season":3,"rewardId":1,"data":[{"item_type":"ruby","amount":9}]})");
    Restart();
    EXPECT_EQ(GetListBPReward(3).at(0)->data.at(0).amount, 9);
    EXPECT_EQ(Sql("select db_box_bp is null from DBBattlePassReward"), "1");
}

// One batch of reports gives three results: the sum 5 + 8 + 3 = 16, the largest 8 and the smallest
// 3. The lower-case "kill" must not match, or the sum would be 66 and the maximum 50.
TEST_F(BattlePassTasksTest, ReportsCombineByKindAndReachOnlyOpenTasks) {
    using enum AchivementRecordType;
    AddTask("sum", "daily", Accumulate, ">=", 100);
    AddTask("most", "season", Max, ">", 8);
    AddTask("least", "season", Min, "<=", 3);
    AddTask("late", "season", Accumulate, ">=", 1, 5);
    // With nothing recorded a "<=" task is not yet a success, although a plain 0 would satisfy "<=
    // 3".
    EXPECT_FALSE(CheckAchievementSuccess("least"));

    RecordAchievement({{"Kill", 5}, {"Kill", 8}, {"Kill", 3}, {"kill", 50}});
    EXPECT_EQ(std::tuple(GetAchivementValue("sum"), GetAchivementValue("most"), GetAchivementValue("least")),
              std::tuple(16, 8, 3));
    // The comparison is strict here: 8 is not greater than 8.
    EXPECT_FALSE(CheckAchievementSuccess("most"));
    EXPECT_TRUE(CheckAchievementSuccess("least"));

    // Five days after the season's start the late task opens. It counts from there, so it holds 2
    // and none of the 16 reported earlier.
    GetClock().Set(DateTime(2025, 3, 6));
    RecordAchievement("Kill", 2);
    EXPECT_EQ(GetAchievementProgress("late"), 2);
}

// Which daily tasks are drawn is left open, so the test adds up the progress of the five: one kill
// gives 1 to a drawn task and 0 to the others. A task of type "always" counts outside the draw.
TEST_F(BattlePassTasksTest, OnlyTheDrawnDailyTasksCount) {
    for (const char* id : {"a", "b", "c", "d", "e"}) AddTask(id, "daily", AchivementRecordType::Accumulate, ">=", 9);
    AddTask("every", "always", AchivementRecordType::Accumulate, ">=", 9);
    RecordAchievement("Kill", 1);

    int counted = 0;
    for (const char* id : {"a", "b", "c", "d", "e"}) counted += GetAchievementProgress(id);
    EXPECT_EQ(counted, 3);
    EXPECT_EQ(GetAchievementProgress("every"), 1);
}

TEST_F(BattlePassTasksTest, AnUnclaimedSuccessIsAnnouncedOnce) {
    AddTask("fresh", "season", AchivementRecordType::Accumulate, ">=", 2);
    AddTask("claimed", "season", AchivementRecordType::Accumulate, ">=", 2);
    SetAchievementComplete("claimed");

    // Reads the row texts from the popup on screen. A closed popup also gives an empty list, so an
    // empty result alone does not prove that it is showing.
    const auto rows = [] {
        std::vector<std::string> texts;
        if (!Shown()) return texts;
        for (const Node* row : PopupAchievementComplete::getInstance().m_Content->Children())
            texts.push_back(row->FindComponent<AchievementCompleteItem>()->txt->Text());
        return texts;
    };
    RecordAchievement("Kill", 2);
    EXPECT_THAT(rows(), testing::ElementsAre("fresh"));
    RunSeconds(1);
    RecordAchievement("Kill", 1);
    EXPECT_THAT(rows(), testing::IsEmpty()) << "shown again, and empty";
    // Now 3.5 s have passed since the first showing but 2.5 s since the second, so a timer left
    // from the first must not close the popup. One more second takes the second showing past its 3
    // s.
    RunSeconds(2.5f);
    EXPECT_TRUE(Shown()) << "each showing stays 3 s";
    RunSeconds(1);
    EXPECT_FALSE(Shown());
}

// The variable names a user property, so the achievement succeeds once the world's completion is
// stored, with no RecordAchievement call in between.
TEST_F(BattlePassTasksTest, WorldAchievementsMeasureAUserProperty) {
    AddRows<DBAchievement>(R"({"achieveId":"World1_5min","variable":"World1.Times","comparison":"<","value":300})");
    EXPECT_FALSE(CheckAchievementSuccess("World1_5min"));
    UserData::SetWorldLevelComplete(1, 300, false);
    EXPECT_TRUE(CheckAchievementSuccess("World1_5min"));
}

}  // namespace
