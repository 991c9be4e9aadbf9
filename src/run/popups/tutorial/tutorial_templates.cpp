// The move lesson (a hand dragging over the joystick and a line that says so) and the tutorial overlay (its hint at
// the top, the hold-your-device page, the hand guide).

#include "engine/animation/rig.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "run/popups/tutorial/in_game_tutorial_controller.h"
#include "run/popups/tutorial/popup_ingame_tutorial.h"

using namespace kit;

namespace {

// The frame, the scale (200 / 1.28 = 156.25) and the offset (100) all derive from this one size,
// so changing it keeps the hand in proportion to its frame.
constexpr float kHandSize = 200;

// The rig is made inside the showcase's first child when the view is built. The field may be null:
// the move lesson never drives its hand from code, while the overlay keeps the rig to play its
// exit.
View Hand(std::string_view name, Ref<Rig>* field) {
    return Showcase({kHandSize, kHandSize}, kHandSize / 1.28f, kHandSize / 2).Named(name).Do([field](Node& showcase) {
        Rig& rig = showcase.Child(0).AddChild("Rig").Add<Rig>("ui/hand_guide", "idle");
        // The real clock keeps the hand moving while the run is paused.
        rig.m_Clock = Clock::Real;
        rig.Set(0, "idle", true);
        if (field) *field = rig;
    });
}

// The whole column sits above the bottom edge, hand over ribbon. The ribbon node is what Show
// switches off and on again, and it leads to the same OnDrag as the hero's first move.
void BuildPopupIngameTutorial(PopupIngameTutorial& popup) {
    Hud(popup, {.order = static_cast<int>(PopupOrder::Transparent)},
        Column({.gap = 12}, Hand("Hand", nullptr),
               // Tapping the hint is its way out, for a player who would rather find the stick alone.
               Ribbon("Drag to move", Tone::Info)
                   .Localized("tut_drag_to_move", LanguageCategory::Tutorial)
                   .Pulse()
                   .Named("SkipText")
                   .OnTap(popup, &PopupIngameTutorial::OnDrag)
                   .Into(popup.m_SkipText))
            .At(Anchor::Bottom, {0, 300}));
}
GV_TEMPLATE(PopupIngameTutorial::kTemplate, BuildPopupIngameTutorial);

// The hint, the hand and the page all start hidden, so bringing the overlay up for one of them
// does not show the others. One ribbon fills both m_Hint and m_LbHint: the first switches it, the
// second sets its text. The page's tap handler sits on the full-screen stack, so a tap anywhere on
// it continues, and it blocks input to what lies beneath.
void BuildInGameTutorialController(InGameTutorialController& overlay) {
    Hud(overlay, {.order = static_cast<int>(PopupOrder::Transparent)},
        Ribbon("", Tone::Info)
            .Named("Hint")
            .Hidden()
            .Into(overlay.m_Hint)
            .Into(overlay.m_LbHint)
            .At(Anchor::Top, {0, -260}),
        Hand("HandGuide", &overlay.m_AnimTut).At(Anchor::Bottom, {0, 320}).Hidden().Into(overlay.m_HandGuide),
        Stack(Tinted(shapes::kRounded, palette::kDim).Cover(-2000),
              Column({.gap = 24}, Icon(icons::kHelp, 140).Bob(),
                     Title("Hold your phone upright").Localized("tut_hold_device", LanguageCategory::Tutorial),
                     Text("Tap to continue")
                         .Localized("tap_to_continue", LanguageCategory::Tutorial)
                         .Named("TapToContinue")
                         .Into(overlay.m_LbTapToContinue)))
            .Named("HoldDevice")
            .Blocking()
            .OnTap(overlay, &InGameTutorialController::HideTut_HoldDevice)
            .Hidden()
            .Into(overlay.m_Tut_HoldDevice)
            .Cover());
}
// The path has to stay the one getInstance passes on, since that is how the overlay finds this
// builder.
GV_TEMPLATE(InGameTutorialController::kTemplate, BuildInGameTutorialController);

}  // namespace
