/*
 * Turns a frame's pointer events into calls on the controls under each pointer. Down records a
 * Touch with the node hit and the nearest ancestor that takes the press; Move and Up work on that
 * record, so a press stays with its control wherever the finger goes. Once the finger has
 * travelled far enough, BeginDrag may hand the touch to another control. The wheel keeps no record
 * and is offered afresh each time.
 */
#include "engine/ui/ui_pointer_router.h"

#include "engine/core/guard.h"
#include "engine/input/input.h"
#include "engine/ui/ui_text_field.h"
#include "engine/ui/ui_tree.h"

namespace {

// In canvas units: how far a finger may wander and still be tapping.
constexpr float kDragThreshold = 10;

Node* HitAt(Vec2 point) {
    return UiTree::Hit(UiTree::Flatten(), point);
}

template <class Test>
Node* NearestControl(Node* node, Test test) {
    for (; node; node = node->Parent()) {
        bool found = false;
        // Once one control has accepted, the others are not asked. This matters for the wheel,
        // whose test also acts on it.
        UiTree::ForEachEnabled<UiControl>(*node, [&](UiControl& control) { found = found || test(control); });
        if (found) return node;
    }
    return nullptr;
}

using Handler = void (UiControl::*)(const UiPointer&);

// A control that stopped being interactable under the finger must still learn of the `ending`.
void Send(const Ref<Node>& node, Handler handler, const UiPointer& pointer, bool ending = false) {
    if (!node) return;
    UiTree::ForEachEnabled<UiControl>(*node, [&](UiControl& control) {
        // Checked for each control just before its call, since a handler that ran earlier may have
        // switched it off.
        if (!control.IsLive() || !(ending || control.IsInteractable())) return;
        Guarded(&control, "a pointer handler", [&] { (control.*handler)(pointer); });
    });
}

}  // namespace

Node* UiPointerRouter::PressTarget(Node* hit) {
    return NearestControl(hit, [](const UiControl& control) { return control.TakesPress(); });
}

void UiPointerRouter::RouteFrame() {
    for (const PointerEvent& event : Input::PointerEvents()) {
        if (event.kind == PointerEvent::Kind::Down) {
            Down(event);
        } else if (event.kind == PointerEvent::Kind::Wheel) {
            Wheel(event);
        } else if (const auto touch = m_Touches.find(event.pointer); touch != m_Touches.end()) {
            // A release is also a move, so that the last position counts for the drag and the
            // click. Events of a pointer with no recorded press are ignored.
            Move(touch->second, event.position);
            if (event.kind == PointerEvent::Kind::Up) Up(event.pointer, true);
        }
    }
}

void UiPointerRouter::Down(const PointerEvent& event) {
    // Its release may have been lost outside the window.
    if (m_Touches.contains(event.pointer)) Up(event.pointer, false);

    const Ref<Node> hit = HitAt(event.position);
    const Touch& touch = m_Touches[event.pointer] = {
        .pointer = {event.pointer, event.position, event.position}, .hit = hit, .pressed = PressTarget(hit.Get())};
    for (const Node* node = hit.Get(); node; node = node->Parent()) {
        UiTree::ForEachEnabled<UiControl>(*node, [](UiControl& control) { control.OnPointerDownWithin(); });
    }
    // A press anywhere but on the focused field ends its edit, before the pressed control hears of
    // the press.
    if (const Ref<UiTextField> field = UiTextField::Focused(); field && touch.pressed != &field->GetNode()) {
        Guarded(field.Get(), "the end of an edit", [&] { field->EndEdit(); });
    }
    Send(touch.pressed, &UiControl::OnPointerDown, touch.pointer);
}

void UiPointerRouter::Move(Touch& touch, Vec2 position) {
    if (position == touch.pointer.position) return;
    touch.pointer.delta = position - std::exchange(touch.pointer.position, position);
    // Comes before the sends, so that OnBeginDrag precedes the first OnDrag. It is tried again
    // with each move until some control takes the drag.
    if (!touch.dragged && touch.hit) BeginDrag(touch);
    Send(touch.pressed, &UiControl::OnPointerMove, touch.pointer);
    Send(touch.dragged, &UiControl::OnDrag, touch.pointer);
}

void UiPointerRouter::BeginDrag(Touch& touch) {
    const Vec2 travel = touch.pointer.position - touch.pointer.pressPosition;
    const UiCanvas* canvas = UiCanvas::Of(*touch.hit);
    // Measured from the press, not from the last move. At a scale factor of 2 the finger has to
    // travel 20.
    if (!canvas || Length(travel) < kDragThreshold * canvas->ScaleFactor()) return;
    touch.dragged = NearestControl(touch.hit.Get(), [&](const UiControl& control) {
        return control.TakesDrag(travel) && control.IsInteractable();
    });
    if (!touch.dragged) return;
    // The pressed control loses the touch to the one being dragged: it is told of the release and
    // forgotten, so no click follows. Where both are the same node, the press goes on and may
    // still end in a click.
    if (touch.dragged != touch.pressed)
        Send(std::exchange(touch.pressed, {}), &UiControl::OnPointerUp, touch.pointer, true);
    Send(touch.dragged, &UiControl::OnBeginDrag, touch.pointer);
}

void UiPointerRouter::Up(int pointer, bool mayClick) {
    // The pointer must be in m_Touches, as both callers check. Its record is taken out before any
    // handler runs.
    const Touch touch = m_Touches.extract(pointer).mapped();
    // Decided before OnPointerUp is sent, as that handler may change what lies under the finger.
    const bool clicks = mayClick && touch.pressed && touch.pressed == PressTarget(HitAt(touch.pointer.position));
    Send(touch.pressed, &UiControl::OnPointerUp, touch.pointer, true);
    if (clicks) Send(touch.pressed, &UiControl::OnPointerClick, touch.pointer);
    Send(touch.dragged, &UiControl::OnEndDrag, touch.pointer, true);
}

void UiPointerRouter::Wheel(const PointerEvent& event) {
    // A control whose OnWheel returns false lets the wheel pass on to its ancestors.
    NearestControl(HitAt(event.position),
                   [&](UiControl& control) { return control.IsInteractable() && control.OnWheel(event.wheel); });
}
