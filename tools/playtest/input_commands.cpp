/*
 * Turns script lines into player input: the arguments become a screen point, a key or text, which
 * goes to the stage or straight to Input. Where input is fed directly, frames are run afterwards
 * so that the game can take it in. Named targets are looked up through SettledPoint, and a target
 * that yields no point ends the command with an error. Random input uses the same taps and drags,
 * with points drawn from the stage's dice.
 */
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_space.h"
#include "playtest/command.h"
#include "playtest/home_tabs_seen.h"
#include "playtest/missing_text.h"
#include "playtest/sight.h"
#include "playtest/stuck_watch.h"

namespace {

// The point at fractions of the front NAME's box, from its top left corner; beyond 0 and 1 it lies beside the box.
Vec2 PointOfBox(Stage& stage, const std::string& name, Vec2 fraction) {
    const std::optional<Vec2> point = SettledPoint(stage, [&]() -> std::optional<Vec2> {
        const std::vector<Ref<Node>> found = Ui::FindActive(name);
        if (found.empty()) return std::nullopt;
        const Rect box = Ui::ScreenRect(*found.front());
        // Y grows upwards on the screen, so the fraction counts down from max.y. In a box from 100
        // 200 to 300 260, the fractions 0.25 and 0.5 give 150 230.
        return Vec2{box.min.x + box.Size().x * fraction.x, box.max.y - box.Size().y * fraction.y};
    });
    if (!point) Fail("{} is not there", name);
    return *point;
}

void Tap(Stage& stage, Arguments& arguments) {
    // A number in first place means a bare point, so a node whose name reads as a number cannot be
    // tapped by name unless this test changes.
    if (arguments.NextIsNumber()) return stage.Tap(arguments.Point());

    const std::string name = arguments.Word();
    if (arguments.NextIsNumber()) {
        const double across = arguments.Number();
        return stage.Tap(PointOfBox(stage, name, {static_cast<float>(across), static_cast<float>(arguments.Number())}));
    }
    const std::optional<Vec2> point = SettledPoint(stage, [&] { return FindTapPoint(name); });
    if (!point) Fail("{} is {}", name, IsPresent(name) ? "covered, disabled or off screen" : "not there");
    stage.Tap(*point);
}

void Drag(Stage& stage, Arguments& arguments) {
    const Vec2 from = arguments.Point();
    const Vec2 to = arguments.Point();
    stage.Drag(from, to, arguments.Number());
}

void PressKey(Stage& stage, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::optional<Key> key = ParseKey(name);
    if (!key) Fail("there is no key \"{}\"", name);
    Input::FeedKey(*key, true);
    // The key stays down while these frames run, for one Stage::kFrame if no time is given, and is
    // let go only afterwards.
    stage.RunSeconds(arguments.NumberOr(Stage::kFrame));
    Input::FeedKey(*key, false);
    stage.RunFrames();
}

void Type(Stage& stage, Arguments& arguments) {
    Input::FeedText(arguments.Rest());
    stage.RunFrames();
}

Vec2 AnyPointIn(const Rect& area, RandomStream& dice) {
    const float x = dice.Range(area.min.x, area.max.x);
    return {x, dice.Range(area.min.y, area.max.y)};
}

// Mostly on controls, since that is where the game can go wrong; fails on a screen that no input changes and on a
// text that is missing.
void Monkey(Stage& stage, Arguments& arguments) {
    // A reference, so each draw moves the stage's own stream on: adding, dropping or reordering a
    // draw shifts all later ones.
    RandomStream& dice = stage.Dice();
    StuckWatch watch(stage);
    for (int left = RoundToInt(arguments.Number()); left > 0; --left) {
        // Listed anew each round, since the last input may have changed the screen.
        std::vector<Ui::VisibleItem> controls = Ui::ListVisible();
        std::erase_if(controls, [](const Ui::VisibleItem& item) { return !item.tappable; });
        // One roll picks the input: below 0.7 a control, below 0.85 any point, else a drag. With
        // no control to tap, a roll of 0.5 falls through to the tap at any point.
        const float roll = dice.Value();
        if (roll < 0.7f && !controls.empty()) {
            stage.Tap(AnyPointIn(controls[dice.Range(0, static_cast<int>(controls.size()))].rect, dice));
        } else if (const Vec2 point = AnyPointIn(Screen::Bounds(), dice); roll < 0.85f) {
            stage.Tap(point);
        } else {
            stage.Drag(point, AnyPointIn(Screen::Bounds(), dice), 0.3);
        }
        stage.RunFrames(dice.Range(0, 30));
        watch.AfterInput();
        ExpectNoMissingText();
        NoteHomeTab();
    }
}

const CommandRegistrar kCommands[] = {
    {"tap", Tap}, {"drag", Drag}, {"key", PressKey}, {"type", Type}, {"monkey", Monkey},
};

}  // namespace
