/*
 * Tests the message box: its titles and buttons, the keys that press them, and messages asked for
 * while an earlier one closes. Show reuses a box that is still there and otherwise builds a new
 * one, so a title or its visibility can carry over from the step before. Where a step needs a
 * fresh box, the test first waits for the old one to shrink away; elsewhere the overlap is the
 * point.
 */
#include "foundation/popups/popup_message.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_label.h"
#include "support/ui_test.h"

namespace {

// Asks for a message late in the very frame in which the box shrank away.
struct LateAsker : Component {
    void LateUpdate() override {
        // The box may already be destroyed, so the reference is tested first. The flag keeps the
        // message from being asked for again in a later frame.
        if (box && box->IsGone() && !asked) {
            asked = true;
            PopupMessage::Show("Asked late.", "", "OK");
        }
    }
    // Reads as false once the box is destroyed, which lets the test tell the old box from the new
    // one.
    Ref<PopupMessage> box;
    bool asked = false;
};

class PopupMessageTest : public UiTest {
protected:
    // 0.6 s takes the box past its opening; the 0.3 s in Back cover its shrinking.
    void Settle() { RunSeconds(0.6f); }
    void Back() {
        PressKey(Key::Escape);
        RunSeconds(0.3f);
    }
};

TEST_F(PopupMessageTest, OneButtonMessagesShowTheirTitleInCapitalsOnlyWhenGiven) {
    PopupMessage::Show("The sky is falling.", "Notice", "OK");
    Settle();
    EXPECT_EQ(TextOf("PopupMessage/Title"), "NOTICE");
    EXPECT_TRUE(IsShown("PopupMessage/BtnMiddle"));
    EXPECT_FALSE(IsShown("PopupMessage/BtnLeft"));

    PopupMessage::Show("Again.", "", "OK");
    EXPECT_FALSE(IsShown("PopupMessage/Title"));
    PopupMessage::Show2Btns("Two ways.", "Mixed Case", "No", {}, "Yes", {});
    EXPECT_FALSE(IsShown("PopupMessage/Title")) << "the title's text changes, its visibility stays";
    EXPECT_EQ(PopupMessage::getInstance().m_LbTitle->Text(), "Mixed Case");
    EXPECT_FALSE(IsShown("PopupMessage/BtnMiddle"));
}

TEST_F(PopupMessageTest, TheBackKeyPressesTheChosenButton) {
    std::string pressed;
    // The last argument is disableHide: the box then stays until HidePopup.
    PopupMessage::Show("Hold on.", "", "OK", [&] { pressed += "locked "; }, true);
    Settle();
    Back();
    EXPECT_TRUE(IsShown("PopupMessage")) << "disableHide takes the back key away";
    EXPECT_EQ(pressed, "");
    Tap("PopupMessage/BtnMiddle");
    EXPECT_EQ(pressed, "locked ");
    RunSeconds(0.3f);
    EXPECT_TRUE(IsShown("PopupMessage")) << "and a press does not close it";
    PopupMessage::HidePopup();
    RunSeconds(0.3f);
    EXPECT_FALSE(IsShown("PopupMessage"));

    PopupMessage::Show("Done.", "", "OK", [&] { pressed += "middle "; });
    Settle();
    // The first of two presses. The one in Back falls while the box is closing and must not run
    // the action again.
    PressKey(Key::Escape);
    Back();
    EXPECT_EQ(pressed, "locked middle ") << "once, though pressed again while it shrank";
    EXPECT_FALSE(IsShown("PopupMessage"));

    PopupMessage::ShowQuitGame();
    Settle();
    EXPECT_EQ(TextOf("PopupMessage/BtnRight"), "Exit Now");
    EXPECT_EQ(TextOf("PopupMessage/Title"), "NOTICE") << "a fresh box has a title of its own";
    Back();
    EXPECT_FALSE(IsShown("PopupMessage")) << "the quit prompt's back key cancels";
    EXPECT_FALSE(World::IsQuitRequested());
}

TEST_F(PopupMessageTest, EnterPressesTheWayOnAndLeavesAChoiceToThePlayer) {
    std::string pressed;
    PopupMessage::Show("Saved.", "", "OK", [&] { pressed += "ok "; });
    Settle();
    PressKey(Key::Enter);
    RunSeconds(0.3f);
    EXPECT_EQ(pressed, "ok ");
    EXPECT_FALSE(IsShown("PopupMessage"));

    PopupMessage::Show2Btns("Spend 80 rubies?", "No", [&] { pressed += "no "; }, "Yes", [&] { pressed += "yes "; });
    Settle();
    PressKey(Key::Space);
    RunSeconds(0.3f);
    EXPECT_EQ(pressed, "ok ") << "a question of two answers waits for a tap";
    EXPECT_TRUE(IsShown("PopupMessage"));
    PopupMessage::HidePopup();
    RunSeconds(0.3f);

    PopupMessage::ShowQuitGame();
    Settle();
    // This is a choice as well, yet Enter answers it: the quit question is the exception to the
    // case above.
    PressKey(Key::Enter);
    RunSeconds(0.3f);
    EXPECT_TRUE(World::IsQuitRequested()) << "the quit question's Enter leaves the game";
}

// A follow-up message asked for by a button's own action, or while the box shrinks, must reach the player.
TEST_F(PopupMessageTest, AFollowUpMessageOutlivesTheBoxThatClosed) {
    // The action asks for a new message while the press is closing this one, so the close must not
    // take the new text with it.
    PopupMessage::Show("Saving failed.", "", "Retry", [] { PopupMessage::Show("Still failing.", "", "OK"); });
    Settle();
    Tap("PopupMessage/BtnMiddle");
    RunSeconds(1);
    ASSERT_TRUE(IsShown("PopupMessage"));
    EXPECT_EQ(TextOf("PopupMessage/Paragraph"), "Still failing.");

    Tap("PopupMessage/BtnMiddle");
    RunSeconds(0.1f);
    // Asked for 0.1 s into the close; a second later the box must be up with the new text.
    PopupMessage::Show("One more thing.", "", "OK");
    RunSeconds(1);
    ASSERT_TRUE(IsShown("PopupMessage"));
    EXPECT_EQ(TextOf("PopupMessage/Paragraph"), "One more thing.");

    LateAsker& asker = Node::Create("Asker").Add<LateAsker>();
    // The asker holds on to the present box and speaks up only once it is gone, too late for it to
    // be reused.
    asker.box = PopupMessage::getInstance();
    Tap("PopupMessage/BtnMiddle");
    RunSeconds(1);
    ASSERT_TRUE(asker.asked);
    EXPECT_FALSE(asker.box) << "the old box went";
    EXPECT_EQ(TextOf("PopupMessage/Paragraph"), "Asked late.") << "on a new one";
}

TEST_F(PopupMessageTest, NoInternetHasItsShortTitle) {
    PopupMessage::ShowNoInternet();
    Settle();
    EXPECT_EQ(TextOf("PopupMessage/Title"), "NO INTERNET CONNECTION!");
    EXPECT_EQ(TextOf("PopupMessage/Paragraph"), "Please connect your device to internet and try again.");
}

}  // namespace
