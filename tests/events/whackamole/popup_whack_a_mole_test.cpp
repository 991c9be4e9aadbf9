/*
 * Plays whack-a-mole through its popup and checks when it may be left, what a hole shows and where
 * the holes lie. The fixture adds the rows, opens the event's window and sets the save's flags and
 * token before it shows the popup, so that a game can start with one tap. Two states of the field
 * matter: IsPlaying ends with the game's time, IsGameUnderWay only with the grant of its reward.
 */
#include "events/whackamole/popup_whack_a_mole.h"

#include "data/mini_event/mini_event_data.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "data/save/user_properties.h"
#include "engine/ui/ui_space.h"
#include "events/mini/with_mini_event.h"
#include "events/whackamole/mole_hole.h"
#include "events/whackamole/mole_hole_play_field.h"
#include "events/whackamole/whack_a_mole_play_panel.h"
#include "support/free_rewards_test.h"

namespace {

// Whack-a-mole's popup, its rules already seen, with one token and one score tier that any game reaches.
class PopupWhackAMoleTest : public WithMiniEvent<MiniEventType::WhackAMole, FreeRewardsTest<>> {
protected:
    PopupWhackAMoleTest() {
        // The one kind of mole in the table, at full rate on each of the three levels, so the draw
        // cannot change what appears.
        AddRows<DBMiniEventWhackAMoleHole>(
            R"({"mode_type":"Normal","health":1,"point":10,"show_time":"1|1|1","spawn_rate":"1|1|1"})");
        AddRows<DBMiniEventReward>(R"({"index":1,"mini_event_name_code":"mini_event_whackamole",
            "category":"WhackAMoleSmashPoint","goal":0,"rewards":[{"item_type":"gold","amount":100}]})");
        OpenWindow();
        DBHelper::SetUserProperty("is_first_time_open_WhackAMole", "1");
        DBHelper::Progress().mini_event_whackamole_data->mini_event_whackamole_token = 1;
        DBHelper::Progress().mini_event_whackamole_data->first_time_show_offer = true;
        Popup().Show();
        RunFrames(5);
    }

    static PopupWhackAMole& Popup() { return PopupWhackAMole::getInstance(); }
    static MoleHolePlayField& Field() { return *Popup().whackAMolePlayPanel->moleHolePlayField; }
};

TEST_F(PopupWhackAMoleTest, NeitherTheBackKeyNorATabLeavesAGameUntilItsRewardIsGranted) {
    Tap("BtnPlayWhack");
    ASSERT_TRUE(Field().IsPlaying());
    // Time is up: the game no longer plays, and its reward comes once "time_up" has played.
    ASSERT_TRUE(RunUntil([] { return !Field().IsPlaying(); }, 25));
    ASSERT_TRUE(Field().IsGameUnderWay());
    // Taken between the end of play and the grant, so the difference further down is the reward
    // alone.
    const int64_t gold = m_Save->gold;
    PressKey(Key::Escape);
    EXPECT_TRUE(Popup().IsShowing());
    EXPECT_THAT(TextOf("Toast"), testing::HasSubstr("Can't close"));
    // Calls the tab's handler directly; a refusal shows in currentTab staying as it was.
    Popup().listTabButtons[static_cast<int>(WhackAMoleTab::Missions)]->onClick();
    EXPECT_EQ(Popup().currentTab, WhackAMoleTab::Play);

    // The wait stops as soon as the game is no longer under way, so the gold must have arrived by
    // that very moment.
    ASSERT_TRUE(RunUntil([] { return !Field().IsGameUnderWay(); }, 5));
    EXPECT_EQ(m_Save->gold - gold, 100) << "granted as the refusals end";
    RunSeconds(1);
    Tap("BtnResultOk");
    RunSeconds(0.5f);
    // The key that was refused above now closes the popup.
    PressKey(Key::Escape);
    RunSeconds(0.2f);
    EXPECT_FALSE(Popup().IsShowing());
}

TEST_F(PopupWhackAMoleTest, AnOrcShowsTheHitsItStillTakesUntilItHides) {
    // The array counts holes from 0 and the node names from 1, so moleHoles[4] is Hole5.
    MoleHole& hole = *Field().moleHoles[4];
    EXPECT_FALSE(IsShown("Hole5/LbHealth"));
    auto row = MakeShared<DBMiniEventWhackAMoleHole>();
    row->mode_type = "Hat";
    row->health = 2;
    // Long enough that the mole does not leave by itself in the few frames before Hide.
    row->show_time = "5|5|5";
    hole.Show(row);
    RunFrames(2);
    EXPECT_EQ(TextOf("Hole5/LbHealth"), "2");
    hole.OnHit();
    RunFrames(2);
    EXPECT_EQ(TextOf("Hole5/LbHealth"), "1");
    hole.Hide();
    // Hiding may take several frames, so the label is looked at only once isShowing is false.
    ASSERT_TRUE(RunUntil([&hole] { return !hole.isShowing; }, 3));
    EXPECT_FALSE(IsShown("Hole5/LbHealth"));
}

TEST_F(PopupWhackAMoleTest, EveryHoleLiesInsideTheFieldClearOfItsEdges) {
    const Rect field = Ui::ScreenRect(*Field().fieldHolder);
    // A fiftieth of the field's height serves for both axes: a field 1000 high asks for 20 on each
    // side of a hole.
    const float margin = (field.max.y - field.min.y) / 50;
    for (int index = 0; index < MoleHolePlayField::kHoles; ++index) {
        const Rect hole = Ui::ScreenRect(Field().moleHoles[index]->GetNode());
        EXPECT_GE(hole.min.x - field.min.x, margin) << "hole " << index + 1;
        EXPECT_GE(field.max.x - hole.max.x, margin) << "hole " << index + 1;
        EXPECT_GE(hole.min.y - field.min.y, margin) << "hole " << index + 1;
        EXPECT_GE(field.max.y - hole.max.y, margin) << "hole " << index + 1;
    }
}

}  // namespace
