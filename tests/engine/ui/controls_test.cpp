/*
 * Builds small screens with the kit, feeds them taps, drags, keys and typed text, and checks what
 * the controls report and where they end up. Handlers add to m_Taps, so one list shows which of
 * them ran and in what order. Positions come from the laid out nodes through Middle, so most tests
 * do not depend on exact screen places. The scaled clock is stopped for every test, so gliding and
 * springing back have to run without it.
 */
#include "foundation/kit/kit.h"
#include "support/ui_test.h"

using namespace kit;
using testing::ElementsAre;

namespace {

// Everything runs with the game paused, as it is under most popups.
class UiControlsTest : public UiTest {
protected:
    UiControlsTest() { Time::SetScale(0); }

    View Logged(std::string name) {
        // The name is captured by value, as the handler outlives this call.
        return Button(name, name).OnTap(m_Root, [this, name] { m_Taps.push_back(name); });
    }
    static Vec2 Middle(std::string_view name) { return Ui::ScreenRect(Shown(name)).Center(); }

    Node& m_Root = Node::Create("Screen");
    std::vector<std::string> m_Taps;
};

TEST_F(UiControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    Ref<UiButton> button;
    Ref<UiGroup> group;
    Hud(m_Root, Stack(Logged("A").Into(button)).Alpha(1).Into(group));
    UiButton::AnyClicked().Add(&m_Root, [this](UiButton&) { m_Taps.emplace_back("sound"); });

    // First pressed on the button and released off it, then the other way round; neither is a
    // click.
    Drag(Middle("A"), {10, 10});
    Drag({10, 10}, Middle("A"));
    button->SetInteractable(false);
    TapAt(Middle("A"));
    button->SetInteractable(true);
    group->SetInteractable(false);
    TapAt(Middle("A"));
    // "sound" is missing as well: a button that is switched off, by itself or by its group, does
    // not tell AnyClicked either.
    EXPECT_THAT(m_Taps, testing::IsEmpty());

    group->SetInteractable(true);
    Tap("A");
    // The listener for any button runs before the button's own handler.
    EXPECT_THAT(m_Taps, ElementsAre("sound", "A"));
}

TEST_F(UiControlsTest, SortingOrderDecidesWhatATapReaches) {
    Node& popup = Node::Create("Popup");
    Dialog(popup, {.onTapOutside = [&] { popup.DestroyNow(); }}, Paragraph("Hello"));
    // Order(600) lifts this button over the dialog, while Under stays covered by it.
    Hud(m_Root, Logged("Under").At(Anchor::Bottom), Logged("Lifted").At(Anchor::Top).Order(600));

    EXPECT_FALSE(Ui::TapPoint(Shown("Under")));
    Tap("Lifted");
    TapAt(Middle("Popup/Paragraph"));
    ASSERT_TRUE(IsShown("Popup"));
    // Lands outside the popup's content and closes it, but does not go through to the button
    // below: Under appears once in the list, from the last tap.
    TapAt(Middle("Under"));
    EXPECT_FALSE(IsShown("Popup"));
    Tap("Under");
    EXPECT_THAT(m_Taps, ElementsAre("Lifted", "Under"));
}

TEST_F(UiControlsTest, HitsFollowScaleAndRotation) {
    Hud(m_Root, Logged("Turned").Size(300, 60).Rotate(90).Scale(0.5f));
    const Vec2 middle = Middle("Turned");
    // Turned by 90 degrees and halved, 300 by 60 becomes 30 wide and 150 high, so hits reach 75 up
    // and 15 sideways.
    EXPECT_TRUE(Ui::TapTarget(middle + Vec2{0, 70}));
    EXPECT_FALSE(Ui::TapTarget(middle + Vec2{0, 80}));
    EXPECT_FALSE(Ui::TapTarget(middle + Vec2{20, 0}));
    Shown("Turned").SetLocalScale(0);
    // At scale 0 there is no area left to hit.
    EXPECT_FALSE(Ui::TapTarget(middle));
}

TEST_F(UiControlsTest, AListIsDraggedByItsButtonsGlidesAndComesBackFromItsEnds) {
    Ref<UiScroll> scroll;
    Hud(m_Root, Scroll(Times(30, [&](int i) { return Logged(std::to_string(i)); })).Size(400).Into(scroll));
    EXPECT_FALSE(Ui::TapPoint(Shown("5"))) << "masked";

    // Starts on a button, yet it scrolls and does not tap. Position 1 is the top and 0 the bottom,
    // so the glide after the release lowers the value further.
    Drag(Middle("2"), Middle("2") + Vec2{0, 150});
    const float released = scroll->VerticalPosition();
    RunSeconds(4);
    EXPECT_LT(scroll->VerticalPosition(), released - 0.05f);
    EXPECT_EQ(scroll->Velocity(), Vec2(0, 0));
    EXPECT_THAT(m_Taps, testing::IsEmpty());

    scroll->SetVerticalPosition(1);
    const Vec2 top = Middle("0");
    // Pulls the list down past its top: the first button follows for a while and is back in place
    // within a second.
    Drag(top, top - Vec2{0, 200});
    EXPECT_LT(Middle("0").y, top.y - 20);
    RunSeconds(1);
    EXPECT_NEAR(Middle("0").y, top.y, 0.01f);

    Input::FeedWheel(top, -100);
    // The wheel is handled in the next frame; only then is the last button in reach.
    RunFrames();
    Tap("29");
    scroll->ScrollTo(Shown("12"));
    Tap("12");
    EXPECT_THAT(m_Taps, ElementsAre("29", "12"));
}

TEST_F(UiControlsTest, ScrollingToANodeRestsItAtTheGivenPlaceOfTheView) {
    Ref<UiScroll> scroll;
    Hud(m_Root, Scroll(Times(30, [&](int i) { return Logged(std::to_string(i)); })).Size(400).Into(scroll));
    // Works out the position without scrolling, and ScrollTo with the same place must then arrive
    // at it.
    const Vec2 expected = scroll->PositionsFor(Shown("12"), 0.45f);
    EXPECT_EQ(scroll->VerticalPosition(), 1) << "asking moves nothing";
    scroll->ScrollTo(Shown("12"), 0.45f);
    EXPECT_NEAR(scroll->VerticalPosition(), expected.y, 1e-4f);
    const Rect view = Ui::ScreenRect(scroll->GetNode());
    EXPECT_GT(Middle("11").y, Middle("12").y) << "screen y up";
    // The place is counted from the top edge of the view: with a height of 400, 0.45 lies 180
    // below it.
    EXPECT_NEAR((view.max.y - Middle("12").y) / view.Size().y, 0.45f, 0.01f) << "a little above the middle";
    // The last button has too little below it to rise that far, so the position stops at 0.
    scroll->ScrollTo(Shown("29"), 0.45f);
    EXPECT_EQ(scroll->VerticalPosition(), 0) << "as near as the end allows";
}

TEST_F(UiControlsTest, NestedScrollViewsSplitDragsByDirection) {
    Ref<UiScroll> page, shelf;
    // The tall empty view gives the page something to scroll.
    Page(m_Root, Scroll(ScrollRow(Times(12, Slot())).Named("Shelf").Into(shelf), View().Size(100, 3000)).Into(page));
    // Mostly sideways, so the shelf takes the whole drag and the page does not move by the 20. The
    // next drag also starts on the shelf, but its larger part is vertical and goes to the page.
    Drag(Middle("Shelf"), Middle("Shelf") + Vec2{-200, 20});
    EXPECT_GT(shelf->HorizontalPosition(), 0.1f);
    EXPECT_EQ(page->VerticalPosition(), 1);
    Drag(Middle("Shelf"), Middle("Shelf") + Vec2{5, 50});
    EXPECT_LT(page->VerticalPosition(), 1);
}

TEST_F(UiControlsTest, ARecyclingListKeepsOnlyTheCellsInView) {
    Ref<UiList> list;
    // Cells are reused for other indexes, so the text has to be set at every fill.
    const auto fill = [](Node& cell, int index) { cell.Require<UiLabel>().SetText(std::to_string(index)); };
    Hud(m_Root, List({.size = {0, 100}, .lanes = 2, .gap = 0, .padding = 0}, Text())
                    .Size(400, 200)
                    .Into(list)
                    .On(&UiList::m_OnFill, m_Root, fill));
    const auto shown = [] {
        std::vector<std::string> texts;
        for (const Ui::VisibleItem& item : Ui::ListVisible()) {
            if (item.kind == Ui::VisibleItem::Kind::Text) texts.push_back(item.text);
        }
        return texts;
    };

    list->SetCount(10000);
    list->ScrollTo(5000);
    RunFrames();
    // Rows of 100 in a view of 200 show two rows of two lanes. Index 5000 starts row 2500, which
    // comes to the top.
    EXPECT_THAT(shown(), testing::UnorderedElementsAre("5000", "5001", "5002", "5003"));
    // Far fewer cells than the 10000 items: at most two rows to spare.
    EXPECT_LE(Shown("List/Content").ChildCount(), 8);
    // The old position lies far past the new end, so the list must come back to its start, here
    // without a frame in between.
    list->SetCount(3);
    EXPECT_THAT(shown(), testing::UnorderedElementsAre("0", "1", "2"));
}

TEST_F(UiControlsTest, TogglesSlidersAndDropdownsReportTheirChanges) {
    Ref<UiToggle> first, second;
    // Generic, as the controls report different types: a bool, a number and an index.
    const auto log = [this](auto value) { m_Taps.push_back(fmt::format("{}", value)); };
    Dialog(m_Root, Toggle("Sound").On(&UiToggle::m_OnChanged, m_Root, log),
           Slider("Count", 0, 0, 10, true).On(&UiSlider::m_OnChanged, m_Root, log),
           Dropdown("Realm", {"Vale", "Wastes", "Reach"}).On(&UiDropdown::m_OnChanged, m_Root, log),
           Row(Checkbox("First", "", true).Into(first), Checkbox("Second").Into(second)).With<UiToggleGroup>());

    Tap("Sound");
    // The press in the middle sets 5; the pull far beyond the right end stops at the maximum, 10.
    Drag(Middle("Count"), {2000, 0}, 1);
    Tap("Realm");
    // The open list of options keeps taps from what lies around it.
    EXPECT_FALSE(Ui::TapPoint(Shown("Sound")));
    Tap("Option2");
    EXPECT_EQ(TextOf("Realm"), "Reach");
    // The dropdown reports the index counted from 0, so "Reach" is 2.
    EXPECT_THAT(m_Taps, ElementsAre("true", "5", "10", "2"));

    Tap("Second");
    // In a group, tapping the one that is on does not switch it off.
    Tap("Second");
    EXPECT_FALSE(first->IsOn());
    EXPECT_TRUE(second->IsOn());
}

TEST_F(UiControlsTest, ATextFieldEditsWholeCharactersWithinItsLimit) {
    const auto log = [this](const std::string& text) { m_Taps.push_back(text); };
    Dialog(m_Root, TextField("Name", "Who?", 4).On(&UiTextField::m_OnEndEdit, m_Root, log),
           TextField("Emoji", "", 3).On(&UiTextField::m_OnEndEdit, m_Root, log),
           TextField("Gold", "", 0, UiTextField::Content::Integer).On(&UiTextField::m_OnEndEdit, m_Root, log));
    // No field has been tapped, so the text goes nowhere and the hint is still shown.
    Type("lost");
    EXPECT_EQ(TextOf("Name"), "Who?");

    Tap("Name");
    // The line break is dropped and four characters fit, "Zoëé"; Backspace then takes off the last
    // one whole, not one of its bytes.
    Type("Zo\nëé and more");
    PressKey(Key::Backspace);
    // A family of three joined emoji is one character, and so is a flag of two letters.
    Tap("Emoji");
    // The letter, the family and the first flag fill the limit of 3, so the second flag is refused
    // and Backspace removes the first.
    Type("a👨‍👩‍👧🇫🇷🇩🇪");
    PressKey(Key::Backspace);
    Tap("Gold");
    // Only digits and a leading minus get in. The limit of 0 means none, as four characters are
    // kept.
    Type("-1x2.-3");
    PressKey(Key::Enter);
    // Tapping the next field ends the edit of the one before, and Enter ends the last.
    EXPECT_THAT(m_Taps, ElementsAre("Zoë", "a👨‍👩‍👧", "-123"));
}

TEST_F(UiControlsTest, TheThreeJoysticksDifferInWhereTheStickGoes) {
    using enum UiJoystick::Kind;
    struct Case {
        UiJoystick::Kind kind;
        Vec2 background, direction;
    };
    // Pressed at (420, 160), pulled to (620, 160), brought back to (500, 160). The stick rests at (320, 160).
    for (const Case& expected :
         {Case{Fixed, {320, 160}, {1, 0}}, Case{Floating, {420, 160}, {1, 0}}, Case{Dynamic, {540, 160}, {-0.5f, 0}}}) {
        // The stick reaches 80. Fixed: 180 from its centre, cut to 1. Floating: centred on the
        // press, 80 away, just 1. Dynamic: the pull to 620 drags the centre along to 540, so 500
        // is 40 to its left, -0.5.
        Ref<UiJoystick> stick;
        Node& root = Node::Create("Controls");
        Hud(root, Joystick("Stick", expected.kind).Into(stick));
        Input::FeedPointerDown({420, 160});
        Input::FeedPointerMove({620, 160});
        Input::FeedPointerMove({500, 160});
        // The press and both moves are handled in this one frame, and in order: without the far
        // move, Dynamic would not have been dragged along.
        RunFrames();
        EXPECT_EQ(Middle("Background"), expected.background);
        EXPECT_EQ(stick->Direction(), expected.direction);

        Input::FeedPointerUp({500, 160});
        RunFrames();
        EXPECT_EQ(Middle("Background"), Vec2(320, 160));
        EXPECT_EQ(stick->Direction(), Vec2(0, 0));
        // The next case uses the same names, so this screen must be gone before they are looked
        // up.
        root.DestroyNow();
    }
}

TEST_F(UiControlsTest, KeysPushTheJoystickAndASecondFingerStillTaps) {
    Ref<UiJoystick> stick;
    Hud(m_Root, Joystick("Stick", UiJoystick::Kind::Floating).Into(stick), Logged("Skill"));
    Input::FeedKey(Key::A, true);
    Input::FeedKey(Key::Up, true);
    RunFrames();
    // Two keys together give a diagonal of length 1, not 1.41.
    EXPECT_EQ(stick->Direction(), Normalized({-1, 1}));
    Input::FeedReleaseKeys();
    RunFrames();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));

    // A finger with id 1 holds the stick 200 below its press, beyond its reach, so Vertical is -1
    // and stays so while another finger taps.
    Input::FeedPointerDown({100, 300}, 1);
    Input::FeedPointerMove({100, 100}, 1);
    Tap("Skill");
    EXPECT_EQ(stick->Vertical(), -1);
    EXPECT_THAT(m_Taps, ElementsAre("Skill"));
}

}  // namespace
