/*
 * Composes buttons from plates, text and icons. The text, small, icon and close buttons all end in
 * ButtonOf, which supplies the plate, the UiButton and the click sound, while PictureButton and
 * Tab build their own node and share only Sounding. A tab carries both of its looks from the
 * start, and ShowTabSelected switches between them later.
 */
#include "foundation/kit/close_button_stack.h"
#include "foundation/kit/containers.h"
#include "foundation/kit/controls.h"
#include "foundation/kit/displays.h"
#include "foundation/kit/surface.h"
#include "foundation/popups/back_button.h"
#include "foundation/sound/sound_button.h"

namespace kit {
namespace {

// The content sits on the face, above the lip.
constexpr float kLip = 6;

View Sounding(const View& view, ButtonSoundType type = ButtonSoundType::Click) {
    return view.With<SoundButton>([type](SoundButton& sound) { sound.m_ButtonSoundType = type; });
}

}  // namespace

View ButtonOf(std::string_view name, Tone tone, const Views& content) {
    // The bottom padding is 6 + 6 = 12 against 6 at the top, which centres the content on the
    // face.
    return Sounding(Plate(name, ButtonSprite(tone), {18, 6, 18, 6 + kLip}).With<UiButton>())
        .MinSize(220, 84)
        .Add(content);
}

View Button(std::string_view name, std::string_view text, Tone tone) {
    return Button(name, tone, Text(text).FontSize(font::kControl));
}

View Button(std::string_view name, Tone tone) {
    // The empty text still creates the part "Label", so a caption can be set later.
    return Button(name, "", tone);
}

View SmallButton(std::string_view name, std::string_view text, Tone tone) {
    return Button(name, text, tone).FontSize(24).MinSize(136, 64);
}

View IconButton(std::string_view name, std::string_view icon, Tone tone) {
    const View picture = Image(icon).Named("Icon").FillWidth().FillHeight();
    // At 68 units a side, this padding leaves the icon 68 - 24 = 44 by 68 - 26 = 42.
    return Button(name, tone, picture).Padding({12, 10, 12, 10 + kLip}).Size(68).PictureIn("Icon");
}

View PictureButton(std::string_view name, std::string_view icon, std::string_view caption, float size) {
    // Without a caption the label is hidden rather than left out, so the part "Label" exists
    // either way.
    const View label = Text(caption).FontSize(20).Outlined().MaxWidth(size + 32).Hidden(caption.empty());
    return Sounding(Column({.gap = -8}, Icon(icon, size), label).Named(name).MinSize(64, 64).With<UiButton>())
        .PictureIn("Icon");
}

View CloseButton(std::string_view name) {
    // StackedCloseButton switches this node on and off itself as canvases with other close buttons
    // come and go.
    return IconButton(name, icons::kClose, Tone::Danger)
        .Size(64)
        .Over(Anchor::TopRight, {-20, -14})
        .With<StackedCloseButton>()
        .With<Utils::BackButton>();
}

View Tab(std::string_view name, std::string_view text, bool selected) {
    return Sounding(Plate(name, {}, {14, 0, 14, kLip}).With<UiButton>(), ButtonSoundType::Tab)
        .Height(68)
        .MinSize(120, 0)
        .Grow()
        .Add(View("Off").Background(ButtonSprite(Tone::Dark)).Cover().Hidden(selected),
             View("On").Background(ButtonSprite(Tone::Reward)).Cover().Hidden(!selected), Text(text));
}

// Expects a node built by Tab. It changes this tab alone, so the caller also has to unselect the
// one that was selected before.
void ShowTabSelected(Node& tab, bool selected) {
    tab.FindChild("On")->SetActive(selected);
    tab.FindChild("Off")->SetActive(!selected);
}

}  // namespace kit
