/*
 * Builds the controls that hold a value: switches, checkboxes, sliders, dropdowns, text fields and
 * joysticks. Each follows one pattern: add the parts as named children, then attach the engine
 * component and hand it those parts, looked up by name. The component does the work from then on,
 * so the names and the order of Add before With matter. A dropdown's list is the exception, as
 * BuildOptions makes it separately from the field.
 */
#include "foundation/kit/containers.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/displays.h"
#include "foundation/kit/surface.h"

namespace kit {
namespace {

constexpr float kControlHeight = 64;
constexpr float kKnobSize = 52;
// Above every popup.
constexpr int kDropdownOrder = 30000;

template <class T>
Ref<T> PartOf(const Component& control, std::string_view name) {
    // The part may lie at any depth below the control, but it must exist: the result of the search
    // is used unchecked.
    return control.GetNode().FindDescendant(name)->Get<T>();
}

View Toggling(const View& view, bool on) {
    return view.With<UiToggle>([on](UiToggle& toggle) {
        // The starting state is set without notice, so building the view does not look like a tap
        // to listeners.
        toggle.SetOnWithoutNotify(on);
        toggle.SetLooks(toggle.GetNode().FindDescendant("On"), toggle.GetNode().FindDescendant("Off"));
    });
}

View Knob() {
    return Icon("kit/knob", kKnobSize);
}

View SwitchLook(std::string_view name, Tone tone, float fill, Anchor knobSide) {
    // A switch is two complete bars, an empty one with the knob at the left and a full one with it
    // at the right. Showing one in place of the other is what moves the knob.
    return Bar(tone, fill).Named(name).Height(46).FillWidth().At(Anchor::Center).Add(Knob().At(knobSide));
}

View PaperField(std::string_view name) {
    // Marked as paper, which turns the text inside dark.
    const View field = WithSurface(Plate(name, Sprite::Load("kit/field"), {18, 10, 14, 6}), true);
    return FillingByDefault(field, true, false).Height(kControlHeight).MinSize(200, 0);
}

// The open list lies over the field's screen, under the field or above it, wherever there is more room.
Node& BuildOptions(UiDropdown& dropdown) {
    const auto option = [&](int index) {
        // The index is captured by value, one for each button, while the dropdown is held by
        // reference; the buttons are built under its own node. The current choice stands out by
        // its tone.
        return SmallButton(fmt::format("Option{}", index), dropdown.Options()[index],
                           index == dropdown.Value() ? Tone::Info : Tone::Dark)
            .FillWidth()
            .OnTap(dropdown, [&dropdown, index] { dropdown.Choose(index); });
    };
    Node& field = dropdown.GetNode();
    // Positions grow upwards, so a centre above zero means that the field is in the upper part and
    // the list opens downwards.
    const bool below = Ui::ScreenToPosition(field, Ui::ScreenRect(field).Center()).y > 0;
    // The negative inset reaches 4000 units past the field on every side, so a tap elsewhere
    // closes the list. It is added before the list and thus lies beneath it, leaving the options
    // free to be tapped.
    const View outside =
        View("Outside").Cover(-4000).OnTap(dropdown, &UiDropdown::Close).With<UiButton>([](UiButton& button) {
            button.SetSilent(true);
        });
    // The list starts at the field's near edge and is shifted by the field's height plus 4. For a
    // field 64 high that is 68 units, down or up, which leaves a gap of 4 between them.
    const View list =
        Panel(Scroll(Times(static_cast<int>(dropdown.Options().size()), option)).Gap(6).MaxHeight(420))
            .Background("kit/socket")
            .Padding({8, 6})
            .FillWidth()
            .At(below ? Anchor::Top : Anchor::Bottom, {0, (below ? -1 : 1) * (dropdown.GetRect().Height() + 4)})
            .PopIn();
    return View("Options").Cover().Order(kDropdownOrder).Add(outside, list).Build(field);
}

}  // namespace

View Toggle(std::string_view name, bool on) {
    return Toggling(
        View(name)
            .Size(104, kControlHeight)
            .Add(SwitchLook("Off", Tone::Neutral, 0, Anchor::Left), SwitchLook("On", Tone::Confirm, 1, Anchor::Right)),
        on);
}

View Checkbox(std::string_view name, std::string_view text, bool on) {
    const View box = View("Box")
                         .Background("kit/field")
                         .Size(46)
                         .Add(Icon(icons::kCheck, 50).Named("On").Over(Anchor::Center, {4, 4}));
    // The box is 46 units wide, but the whole row is the toggle and at least 64 high, so the text
    // can be tapped too. "On" sits inside the box, which the search by descendant allows for.
    return Toggling(Row(box, Text(text)).Named(name).MinSize(kControlHeight, kControlHeight), on);
}

View Slider(std::string_view name, float value, float min, float max, bool wholeNumbers) {
    // The rail is inset by half a knob, 26 units, so that a knob centred on either end stays
    // within the slider. The bar is inset by only 13, which puts its ends under the knob.
    return FillingByDefault(View(name), true, false)
        .Height(kControlHeight)
        .MinSize(200, 0)
        .Add(Bar(Tone::Reward).Height(28).FillWidth(kKnobSize / 4).At(Anchor::Center),
             View("Rail").Cover(kKnobSize / 2).Add(Knob().Named("Handle").Over(Anchor::Left)))
        .With<UiSlider>([=](UiSlider& slider) {
            slider.SetParts(PartOf<UiImage>(slider, "Fill"), PartOf<UiRect>(slider, "Handle"));
            // The range goes in before the value, so that the value is set with its own limits in
            // place.
            slider.SetRange(min, max, wholeNumbers);
            slider.SetValueWithoutNotify(value);
        });
}

View Dropdown(std::string_view name, std::vector<std::string> options) {
    return PaperField(name)
        .Add(Text().AlignLeft().Grow(), Icon(icons::kDown, 32))
        .With<UiDropdown>([options = std::move(options)](UiDropdown& dropdown) {
            // BuildOptions is passed as a function, not called, so no option buttons exist until
            // the dropdown runs it.
            dropdown.SetParts(PartOf<UiLabel>(dropdown, "Label"), BuildOptions);
            dropdown.SetOptions(options);
        });
}

View TextField(std::string_view name, std::string_view placeholder, int limit, UiTextField::Content content) {
    const bool lines = content == UiTextField::Content::Lines;
    // The hint and the typed text come from the same recipe, so they line up exactly.
    const auto line = [lines](std::string_view text) {
        return Text(text).AlignLeft().Cover().With<UiLabel>([lines](UiLabel& label) {
            // Starts from the style that the label has, keeping its size and paper colours. Rich
            // text is off so that typed markup shows as plain characters.
            TextStyle style = label.Style();
            style.richText = false;
            style.wrap = lines;
            style.valign = lines ? TextVAlign::Top : TextVAlign::Middle;
            label.SetStyle(style);
        });
    };
    // The new name also leaves the typed text as the only part called "Label", which the lookup
    // below relies on.
    const View hint = line(placeholder).Named("Placeholder").TextColor(palette::kOnPaper.WithAlpha(0.45f));
    return PaperField(name)
        .Height(lines ? 200 : kControlHeight)
        .Padding({18, lines ? 16.0f : 10.0f, 14, 6})
        .Add(View("Viewport").FillWidth().FillHeight().Clipped().Add(hint, line({})))
        .With<UiTextField>([=](UiTextField& field) {
            field.SetLimit(limit);
            field.SetContent(content);
            field.SetParts(PartOf<UiLabel>(field, "Label"), PartOf<UiLabel>(field, "Placeholder"));
        });
}

View Joystick(std::string_view name, UiJoystick::Kind kind) {
    // The handle is added inside the background, so moving the background carries the handle
    // along.
    const View stick = Icon("kit/stick_base", 160).Named("Background").Over(Anchor::Bottom, {0, 160});
    return View(name)
        .Cover()
        .Add(stick.Add(Icon("kit/stick_handle", 72).Named("Handle")))
        .With<UiJoystick>([kind](UiJoystick& joystick) {
            joystick.SetParts(kind, *PartOf<UiRect>(joystick, "Background"), *PartOf<UiRect>(joystick, "Handle"));
        });
}

}  // namespace kit
