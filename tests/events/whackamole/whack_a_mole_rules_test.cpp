/*
 * Tests the rules of whack-a-mole without its popup: which mole is drawn, how the score moves,
 * which reward it earns and how a play is paid for or given back. The fixture's rows feed
 * WhackAMoleConfig::Load, whose result the tests hand to the drawing and reward calls. SpendPlay
 * opens a game and GetSmashPointReward closes it; RefundUnfinishedPlay gives back a play that was
 * spent but never closed. The counters behind this live in the save, so they outlast a restart.
 */
#include "events/whackamole/whack_a_mole_rules.h"

#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/progress.h"
#include "events/mini/with_mini_event.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using namespace WhackAMoleRules;
using DBHelper::Progress;

class WhackAMoleRulesTest : public WithMiniEvent<MiniEventType::WhackAMole, DataTest> {
protected:
    WhackAMoleRulesTest() {
        CreatePlayer();
        // Rates and times hold one value per level, split by bars. The rates of a level add up to
        // 1: 0.5 + 0.25 + 0.25, then 0.3 + 0.3 + 0.4, then Normal alone. Special has rate 0
        // throughout, so these draws never yield it.
        AddRows<DBMiniEventWhackAMoleHole>(R"([
            {"mode_type":"Normal","health":1,"point":10,"show_time":"1|1.2|0.8","spawn_rate":"0.5|0.3|1"},
            {"mode_type":"Boom","health":1,"point":-20,"show_time":"1|1|1","spawn_rate":"0.25|0.3|0"},
            {"mode_type":"Gold","health":1,"point":10,"show_time":"1|1|1","spawn_rate":"0.25|0.4|0"},
            {"mode_type":"Special","health":3,"point":50,"show_time":"2|2|2","spawn_rate":"0|0|0"}])");
        // The goals 30, 80 and 150 are the score tiers. The Progress row has a goal of 10 and
        // would be chosen for scores from 10 to 29 if its category were let in.
        AddRows<DBMiniEventReward>(R"([
            {"index":1,"mini_event_name_code":"mini_event_whackamole","category":"WhackAMoleSmashPoint","goal":30,
             "rewards":[{"item_type":"gold","amount":100}]},
            {"index":2,"mini_event_name_code":"mini_event_whackamole","category":"WhackAMoleSmashPoint","goal":80,
             "rewards":[{"item_type":"gold","amount":250}]},
            {"index":3,"mini_event_name_code":"mini_event_whackamole","category":"WhackAMoleSmashPoint","goal":150,
             "rewards":[{"item_type":"gold","amount":400}]},
            {"index":1,"mini_event_name_code":"mini_event_whackamole","category":"Progress","goal":10}])");
        OpenWindow();
    }

    static WhackAMoleData& Moles() { return *Progress().mini_event_whackamole_data; }
    static MiniEventData& Day() { return *DBHelper::GetMiniEventData("mini_event_whackamole"); }
};

TEST_F(WhackAMoleRulesTest, KindsAreDrawnByLevelAndTheLastLevelBringsOnlyNormalMoles) {
    const WhackAMoleConfig config = WhackAMoleConfig::Load();
    ASSERT_EQ(config.levelSpawnRates.size(), 3u);
    EXPECT_EQ(config.spawnSpeeds, (std::vector<double>{0.75, 0.3, 0.3}));
    struct Case {
        int level, draw;
        const char* kind;
    };
    // A draw from 1 to 100 is held against the running sum of the rates: at level 0 up to 50 is
    // Normal, up to 75 Boom, up to 100 Gold; at level 1 the bounds are 30, 60 and 100. Level 5
    // lies past the end and uses the last level's rates.
    for (const Case& c :
         {Case{0, 1, "Normal"}, Case{0, 50, "Normal"}, Case{0, 51, "Boom"}, Case{0, 76, "Gold"}, Case{0, 100, "Gold"},
          Case{1, 31, "Boom"}, Case{1, 61, "Gold"}, Case{2, 99, "Normal"}, Case{5, 99, "Normal"}}) {
        EXPECT_EQ(config.GetRandomMoleByLevel(c.level, c.draw)->mode_type, c.kind) << c.level << " " << c.draw;
    }
    // A level lasts 5 s and owns its lower bound: 4.99 is still level 0, 5.0 is level 1. From 10 s
    // on it stays at 2, the last index of the rates.
    for (const auto& [timer, level] : {std::pair(0.0, 0), {4.99, 0}, {5.0, 1}, {9.99, 1}, {10.0, 2}, {15.0, 2}})
        EXPECT_EQ(GetCurrentLevel(timer), level) << timer;
    // These levels run from 1 to 3, not from 0 to 2 as above: 0 is raised to 1 and 7 lowered to 3.
    EXPECT_EQ(std::tuple(HoleLevel(0), HoleLevel(1), HoleLevel(2), HoleLevel(7)), std::tuple(1, 1, 2, 3));
}

TEST_F(WhackAMoleRulesTest, EveryTwentiethGameAfterTheFirstIsSpecial) {
    std::vector<int> special;
    // Game 1 has no games before it, and zero is a multiple of 20 too, yet it is left out; 21 is
    // the first with twenty behind it.
    for (int game = 1; game <= 61; ++game)
        if (IsSpecialGame(game, 20)) special.push_back(game);
    EXPECT_EQ(special, (std::vector<int>{21, 41, 61}));
}

TEST_F(WhackAMoleRulesTest, ScoresNeverGoBelowZeroAndGoldDoublesWithItsOwnText) {
    const WhackAMoleConfig config = WhackAMoleConfig::Load();
    WhackAMoleScore score;
    score.AddPoint(30);
    // A gold mole first adds its 10 points, 30 to 40, and then doubles the whole score to 80, so
    // it queues two changes.
    score.AddMole(*config.Row(MoleHoleType::Gold));
    EXPECT_EQ(score.currentScore, 80);
    score.AddMole(*config.Row(MoleHoleType::Boom));
    // The score stops at 0, but the queued text keeps the full -100. The two calls after it change
    // nothing and queue nothing.
    score.AddPoint(-100);
    score.AddPoint(0);
    score.MultiplyPoint(0);
    EXPECT_EQ(score.currentScore, 0);
    std::vector<std::pair<std::string, int>> flown;
    flown.reserve(score.pointFlyQueue.size());
    for (const auto& change : score.pointFlyQueue) flown.emplace_back(change.text, change.score);
    EXPECT_EQ(flown, (std::vector<std::pair<std::string, int>>{
                         {"+30", 30}, {"+10", 40}, {"x2", 80}, {"-20", 60}, {"-100", 0}}));
}

TEST_F(WhackAMoleRulesTest, TheFinalScoreChoosesItsTierDoubledWithTheX2Offer) {
    const WhackAMoleConfig config = WhackAMoleConfig::Load();
    // The tier is the highest goal that the score reaches, so 79 still earns the one of 30. A null
    // tier, below the first goal, stands as 0 in these pairs.
    for (const auto& [score, goal] : {std::pair(0, 0), {29, 0}, {30, 30}, {79, 30}, {80, 80}, {150, 150}, {999, 150}}) {
        const Shared<DBMiniEventReward> tier = ChooseTier(config.listReward, score);
        EXPECT_EQ(tier ? tier->goal : 0, goal) << score;
    }
    EXPECT_FALSE(ChooseTier({}, 100));

    const int64_t gold = DBHelper::GetGameData()->gold;
    SmashResult below = GetSmashPointReward(config, 20, 2);
    EXPECT_EQ(below.bundle->CountItems(), 0) << "below the first tier nothing is granted";
    Day().buy_x2_offer = 1;
    // 60 is doubled to 120 and earns the tier of 80, whose 250 gold is paid once, not twice. The
    // kills come to 7 because the game below the first tier still counted its 2.
    SmashResult doubled = GetSmashPointReward(config, 60, 5);
    EXPECT_EQ(std::tuple(doubled.score, DBHelper::GetGameData()->gold - gold, Moles().total_mole_kill),
              std::tuple(120, 250, 7));
}

TEST_F(WhackAMoleRulesTest, APaidGameThatNeverEndedGivesItsPlayBack) {
    Moles().mini_event_whackamole_token = 2;
    AnalyticsSpy analytics;
    SpendPlay(false);
    // The event reports the balance from before the play was paid.
    EXPECT_EQ(analytics.Events("mini_event_whack_a_mole_play").at(0).GetOr("whackamole_before_token"), "2");
    EXPECT_EQ(std::tuple(Moles().mini_event_whackamole_token, Moles().total_play_time, Day().today_play),
              std::tuple(1, 1, 1));
    SaveAndRestart();  // killed in the game, after the save of the play
    EXPECT_TRUE(RefundUnfinishedPlay());
    EXPECT_EQ(std::tuple(Moles().mini_event_whackamole_token, Moles().total_play_time, Day().today_play),
              std::tuple(2, 0, 0));
    EXPECT_FALSE(RefundUnfinishedPlay()) << "once";

    const int ads = Day().mini_event_ad_play;
    const int64_t gold = DBHelper::GetGameData()->gold;
    // A play for an ad takes one from mini_event_ad_play and leaves the tokens alone.
    SpendPlay(true);
    EXPECT_EQ(std::tuple(Moles().mini_event_whackamole_token, Day().mini_event_ad_play), std::tuple(2, ads - 1));
    // Scoring closes the play, which is what rules out a refund after the restart. 40 points reach
    // the tier of 30 and pay 100.
    GetSmashPointReward(WhackAMoleConfig::Load(), 40, 4);
    SaveAndRestart();
    EXPECT_FALSE(RefundUnfinishedPlay()) << "a scored game is not given back";
    EXPECT_EQ(std::tuple(Moles().total_mole_kill, DBHelper::GetGameData()->gold - gold), std::tuple(4, 100));

    // A game begun before the window's end is scored after it; none begins after it.
    SpendPlay(false);
    GetClock().Set(WallClock::Now().AddDays(7).AddSeconds(1));
    GetSmashPointReward(WhackAMoleConfig::Load(), 30, 1);
    EXPECT_EQ(Moles().total_mole_kill, 5);
    EXPECT_FALSE(SpendPlay(false));
    EXPECT_EQ(Moles().mini_event_whackamole_token, 1);
}

}  // namespace
