/*
 * Tests the base that single-instance popups share, the stack of open sorting orders, the back key
 * and the scaling popup box. Two small popups are registered as templates and built when their
 * instance is asked for, and a fake home scene passes shows and hides on to the manager. Much here
 * is about endings: a popup may be hidden, removed or destroyed, or shown again in mid-close, and
 * its showing must still be counted and answered once.
 */
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/home_popups.h"
#include "foundation/popups/popup.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/popups/popup_order.h"
#include "foundation/singletons/singleton_popup.h"
#include "support/ui_test.h"

namespace {

// Counts back presses and opens up what the tests need: a way to answer, and the flag that makes a
// showing count with the home scene.
struct PopupProbe : SingletonPopup<PopupProbe> {
    static PopupProbe& getInstance() { return SingletonPopup::getInstance("Tests/PopupProbe", "PopupProbe"); }
    void OnBackPress() override { ++backPresses; }
    void Close(bool answer) {
        // The answer has to come before the removal, since a showing that ends unanswered reports
        // false.
        Answer(answer);
        RemovePopup();
    }
    using SingletonPopup::m_CountsInHome;
    int backPresses = 0;
};

// Ends with the scene that holds it, as popups with their own creation hook do.
struct ScenePopup : SingletonPopup<ScenePopup> {
    static ScenePopup& getInstance() { return SingletonPopup::getInstance("Tests/ScenePopup", "ScenePopup"); }
    void OnCreate() override {
        // This replaces the base hook, so the popup goes with its scene. The back key is bound
        // only if the claim succeeds; a duplicate would otherwise listen too.
        if (ClaimInstance(*this)) BindBackPress();
    }
};

// Plays the home scene: it keeps the manager's stack up to date and returns how many popups are
// open after the call.
struct FakeHome : Component, HomePopupHost {
    int OnShowPopup(Node& popup) override {
        PopupManager::getInstance().OnShowPopup(popup);
        return ++open;
    }
    int OnHidePopup(Node& popup, bool) override {
        PopupManager::getInstance().OnHidePopup(popup);
        return --open;
    }
    int open = 0;
};

class PopupBase : public UiTest {
protected:
    // The templates must be registered before the first getInstance, which builds a popup from its
    // path. A scene is a template too, under Scenes/.
    PopupBase() {
        Templates::Register("Tests/PopupProbe", [](Node& root) { root.Add<PopupProbe>(); });
        Templates::Register("Tests/ScenePopup", [](Node& root) { root.Add<ScenePopup>(); });
        Templates::Register("Scenes/Tests/Blank", [](Node&) {});
    }

    // Press and release get a frame each, so that a listener can see both.
    void ReleaseBack() {
        Input::FeedKey(Key::Escape, true);
        RunFrames();
        Input::FeedKey(Key::Escape, false);
        RunFrames();
    }
};

TEST_F(PopupBase, OneInstanceLivesUntilRemoved) {
    PopupProbe& first = PopupProbe::getInstance();
    EXPECT_EQ(&PopupProbe::getInstance(), &first);
    EXPECT_EQ(first.GetNode().Name(), "PopupProbe");
    EXPECT_FALSE(first.IsShowing()) << "active, but never shown";

    first.Show();
    EXPECT_TRUE(first.IsShowing());
    first.Hide();
    EXPECT_FALSE(first.IsShowing());
    EXPECT_EQ(&PopupProbe::getInstance(), &first) << "a hidden popup stays the instance";

    first.RemovePopup();
    // Asked for before a frame has run, so the removed popup must give up its place at once and
    // not when its node goes.
    PopupProbe& second = PopupProbe::getInstance();
    EXPECT_NE(&second, &first) << "built anew in the same frame";
    RunFrames();
    EXPECT_EQ(FindAllOfType<PopupProbe>(Inactive::Include).size(), 1u);

    Node& duplicate = Node::Create("Duplicate");
    duplicate.Add<PopupProbe>();
    RunFrames();
    EXPECT_EQ(InstanceOf<PopupProbe>().Get(), &second) << "a second one destroys itself";
    EXPECT_EQ(FindAllOfType<PopupProbe>(Inactive::Include).size(), 1u);
}

TEST_F(PopupBase, OnlyPopupsThatKeepTheBaseHookOutliveTheirScene) {
    Ref<PopupProbe> kept = PopupProbe::getInstance();
    Ref<ScenePopup> local = ScenePopup::getInstance();
    Scenes::Load("Tests/Blank");
    RunFrames(2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(local);
    EXPECT_TRUE(ScenePopup::getInstance().GetNode().IsActive()) << "rebuilt from the template";
}

TEST_F(PopupBase, TheFrontMostListenerAloneHearsTheBackKey) {
    PopupProbe& probe = PopupProbe::getInstance();
    // 700 puts the probe in front of the other node's 500, so it alone should hear the key until
    // it is hidden.
    probe.GetNode().Add<UiCanvas>().SetSortingOrder(700);
    probe.Show();
    int other = 0, replaced = 0;
    Node& node = Node::Create("Other");
    node.Add<UiCanvas>().SetSortingOrder(500);
    OnBackPressListener::AddListenerForObject(node, [&] { ++replaced; });
    OnBackPressListener::AddListenerForObject(node, [&] { ++other; });
    ReleaseBack();
    EXPECT_EQ(probe.backPresses, 1);
    EXPECT_EQ(other, 0) << "behind the popup";

    probe.Hide();
    ReleaseBack();
    EXPECT_EQ(probe.backPresses, 1) << "a hidden popup does not listen";
    EXPECT_EQ(other, 1);
    EXPECT_EQ(replaced, 0) << "the last binding wins";
}

// However a showing ends, the home scene hears of it once, and an awaiter gets one answer.
TEST_F(PopupBase, EachShowingCountsOnceWithTheHomeAndAnswersOnce) {
    FakeHome& home = Node::Create("SceneHome").Add<FakeHome>();
    HomePopups::Attach(home, home);

    PopupProbe& probe = PopupProbe::getInstance();
    probe.m_CountsInHome = true;
    Task<bool> first = probe.Closed();
    probe.Show();
    // A second show of an open popup must not count again, nor a second hide below.
    probe.Show();
    EXPECT_EQ(home.open, 1);
    probe.Hide();
    probe.Hide();
    EXPECT_EQ(home.open, 0);
    ASSERT_TRUE(first.IsDone());
    EXPECT_FALSE(first.Result()) << "hidden without an answer";

    probe.Show();
    // Asked for after the show this time: the wait joins a showing that is already under way.
    Task<bool> second = probe.Closed();
    probe.Close(true);
    EXPECT_EQ(home.open, 0) << "removed while shown";
    EXPECT_TRUE(second.Result());

    PopupProbe& again = PopupProbe::getInstance();
    again.m_CountsInHome = true;
    again.Show();
    Task<bool> third = again.Closed();
    again.GetNode().Destroy();
    RunFrames();
    EXPECT_EQ(home.open, 0) << "destroyed while shown";
    ASSERT_TRUE(third.IsDone());
    EXPECT_FALSE(third.Result());
    // Empty only if the endings above reached the manager through the fake home.
    EXPECT_EQ(PopupManager::getInstance().m_StackPopupOrder.size(), 0u);
}

TEST_F(PopupBase, TheStackKeepsTheOrdersOfOpenPopupsSorted) {
    PopupManager& stack = PopupManager::getInstance();
    EXPECT_EQ(stack.GetLastSortingOrder(), 0);
    const auto canvas = [](int order) -> Node& {
        Node& node = Node::Create(fmt::format("Popup{}", order));
        node.Add<UiCanvas>();
        // The controller's order is Transparent plus this offset. For 800 the offset is 300 and
        // the stack records 800, so Transparent is 500.
        node.Add<PopupOrderController>(PopupOrder::Transparent, order - 500);
        return node;
    };
    Node& low = canvas(500);
    stack.OnShowPopup(low);
    stack.OnShowPopup(canvas(800));
    stack.OnShowPopup(canvas(750));
    EXPECT_EQ(stack.m_LastSortingOrder, 800);
    // The stack holds 500, 750, 800, though 800 was shown before 750. Hiding the popup of 500
    // takes the 800 off the end.
    stack.OnHidePopup(low);
    EXPECT_EQ(stack.m_StackPopupOrder, (std::vector{500, 750})) << "the highest goes, whichever popup hid";
    stack.OnShowPopup(Node::Create("NoCanvas"));
    EXPECT_EQ(stack.m_StackPopupOrder.size(), 2u);
    // Three hides for two entries: the one too many must leave the empty stack alone.
    stack.OnHidePopup(low);
    stack.OnHidePopup(low);
    stack.OnHidePopup(low);
    EXPECT_EQ(stack.GetLastSortingOrder(), 0);

    EXPECT_EQ(stack.CountPopupFullShowing(), 0);
    Node& shop = Node::Create("PopupShop");
    Node& mail = Node::Create("PopupMail");
    stack.m_PopupShop = shop;
    stack.m_PopupMail = mail;
    mail.SetActive(false);
    // The mail popup is switched off, so only the shop counts.
    EXPECT_EQ(stack.CountPopupFullShowing(), 1);
}

TEST_F(PopupBase, TheBackKeyPressesOnlyCloseButtonsAtTheTop) {
    struct Case {
        int order;
        bool active;
        bool clicks;
    };
    // The top of the stack is at 800. A button at 400 lies behind it and is not pressed; one level
    // with it at 800 is, as is one at 900. The last case shows that a switched-off button stays
    // silent even in front.
    for (const Case& test :
         {Case{400, true, false}, Case{800, true, true}, Case{900, true, true}, Case{900, false, false}}) {
        PopupManager& stack = PopupManager::getInstance();
        Node& top = Node::Create("Top");
        top.Add<UiCanvas>().SetSortingOrder(800);
        stack.OnShowPopup(top);

        Node& popup = Node::Create("Popup");
        popup.Add<UiCanvas>().SetSortingOrder(test.order);
        Node& close = popup.AddChild("BtnClose");
        close.Add<UiImage>();
        int clicks = 0;
        close.Add<UiButton>().m_OnClick.Add(&close, [&] { ++clicks; });
        close.Add<Utils::BackButton>();
        close.SetActive(test.active);

        // With the game's clock stopped, the button's short wait has to run on the real one.
        Time::SetScale(0);
        ReleaseBack();
        EXPECT_EQ(clicks, 0) << "it waits a moment";
        RunSeconds(0.1f);
        EXPECT_EQ(clicks, test.clicks ? 1 : 0) << "order " << test.order << (test.active ? "" : ", switched off");
        Time::SetScale(1);
        // Takes the 800 off the stack, so the next case starts from an empty one.
        stack.OnHidePopup(top);
        popup.Destroy();
        top.Destroy();
        RunFrames();
    }
}

class PopupBox : public PopupBase {
protected:
    Popup& MakeBox() {
        Node& root = Node::Create("Box");
        root.Add<UiCanvas>();
        Popup& box = root.Add<Popup>();
        // The backdrop fades and the panel scales, so both must be set before Show.
        box.popupBG = root.AddChild("Backdrop").Add<UiImage>();
        box.popup = root.AddChild("Panel").Add<UiImage>();
        return box;
    }
};

TEST_F(PopupBox, PopsInOnTheRealClockAndGoesWhenHidden) {
    Time::SetScale(0);
    Ref<Popup> box = MakeBox();
    box->Show();
    RunSeconds(0.2f);
    // The panel overshoots: about 1.2 at 0.2 s, back to 1 by 0.6 s. The backdrop comes to rest at
    // 200/255, about 0.78.
    EXPECT_NEAR(box->popup->GetNode().LocalScale().x, 1.2f, 0.02f);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(box->popup->GetNode().LocalScale().x, 1);
    EXPECT_NEAR(box->popupBG->Alpha(), 200.0f / 255, 1e-3f);

    box->Hide();
    RunSeconds(0.15f);
    EXPECT_TRUE(box);
    RunSeconds(0.1f);
    EXPECT_FALSE(box);
}

TEST_F(PopupBox, AShowDuringTheCloseKeepsTheBox) {
    Ref<Popup> box = MakeBox();
    box->Show();
    RunSeconds(0.5f);
    box->Hide();
    RunSeconds(0.1f);
    EXPECT_TRUE(box->IsClosing());
    // Comes 0.1 s into a close that would end within 0.25 s. The second that follows shows that
    // the removal was called off and that scale and alpha returned to rest.
    box->Show();
    EXPECT_FALSE(box->IsClosing());
    RunSeconds(1);
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->popup->GetNode().LocalScale().x, 1);
    EXPECT_NEAR(box->popupBG->Alpha(), 200.0f / 255, 1e-3f);
}

}  // namespace
