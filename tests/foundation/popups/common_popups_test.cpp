/*
 * Drives the small shared popups by taps, keys and waiting, and checks what stays on screen and
 * which callbacks ran. The popups are reached through static calls or a shared instance, so within
 * a test a step often starts from the state the last one left. Many waits are chosen to land just
 * before and just after a popup's own delays, so a changed delay means moving the waits around it.
 */
#include "backend/feedback/popup_feedback.h"
#include "data/config/game_player_prefs.h"
#include "engine/ui/ui_text_field.h"
#include "foundation/popups/popup_error.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_update.h"
#include "foundation/popups/toast.h"
#include "support/ui_test.h"

namespace {

using CommonPopups = UiTest;

// A refused or unanswerable request keeps the form and the player's words, lets the screen go and says why.
TEST_F(CommonPopups, FeedbackThatFailsKeepsTheFormAndItsText) {
    struct Case {
        std::string token;
        std::string_view reason;
    };
    // Without a token the request is refused as signed out; with one it fails for want of an
    // answer. Both must end in the same state.
    for (const Case& test : {Case{"", "signed out"}, Case{"player|secret", "server did not answer"}}) {
        GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, test.token);
        int closed = 0;
        PopupFeedback::getInstance().Show([&] { ++closed; });
        RunSeconds(0.3f);
        Tap("BtnSend");
        EXPECT_FALSE(IsShown("PopupMessage")) << "nothing is sent without a text";
        Tap("TxtContent");
        Type("The orcs are too fast");
        Tap("BtnSend");
        RunSeconds(1);
        EXPECT_FALSE(PopupLoading::getInstance().IsBlocking()) << "token '" << test.token << "'";
        ASSERT_TRUE(IsShown("PopupFeedback"));
        EXPECT_EQ(PopupFeedback::getInstance().txtContent->Text(), "The orcs are too fast");
        EXPECT_THAT(TextOf("PopupMessage/Paragraph"), testing::HasSubstr(test.reason));
        // The callback belongs to the closing of the form, so a failed send must not run it.
        EXPECT_EQ(closed, 0);

        Tap("PopupMessage/BtnMiddle");
        RunSeconds(0.3f);
        Tap("PopupFeedback/BtnClose");
        EXPECT_EQ(closed, 1) << "the close button ends the form at once";
        EXPECT_FALSE(IsShown("PopupFeedback"));
    }
}

TEST_F(CommonPopups, TheLoadingOverlayShowsItsSpinnerLateAndLetsGoAfterAMoment) {
    PopupLoading::Hide();
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking()) << "made by a hide, it never shows";
    EXPECT_FALSE(IsShown("Spinner"));

    PopupLoading::Show("Saving...");
    EXPECT_TRUE(PopupLoading::getInstance().IsBlocking());
    // The looks at 0.3 s and 0.6 s bracket the spinner's delay; the screen is blocked from the
    // first call.
    RunSeconds(0.3f);
    EXPECT_FALSE(IsShown("Spinner"));
    RunSeconds(0.3f);
    EXPECT_TRUE(IsShown("Spinner"));
    PopupLoading::Hide();
    RunSeconds(0.1f);
    // Comes 0.1 s after the hide, before that hide has let go. The look 0.5 s later is well past
    // the moment when it would have.
    PopupLoading::Show("Saving...");
    RunSeconds(0.5f);
    EXPECT_TRUE(PopupLoading::getInstance().IsBlocking()) << "a show calls the pending hide off";
    PopupLoading::Hide();
    RunSeconds(0.25f);
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking());

    // A hide leaves the spinner's wait running: it switches on inside the layer that is already off.
    PopupLoading::Show("Saving...");
    PopupLoading::Hide();
    RunSeconds(0.6f);
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking());
    EXPECT_TRUE(PopupLoading::getInstance().m_Root->IsActiveSelf());
    EXPECT_FALSE(IsShown("Spinner"));

    // A timed box hides once its delay is up, and lets go a moment after, as any hide.
    PopupLoading::getInstance().ShowWithDelay("Loading", 1);
    // The delay of 1 s is over but the release is not: at 1.1 s the screen is still held, at 1.25
    // s it is free.
    RunSeconds(1.1f);
    EXPECT_TRUE(PopupLoading::getInstance().IsBlocking());
    RunSeconds(0.15f);
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking());
}

TEST_F(CommonPopups, UpdateButtonsLeaveThePromptToItsCaller) {
    std::string pressed;
    PopupUpdate::Show2Btns(
        "A new version is out.", "Later", [&] { pressed += "later "; }, "Update", [&] { pressed += "update "; });
    RunFrames();
    Tap("BtnLeft");
    Tap("BtnRight");
    // Both presses arrive, so the first one did not close the prompt.
    EXPECT_EQ(pressed, "later update ");
    EXPECT_TRUE(PopupUpdate::getInstance().IsShowing());
    EXPECT_FALSE(IsShown("PopupUpdate/BtnMiddle"));
    // Reuses the prompt still on screen: the empty title hides its label, and one button takes the
    // place of two.
    PopupUpdate::Show("Please update to play.", "", "Update", [&] { pressed += "forced"; });
    EXPECT_FALSE(IsShown("PopupUpdate/Title"));
    Tap("BtnMiddle");
    EXPECT_EQ(pressed, "later update forced");
    PopupUpdate::HidePopup();
    EXPECT_FALSE(PopupUpdate::getInstance().IsShowing());
}

TEST_F(CommonPopups, AnErrorGoesByItsButtonsAndItsCrossUnlessForbidden) {
    int retried = 0;
    // The last argument takes the cross away, which leaves the two buttons.
    PopupError::Show2Btns("Lost.", "Error", "Close", {}, "Retry", [&] { ++retried; }, true);
    RunFrames();
    EXPECT_FALSE(IsShown("PopupError/BtnClose"));
    Tap("PopupError/BtnRight");
    EXPECT_EQ(retried, 1);
    RunFrames();
    EXPECT_FALSE(IsShown("PopupError"));

    PopupError::Show("Lost.", "Error", "OK", {});
    RunFrames();
    EXPECT_FALSE(IsShown("PopupError/BtnRight"));
    PressKey(Key::Escape);
    RunSeconds(0.1f);
    EXPECT_FALSE(IsShown("PopupError")) << "the back key presses the cross";
}

TEST_F(CommonPopups, AToastRunsOnTheRealClockAndASecondEndsWithTheFirst) {
    // Stops the game's clock, so the toast can only pop in and end by the real one.
    Time::SetScale(0);
    Ref<Toast> toast = Toast::getInstance();
    toast->showToast("Not enough gold!", 2.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("Toast"), "Not enough gold!");
    toast->showToast("Ad is not ready!", 2.5f);
    EXPECT_EQ(&Toast::getInstance(), &*toast);
    // At 2.6 s after the first request the second text still shows, and by 2.8 s the toast is
    // gone. Counted from the second request, its 2.5 s would have lasted until 3.0 s.
    RunSeconds(2.1f);
    EXPECT_EQ(TextOf("Toast"), "Ad is not ready!");
    RunSeconds(0.2f);
    EXPECT_FALSE(toast) << "gone 2.7 s after the first request";

    toast = Toast::getInstance();
    toast->showToast("Not enough gold!", 1);
    RunSeconds(0.1f);
    toast->showToast("Not enough gold!", 1);
    RunSeconds(0.3f);
    EXPECT_EQ(toast->mainTextHolder->LocalScale(), Vec2(1, 1)) << "a request during the pop-in still ends at rest";
    RunSeconds(1);

    Toast::ShowComingSoon();
    RunFrames();
    EXPECT_EQ(TextOf("Toast"), "COMING SOON!");
    Toast& spare = Toast::newInstance();
    // Making a spare leaves the shared instance in its place.
    EXPECT_NE(&Toast::getInstance(), &spare);
    RunFrames();
    EXPECT_EQ(FindAllOfType<Toast>(Inactive::Include).size(), 1u) << "a spare destroys itself";
}

}  // namespace
