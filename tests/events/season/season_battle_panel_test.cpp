#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "engine/core/services.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/panels/season_event_battle_panel.h"
#include "events/season/with_season.h"
#include "platform/device.h"
#include "support/analytics_spy.h"
#include "support/free_rewards_test.h"
#include "support/screenshot.h"

namespace {

// A season "sun" whose battle is fought on the shipped summer maps, five a day at a ticket price.
class SeasonBattlePanelTest : public WithSeason<> {
protected:
    SeasonBattlePanelTest()
        : WithSeason(R"("event_code":"sun","event_name":"Summer","event_activity":"spin1",
            "show_date":"2025-05-30 00:00:00",
            "data":{"mini_games":"LuckyWheel,Battle","battle_map":"Summer","battle_mode":"Standard"})") {
        SetConfig("season_event_battle_price", "10");
        Hub().Show();
        Hub().OnClickTabBattle();
        RunSeconds(0.5f);
    }

    static PopupSeasonEventSpin& Hub() { return PopupSeasonEventSpin::getInstance(); }
};

TEST_F(SeasonBattlePanelTest, ThePanelShowsItsMapsPictureOnce) {
    ASSERT_TRUE(Hub().panelBattle);
    SeasonEventBattlePanel& panel = *Hub().panelBattle;
    ASSERT_TRUE(panel.m_BattleIsland);
    EXPECT_EQ(panel.m_BattleIsland->Parent(), &*panel.m_BattleHolder);
    const Node* island = &*panel.m_BattleIsland;
    panel.UpdateUIBattle();
    EXPECT_EQ(&*panel.m_BattleIsland, island);
    EXPECT_EQ(panel.m_BattleHolder->ChildCount(), 1);
}

// The click is logged first; then offline says so even when the day's battles are used up, and only online do the
// tickets go on sale.
TEST_F(SeasonBattlePanelTest, AStartLogsThenNeedsTheInternetBeforeTheTicketsAreOffered) {
    AnalyticsSpy spy;
    DBHelper::GetSeasonEventData()->today_play_battle = 5;
    Services::Get<Device>().m_IsOnline = false;
    SeasonEventBattlePanel::DoStartEventBattle();
    RunFrames(3);
    EXPECT_EQ(spy.Events("button_play_click").size(), 1u);
    EXPECT_THAT(TextOf("Toast"), testing::HasSubstr("internet"));
    EXPECT_FALSE(IsShown("PopupBuySeasonEventBattleTicket"));

    Services::Get<Device>().m_IsOnline = true;
    SeasonEventBattlePanel::DoStartEventBattle();
    RunFrames(3);
    EXPECT_TRUE(IsShown("PopupBuySeasonEventBattleTicket"));
    EXPECT_EQ(spy.Events("button_play_click").size(), 2u);
    RunSeconds(0.5f);
    Screenshot("season_battle_tickets");
}

}  // namespace
