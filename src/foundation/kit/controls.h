#pragma once

#include "foundation/kit/view.h"

// Views that the player works. Each takes its name first: that is how play scripts and tests find it.
namespace kit {

// Its text is the part "Label".
View Button(std::string_view name, std::string_view text, Tone tone = Tone::Confirm);
View Button(std::string_view name, Tone tone = Tone::Confirm);
// With other content in a row: Button("BtnBuy", Tone::Reward, Price(icons::kRuby, "80")).
View ButtonOf(std::string_view name, Tone tone, const Views& content);
View Button(std::string_view name, Tone tone, const View& first, const ViewOrList auto&... rest) {
    return ButtonOf(name, tone, Flatten(first, rest...));
}
// For a list entry.
View SmallButton(std::string_view name, std::string_view text = {}, Tone tone = Tone::Confirm);
// Square, with the part "Icon".
View IconButton(std::string_view name, std::string_view icon, Tone tone = Tone::Neutral);
// A bare picture that can be tapped, with a caption under it if there is one. Parts: "Icon" and "Label".
View PictureButton(std::string_view name, std::string_view icon, std::string_view caption = {}, float size = 80);
// The red cross on the top right corner of its parent. The back key presses it while its popup is in front.
View CloseButton(std::string_view name = "BtnClose");

// A button with the parts "On", "Off" and "Label", which shares its Row with the other tabs. It does not select itself.
View Tab(std::string_view name, std::string_view text = {}, bool selected = false);
void ShowTabSelected(Node& tab, bool selected);

// UiToggles: a sliding switch, and a box with a text beside it.
View Toggle(std::string_view name, bool on = false);
View Checkbox(std::string_view name, std::string_view text = {}, bool on = false);
View Slider(std::string_view name, float value = 0, float min = 0, float max = 1, bool wholeNumbers = false);
View Dropdown(std::string_view name, std::vector<std::string> options = {});
// Parts: "Label" and "Placeholder", its first text, which Localized gives a term. A limit of 0 is none.
View TextField(std::string_view name, std::string_view placeholder = {}, int limit = 0,
               UiTextField::Content content = UiTextField::Content::Line);

// Covers its parent, which is where it can be touched, and rests above the bottom edge. Parts: "Background", "Handle".
View Joystick(std::string_view name, UiJoystick::Kind kind);

}  // namespace kit
