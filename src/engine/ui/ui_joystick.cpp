/*
 * Turns one finger, or the movement keys while no finger holds it, into a direction of length 0 to
 * 1. Both go through Push, which stores the direction and places the handle to match. A press
 * remembers where the background rested, and LetGo puts it back there.
 */
#include "engine/ui/ui_joystick.h"

#include "engine/input/input.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/ui_text_field.h"

namespace {

// Of the stick's reach: a resting thumb is never quite still.
constexpr float kDeadZone = 0.05f;

float Reach(UiRect& background) {
    // At least 1, because OnPointerMove divides by it.
    return std::max(1.0f, background.Width() / 2);
}

}  // namespace

void UiJoystick::SetParts(Kind kind, UiRect& background, UiRect& handle) {
    m_Kind = kind;
    m_Background = background;
    m_Handle = handle;
}

void UiJoystick::Reset() {
    Push({0, 0});
}

void UiJoystick::Release() {
    // Read before LetGo, which forgets the pointer.
    const bool held = IsHeld();
    LetGo();
    if (held) m_OnRelease();
}

void UiJoystick::LetGo() {
    // The rest position is only recorded by a press, so it is not restored without one.
    if (IsHeld() && m_Background) m_Background->SetAnchoredPosition(m_RestPosition);
    m_Pointer.reset();
    m_KeysHeld = false;
    Reset();
}

void UiJoystick::Push(Vec2 direction) {
    // A push of {0.03, 0} counts as none, and {3, 4} is cut to {0.6, 0.8}.
    m_Direction = Length(direction) < kDeadZone ? Vec2{0, 0} : ClampLength(direction, 1);
    if (!m_Handle || !m_Background) return;
    m_Handle->SetAnchoredPosition(m_Direction == Vec2{0, 0} ? m_Direction : m_Direction * Reach(*m_Background));
}

void UiJoystick::OnPointerDown(const UiPointer& pointer) {
    // A second finger does not take over the stick.
    if (IsHeld()) return;
    m_Pointer = pointer.id;
    m_RestPosition = m_Background->AnchoredPosition();
    if (m_Kind != Kind::Fixed) {
        const Vec2 touch = Ui::ScreenToLocal(GetNode(), pointer.position);
        // Puts the background's middle under the finger, wherever its pivot lies.
        m_Background->GetNode().SetLocalPosition(touch - m_Background->LocalRect().Center());
    }
    // Sets the direction before the listeners to the press hear of it.
    OnPointerMove(pointer);
    m_OnPress();
}

void UiJoystick::OnPointerMove(const UiPointer& pointer) {
    if (m_Pointer != pointer.id) return;
    Node& background = m_Background->GetNode();
    const Vec2 pull = Ui::ScreenToLocal(background, pointer.position) - m_Background->LocalRect().Center();
    const float reach = Reach(*m_Background);
    // The background trails a finger that leaves its reach: with a reach of 50 and a pull of 80 to
    // the right it moves 30, and the push of 1.6 is cut to 1.
    if (m_Kind == Kind::Dynamic)
        background.SetLocalPosition(background.LocalPosition() + pull - ClampLength(pull, reach));
    Push(pull / reach);
}

void UiJoystick::OnPointerUp(const UiPointer& pointer) {
    if (m_Pointer != pointer.id) return;
    // Listeners aim by the direction that the stick was let go in, so it is centred only afterwards.
    const Vec2 direction = m_Direction;
    LetGo();
    // LetGo has just zeroed it; the handle is already back in the middle while the listeners read
    // this.
    m_Direction = direction;
    m_OnRelease();
    Reset();
}

void UiJoystick::Update() {
    // WASD and the arrows push it while no finger does.
    if (IsHeld()) return;
    // Typing in a text field, or being switched off, counts as letting go of the keys.
    const Vec2 keys = IsInteractable() && !UiTextField::Focused() ? Input::MoveKeys() : Vec2{0, 0};
    const bool held = keys != Vec2{0, 0};
    const bool heldBefore = std::exchange(m_KeysHeld, held);
    // The frame after the keys are let go pushes zero once, which centres the handle; later idle
    // frames leave the stick alone.
    if (held || heldBefore) Push(keys);
    if (held != heldBefore) held ? m_OnPress() : m_OnRelease();
}
