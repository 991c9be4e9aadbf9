/*
 * Drives the season hub's second spin panel through its own click handler and checks what a spin
 * pays, when it pays and what the player sees meanwhile. The fixture gives one slot the whole draw
 * rate, so the prize and the resting place are known beforehand. One test follows the gold and the
 * animation states, the other the highlight and the sparks. Both put a token into the season
 * record before the press, since a spin uses one up.
 */
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/db_season_event_item.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "engine/animation/rig.h"
#include "engine/render/particle_system.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/panels/season_event_spin_panel2.h"
#include "events/season/panels/season_event_spin_reward_item2.h"
#include "events/season/with_season.h"
#include "support/free_rewards_test.h"

namespace {

// A season "leaf" with the board of lights: eight slots, of which only slot 1 can be drawn.
class SeasonBoardPanelTest : public WithSeason<> {
protected:
    SeasonBoardPanelTest() : WithSeason(R"("event_code":"leaf","event_name":"Harvest","event_activity":"spin2")") {
        // Only slot 1 has a rate above 0, so the draw can end nowhere else. Its pay of 10 × (1 +
        // 1) = 20 gold differs from each other slot's, which ties the gold to the slot.
        for (int i = 0; i < 8; ++i)
            AddRows<DBSeasonEventItem>(fmt::format(R"({{"event_code":"leaf","item_id":"s{}","category":"Spin",
                "item_data":[{{"item_type":"gold","amount":{}}}],"data":{{"spin_rate":{}}}}})",
                                                   i, 10 * (i + 1), i == 1 ? 1 : 0));
        m_Save->gold = 0;
        EXPECT_TRUE(DBHelper::CheckDailyLoginSeasonEvent());
        PopupSeasonEventSpin::getInstance().Show();
        RunFrames(5);
    }

    static SeasonEventSpinPanel2& Board() { return *PopupSeasonEventSpin::getInstance().panelSpin2; }
    static bool Sparks(int slot) { return Board().list_reward.at(slot)->spinEffect->IsAlive(); }
    // One highlight serves the whole board, so being active is not enough: it must also sit under
    // the slot asked about.
    static bool HighlightOn(int slot) {
        const Node& highlight = *Board().selectedSlotEffect;
        return highlight.IsActive() && highlight.IsWithin(Board().list_reward.at(slot)->GetNode());
    }
};

TEST_F(SeasonBoardPanelTest, TheLightRunsFourTimesRoundAndOnToThePrizeWhichATapSkipsTo) {
    // Four rounds of 8 make 32 steps, plus the way forward to the prize: from 2 to 1 that is 7,
    // from 1 to 1 it is 0.
    EXPECT_EQ(SeasonEventSpinPanel2::Steps(2, 1, 8), 39);
    EXPECT_EQ(SeasonEventSpinPanel2::Steps(1, 1, 8), 32);
    ASSERT_TRUE(PopupSeasonEventSpin::getInstance().panelSpin2);
    SeasonEventSpinPanel2& board = *PopupSeasonEventSpin::getInstance().panelSpin2;
    ASSERT_EQ(board.list_reward.size(), 8u);

    Rig& frame = *board.animSpiner;
    EXPECT_TRUE(frame.IsCurrent(0, "Idle_start"));
    DBHelper::GetSeasonEventData()->season_event_token = 1;
    board.OnClickSpin();
    EXPECT_TRUE(board.isSpinning);
    EXPECT_EQ(m_Save->gold, 20) << "paid before the light runs";
    EXPECT_TRUE(frame.IsCurrent(0, "Shake") && frame.Current(0)->Loops());
    EXPECT_TRUE(board.animBtnSpin->IsCurrent(0, "click"));
    board.OnClickSpin();
    EXPECT_EQ(board.current_reward_index, 1);
    EXPECT_TRUE(frame.IsCurrent(0, "Open"));
    const float open = frame.DurationOf("Open");
    ASSERT_GT(open, 0.3f);
    // Stops 0.2 s short of the opening's end; the 0.4 s further down then carry it 0.2 s past.
    RunSeconds(open - 0.2f);
    EXPECT_TRUE(board.isSpinning) << "the prize shows once the board has opened";
    EXPECT_FALSE(IsShown("PopupChestOpen2"));
    RunSeconds(0.4f);
    EXPECT_FALSE(board.isSpinning);
    EXPECT_TRUE(frame.IsCurrent(0, "Idle_start"));
    EXPECT_TRUE(board.animBtnSpin->IsCurrent(0, "idle"));
    CloseReveal();
    EXPECT_EQ(m_Save->gold, 20);

    board.OnClickSpin();
    RunFrames(3);
    EXPECT_TRUE(IsShown("PopupSeasonEventSpinBuyToken")) << "this board has no spins for an advert";
}

TEST_F(SeasonBoardPanelTest, TheHighlightRestsWhereTheLightStopsAndEverySlotThatItPassesSparks) {
    SeasonEventSpinPanel2& board = Board();
    RunSeconds(0.3f);
    EXPECT_TRUE(HighlightOn(2));
    for (int slot = 0; slot < 8; ++slot) EXPECT_FALSE(Sparks(slot)) << slot;

    DBHelper::GetSeasonEventData()->season_event_token = 1;
    board.OnClickSpin();
    EXPECT_FALSE(board.selectedSlotEffect->IsActive()) << "hidden while the light runs";
    // The light leaves slot 2 at once and moves on every 3 / 39 s.
    RunSeconds(0.1f);
    EXPECT_TRUE(Sparks(3));
    EXPECT_TRUE(Sparks(4));
    // Slot 6 is the fourth step, due only after 3 × 3 / 39, about 0.23 s.
    EXPECT_FALSE(Sparks(6));
    EXPECT_FALSE(board.selectedSlotEffect->IsActive());

    RunSeconds(board.spinDuration + board.animSpiner->DurationOf("Open"));
    EXPECT_FALSE(board.isSpinning);
    EXPECT_TRUE(HighlightOn(1));
    CloseReveal();
}

}  // namespace
