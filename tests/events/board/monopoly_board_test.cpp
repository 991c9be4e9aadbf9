/*
 * Plays the board game's rules without its panel: how a throw is chosen and paid for, where the
 * piece ends, what it grants and what is saved. Most tests lay a ring of twenty slots through the
 * data tables, set the player's tokens, dice and slot directly in the save data, throw, and read
 * the same data back. The board also leaves a stack of steps for the panel to play, which the
 * tests unwind to check the order of moves and toasts. Tests of the static functions need no ring.
 */
#include "events/board/monopoly_board.h"

#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "events/board/monopoly_utils.h"
#include "events/mini/with_mini_event.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"

namespace {

using DBHelper::Progress;

// A ring of plain gold slots, with the kinds a case needs put in by slot.
class MonopolyBoardTest : public WithMiniEvent<MiniEventType::Monopoly, DataTest> {
protected:
    MonopolyBoardTest() {
        CreatePlayer();
        OpenWindow();
    }

    // Writes one row for each slot as a JSON array and loads it into the board, which has to
    // happen before a throw. Slots not named in kinds become "Reward".
    void Ring(std::map<int, std::string> kinds) {
        std::string rows = "[";
        for (int slot = 0; slot < MonopolyBoard::MONOPOLY_SLOT_COUNT; ++slot) {
            const std::string kind = kinds.contains(slot) ? kinds[slot] : "Reward";
            // A paying slot grants 100 gold plus its own number, so the gold gained tells where
            // the piece landed: 101 means slot 1. The other kinds get an empty reward list.
            const bool pays = kind == "Reward" || kind == "Jackpot" || kind == "Lucky";
            rows += fmt::format(R"({}{{"slot_number":{},"slot_type":"{}","rewards":[{}]}})", slot ? "," : "", slot,
                                kind, pays ? fmt::format(R"({{"item_type":"gold","amount":{}}})", 100 + slot) : "");
        }
        AddRows<DBMiniEventMonopolySpin>(rows + "]");
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(board.LoadConfig());
    }

    static MonopolyData& Data() { return *Progress().mini_event_monopoly_data; }
    static MiniEventData& Day() { return *DBHelper::GetMiniEventData("mini_event_monopoly"); }
    // Plays the stack back as the panel does, top first.
    std::vector<std::string> Steps() {
        // Unwinding empties the stack, so a second call returns just the steps pushed since the
        // first. Steps of other kinds and empty toasts are dropped from the list.
        std::vector<std::string> steps;
        while (!board.actionStack.empty()) {
            const MonopolyStep step = board.actionStack.back();
            board.actionStack.pop_back();
            if (step.kind == MonopolyStep::Kind::Move) steps.push_back(fmt::format("move {}", step.slot));
            if (step.kind == MonopolyStep::Kind::Toast && !step.toast.empty()) steps.push_back(step.toast);
        }
        return steps;
    }

    MonopolyBoard board;
};

TEST_F(MonopolyBoardTest, TheDieFollowsItsRatesCutToWholePercentsAndFallsBackToOne) {
    struct Case {
        const char* rates;
        int draw;
        int face;
    };
    // The rates add up to the bounds 40, 70, 90, 95, 98 and 100, and the face is the first whose
    // bound reaches the draw: 40 still gives 1, 41 gives 2, and 96 is past the fourth bound and
    // gives 5.
    for (const Case& c : {Case{"0.4|0.3|0.2|0.05|0.03|0.02", 1, 1}, Case{"0.4|0.3|0.2|0.05|0.03|0.02", 40, 1},
                          Case{"0.4|0.3|0.2|0.05|0.03|0.02", 41, 2}, Case{"0.4|0.3|0.2|0.05|0.03|0.02", 95, 4},
                          Case{"0.4|0.3|0.2|0.05|0.03|0.02", 96, 5}, Case{"0.4|0.3|0.2|0.05|0.03|0.02", 100, 6},
                          Case{"0|0|0|0|0|0|1", 50, 1}, Case{"0.1|0.1", 50, 1}, Case{"0.1|0.1", 15, 2}}) {
        EXPECT_EQ(MonopolyUtils::DiceFace(c.rates, c.draw), c.face) << c.rates << " " << c.draw;
    }
    // The one error comes from "0.1|0.1" with a draw of 50, as its bounds end at 20. Taking the
    // errors also clears them, so the next count starts from zero.
    EXPECT_EQ(TakeErrors().size(), 1u) << "a list too short for the draw is logged; seven rates are only read to six";
    EXPECT_EQ(MonopolyUtils::DiceFace("x|0.5", 60), 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(MonopolyBoardTest, APressThrowsByTokenOrAdvertOrSendsToTheOffers) {
    using enum MonopolyRollAnswer;
    struct Case {
        bool playing;
        int tokens, ads, left;
        MonopolyRollAnswer answer;
    };
    // The cases fix the order of the checks. A throw still playing wins over everything, then an
    // empty daily allowance, which beats even five tokens. After that a token is used before an
    // advert, and the offers come when both are gone.
    for (const Case& c :
         {Case{true, 5, 3, 10, Skip}, Case{false, 5, 3, 10, TokenThrow}, Case{false, 0, 3, 10, AdThrow},
          Case{false, 0, 0, 10, Offers}, Case{false, 5, 3, 0, OutOfDice}, Case{false, 0, 3, 0, OutOfDice}}) {
        EXPECT_EQ(MonopolyBoard::AnswerRoll(c.playing, c.tokens, c.ads, c.left), c.answer)
            << c.tokens << " " << c.ads << " " << c.left;
    }
}

TEST_F(MonopolyBoardTest, ThrowsSpendGrantAndCountLapsInOneSave) {
    Ring({{0, "Start"}});
    Data().mini_event_monopoly_token = 2;
    Data().mini_event_monopoly_elective_dice = 1;
    Data().current_slot = 18;
    AnalyticsSpy analytics;
    const int64_t gold = DBHelper::GetGameData()->gold;

    // 18 + 3 = 21 wraps to slot 1 on a ring of 20. That passes slot 0 and counts one lap, and the
    // landing pays 101 gold. The elective die is spent and the throw counts towards the day's
    // play.
    board.OnClickChooseElectiveDice(3);  // 18 -> 1, past the start
    EXPECT_EQ(std::tuple(Data().current_slot, Data().current_cumulative_spins, Data().mini_event_monopoly_elective_dice,
                         Day().today_play),
              std::tuple(1, 1, 0, 1));
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 101);
    EXPECT_EQ(board._listSlotRewardData.size(), 1u);
    EXPECT_EQ(Steps(), std::vector<std::string>{"move 1"});

    const int face = board.DoRollDice();
    // At most 1 + 6 = 7, so this throw cannot wrap. With no jackpot or special slot on the ring,
    // the piece stays where the face puts it.
    EXPECT_EQ(Data().current_slot, 1 + face);
    EXPECT_EQ(std::tuple(Data().mini_event_monopoly_token, Day().today_play), std::tuple(1, 2));
    const int ads = Day().mini_event_ad_play;
    // A throw by advert leaves the tokens alone and lowers mini_event_ad_play, which counts down
    // the adverts still to be used.
    board.DoRollDiceByAdWatched();
    EXPECT_EQ(std::tuple(Data().mini_event_monopoly_token, Day().today_play, Day().mini_event_ad_play),
              std::tuple(1, 3, ads - 1));
    // Token and advert throws share one analytics event, while the elective die has its own.
    EXPECT_EQ(analytics.Events("mini_event_monopoly_play").size(), 2u);
    EXPECT_EQ(analytics.Events("mini_event_monopoly_select_dice_play").size(), 1u);
    // Three throws of three different kinds have all come off the same daily allowance.
    EXPECT_EQ(board.SpinLeft(), 97);

    SaveAndRestart();
    // Still 1, because the two later throws reach slot 13 at the furthest and never pass slot 0
    // again.
    EXPECT_EQ(Progress().mini_event_monopoly_data->current_cumulative_spins, 1) << "the lap is saved with the throw";
}

TEST_F(MonopolyBoardTest, ASpecialSlotStepsOnceMoreAndShowsItsToastBetweenTheMoves) {
    // Two special slots side by side make a step land on another special one, so a single throw
    // runs through a chain of steps.
    Ring({{0, "Special"}, {19, "Special"}, {1, "Start"}});
    struct Case {
        const char* rate;
        int from;
        int ends;
        int laps;
        const char* toast;
    };
    // The first rate is the chance of a step forward, the second of a step back. From 17 the piece
    // goes 19, 0, 1; from 18 it goes 0, 19, 18. The second case never touches the start slot at 1
    // and still has one lap, so laps are counted at slot 0, and stepping back over it takes none
    // away.
    for (const Case& c : {Case{"1|0", 17, 1, 1, "You got lucky, take one step forward!"},
                          Case{"0|1", 18, 18, 1, "You've had bad luck, take one step backward!"}}) {
        SetConfig("monopoly_special_rate", c.rate);
        Data().current_slot = c.from;
        Data().current_cumulative_spins = 0;
        board.OnClickChooseElectiveDice(2);  // onto slot 19 or 0
        EXPECT_EQ(Data().current_slot, c.ends) << c.rate;
        EXPECT_EQ(Data().current_cumulative_spins, c.laps) << c.rate;
        const int special = (c.from + 2) % 20;
        // Forward from 19 reaches the special 0, which steps again: the chain ends on the start slot.
        if (c.from == 17) {
            EXPECT_EQ(Steps(), (std::vector<std::string>{"move 19", c.toast, "move 0", c.toast, "move 1"}));
        } else {
            EXPECT_EQ(Steps(), (std::vector<std::string>{fmt::format("move {}", special), c.toast, "move 19", c.toast,
                                                         "move 18"}));
        }
    }
    SetConfig("monopoly_special_rate", "");
    Data().current_slot = 18;
    board.OnClickChooseElectiveDice(2);
    EXPECT_EQ(Data().current_slot, 0) << "without rates the special slot keeps the piece";
}

TEST_F(MonopolyBoardTest, TokenThrowsLeaveTheJackpotUnlessItsDrawAllowsAndNeverThrowForEver) {
    Ring({{3, "Jackpot"}});
    // The die gives 1 or 2 with equal chance. From slot 1 a 2 would reach the jackpot at 3, so
    // forty throws in a row ending on 2 could hardly happen without the re-throw.
    SetConfig("mini_game_monopoly_dice_rate", "0.5|0.5|0|0|0|0");
    Data().mini_event_monopoly_token = 100;
    SetConfig("monopoly_jackpot_rate", "0");
    for (int i = 0; i < 40; ++i) {
        Data().current_slot = 1;
        board.DoRollDice();
        EXPECT_EQ(Data().current_slot, 2) << "a face of 2 would end on the jackpot";
    }
    // Every face the die can give ends on the jackpot: the re-throws stop and the last throw stands.
    SetConfig("mini_game_monopoly_dice_rate", "oops");
    Data().current_slot = 2;
    board.DoRollDice();
    EXPECT_EQ(Data().current_slot, 3);
    // The unreadable rates log errors; how many is not checked here.
    TakeErrors();
    SetConfig("monopoly_jackpot_rate", "1");
    SetConfig("mini_game_monopoly_dice_rate", "0|1|0|0|0|0");
    Data().current_slot = 1;
    board.DoRollDice();
    EXPECT_EQ(Data().current_slot, 3) << "with a chance of 1 the jackpot may come";
}

TEST_F(MonopolyBoardTest, SlotsWithoutAnythingToShowGrantNothing) {
    AddRows<DBMiniEventMonopolySpin>(R"([{"slot_type":"Start"},{"slot_type":"Reward","rewards":[]},
        {"slot_type":"Lucky","rewards":[]},{"slot_type":"Jackpot"},{"slot_type":"None"},{"slot_type":"Nonsense"}])");
    // Six rows above and fourteen here make the twenty slots that LoadConfig asks for.
    for (int i = 6; i < 20; ++i) AddRows<DBMiniEventMonopolySpin>(R"({"slot_type":"Reward"})");
    ASSERT_TRUE(board.LoadConfig());
    // A kind the board does not know is read as None instead of failing the load.
    EXPECT_EQ(board.Slots()[5].slotType, MonopolySlotType::None);
    Data().mini_event_monopoly_elective_dice = 6;
    const int64_t gold = DBHelper::GetGameData()->gold;
    // From slot 0 the faces 1 to 5 land on the five odd rows in turn, and six dice are enough for
    // them.
    for (int face = 1; face <= 5; ++face) {
        Data().current_slot = 0;
        board.OnClickChooseElectiveDice(face);
    }
    EXPECT_TRUE(board._listSlotRewardData.empty());
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold);
}

TEST_F(MonopolyBoardTest, NothingIsThrownAfterTheWindowsEnd) {
    Ring({});
    Data().mini_event_monopoly_token = 3;
    Data().mini_event_monopoly_elective_dice = 3;
    // One second past seven days from the moment the fixture opened the window.
    GetClock().Set(WallClock::Now().AddDays(7).AddSeconds(1));
    const int64_t gold = DBHelper::GetGameData()->gold;
    // A refused throw answers 0, which is no face of the die, and must spend nothing, move nothing
    // and leave the panel no steps.
    EXPECT_EQ(board.DoRollDice(), 0);
    EXPECT_EQ(board.DoRollDiceByAdWatched(), 0);
    EXPECT_FALSE(board.OnClickChooseElectiveDice(2));
    EXPECT_EQ(std::tuple(Data().mini_event_monopoly_token, Data().mini_event_monopoly_elective_dice,
                         Data().current_slot, DBHelper::GetGameData()->gold),
              std::tuple(3, 3, 0, gold));
    EXPECT_TRUE(board.actionStack.empty());
}

TEST_F(MonopolyBoardTest, ABoardOfTooFewRowsIsRefused) {
    AddRows<DBMiniEventMonopolySpin>(R"([{"slot_type":"Start"},{"slot_type":"Reward"}])");
    // Two rows instead of twenty: the load answers false and logs one error.
    EXPECT_FALSE(board.LoadConfig());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(MonopolyBoardTest, TheTesterToolsGiveOnlyToTesters) {
    // For a player who is not a tester both calls do nothing; once the flag is set, each adds ten.
    MonopolyBoard::AddSpinTurn();
    MonopolyBoard::AddElectiveDice();
    EXPECT_EQ(std::tuple(Data().mini_event_monopoly_token, Data().mini_event_monopoly_elective_dice), std::tuple(0, 0));
    Progress().is_tester = 1;
    MonopolyBoard::AddSpinTurn();
    MonopolyBoard::AddElectiveDice();
    EXPECT_EQ(std::tuple(Data().mini_event_monopoly_token, Data().mini_event_monopoly_elective_dice),
              std::tuple(10, 10));
}

}  // namespace
