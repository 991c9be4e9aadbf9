#include "playtest/autoplay/thumb.h"

#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_joystick.h"

namespace {

// Far enough past the stick's dead zone, and short of its reach on every screen.
constexpr float kPullPixels = 60;

}  // namespace

void Thumb::Lift() {
    if (!m_Pressed) return;
    Input::FeedPointerUp(*m_Pressed + m_Pull, kPointer);
    m_Pressed.reset();
    m_Pull = {0, 0};
}

std::optional<Vec2> Thumb::Reach(UiJoystick* stick) {
    if (!stick || !stick->IsActive() || !stick->IsInteractable()) return std::nullopt;
    const Ui::Shown shown;
    const std::optional<Vec2> point = shown.TapPoint(stick->Background().GetNode());
    if (!point || shown.TapTarget(*point) != &stick->GetNode()) return std::nullopt;
    return point;
}

void Thumb::Steer(UiJoystick* stick, Vec2 direction, const std::optional<Vec2>* reached) {
    if (!stick || !stick->IsActive() || !stick->IsInteractable()) return Lift();
    // The stick lets go by itself when it hides; the finger must come up and go down again.
    if (m_Pressed && !stick->IsHeld()) Lift();
    if (!m_Pressed) {
        const std::optional<Vec2> point = reached ? *reached : Reach(stick);
        if (!point) return;
        Input::FeedPointerDown(*point, kPointer);
        m_Pressed = point;
    }
    const Vec2 pull = direction * kPullPixels;
    if (pull == m_Pull) return;
    m_Pull = pull;
    Input::FeedPointerMove(*m_Pressed + pull, kPointer);
}
