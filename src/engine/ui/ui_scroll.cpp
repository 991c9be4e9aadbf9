/*
 * Scrolls by moving the content's anchored position, which is the only record of how far it has
 * scrolled. Range turns the edges of view and content into limits for that position, and the
 * jumps, the wheel and the drag all go through it. LateUpdate then either measures the speed of a
 * drag or lets Coast spend it, and raises m_OnScrolled for a move from whatever source.
 */
#include "engine/ui/ui_scroll.h"

#include <glm/common.hpp>

#include "engine/render/rect_math.h"
#include "engine/ui/ui_space.h"

namespace {

// The share of a fling's speed that is left after a second.
constexpr float kGlide = 0.08f;
// In canvas units a second. The decay alone would never bring the speed to exactly zero.
constexpr float kRestSpeed = 1;
// How fast content that was pulled past an end comes back, and how far it can be pulled.
constexpr float kSpringRate = 14;
constexpr float kMaxPull = 160;
constexpr float kWheelStep = 90;

Vec2 Within(Vec2 position, const Rect& range) {
    return glm::clamp(position, range.min, range.max);
}

}  // namespace

void UiScroll::SetContent(UiRect& content, Direction direction) {
    m_Content = content;
    m_Direction = direction;
}

Rect UiScroll::Range() {
    const Rect view = GetRect().LocalRect();
    const Vec2 position = m_Content->AnchoredPosition();
    Rect content = TransformedBounds(m_Content->LocalRect(), m_Content->GetNode().LocalTransform());
    // Content smaller than the view rests where its pivot puts it.
    const Vec2 missing = glm::max(view.Size() - content.Size(), 0.0f);
    content.min -= missing * m_Content->Pivot();
    content.max += missing * (1.0f - m_Content->Pivot());

    // An axis that does not scroll keeps the current position as its only allowed value.
    Rect range{position, position};
    for (const int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        // At the minimum the top or right edges meet, at the maximum the bottom or left ones. A
        // view from -200 to 200 over content from -800 to 200 lets the content rise by 600 from
        // where it is.
        range.min[axis] += view.max[axis] - content.max[axis];
        // Rounding could put the maximum just below the minimum, and glm::clamp needs them in
        // order.
        range.max[axis] = std::max(range.min[axis], position[axis] + view.min[axis] - content.min[axis]);
    }
    return range;
}

float UiScroll::Position(int axis) {
    const Rect range = Range();
    if (range.Size()[axis] < 0.01f) return axis == 0 ? 0 : 1;
    // Runs from the maximum to the minimum, because content pushed fully up shows its bottom,
    // which is 0.
    return InverseLerp(range.max[axis], range.min[axis], m_Content->AnchoredPosition()[axis]);
}

void UiScroll::SetPosition(int axis, float position) {
    // Clamping would not remove a NaN, and it would end up in the node's position.
    if (std::isnan(position)) return;
    const Rect range = Range();
    Vec2 target = m_Content->AnchoredPosition();
    target[axis] = Lerp(range.max[axis], range.min[axis], position);
    MoveTo(target);
}

Vec2 UiScroll::TargetOf(Node& node, float place) {
    const Rect view = GetRect().LocalRect();
    // The y axis points up, so `place` runs from the maximum down to make 0 the top.
    const Vec2 spot{Lerp(view.min.x, view.max.x, place), Lerp(view.max.y, view.min.y, place)};
    const Vec2 inView = Ui::ScreenToLocal(GetNode(), Ui::ScreenRect(node).Center());
    return Within(m_Content->AnchoredPosition() + spot - inView, Range());
}

void UiScroll::ScrollTo(Node& node, float place) {
    MoveTo(TargetOf(node, place));
}

Vec2 UiScroll::PositionsFor(Node& node, float place) {
    const Vec2 target = TargetOf(node, place);
    const Rect range = Range();
    Vec2 positions{0, 1};
    for (const int axis : {0, 1})
        if (range.Size()[axis] >= 0.01f) positions[axis] = InverseLerp(range.max[axis], range.min[axis], target[axis]);
    return positions;
}

void UiScroll::MoveTo(Vec2 position) {
    // Otherwise Coast would carry the content on from its new place with the old speed.
    StopMovement();
    m_Content->SetAnchoredPosition(Within(position, Range()));
}

bool UiScroll::TakesDrag(Vec2 direction) const {
    return m_Content && Moves(std::abs(direction.x) > std::abs(direction.y) ? 0 : 1);
}

void UiScroll::OnBeginDrag(const UiPointer& pointer) {
    m_Dragging = true;
    // Measured from where the pointer was before this step, so the first OnDrag includes the
    // movement that began the drag.
    m_Grip = m_Content->AnchoredPosition() - Ui::ScreenToLocal(GetNode(), pointer.position - pointer.delta);
}

void UiScroll::OnDrag(const UiPointer& pointer) {
    if (!m_Dragging) return;
    const Vec2 wanted = Ui::ScreenToLocal(GetNode(), pointer.position) + m_Grip;
    Vec2 position = Within(wanted, Range());
    for (const int axis : {0, 1}) {
        const float pull = wanted[axis] - position[axis];
        // Past an end the content follows at about half speed and ever more slowly: a pull of 320
        // moves it 160 * 320 / 640 = 80, and no pull reaches kMaxPull.
        if (Moves(axis)) position[axis] += kMaxPull * pull / (std::abs(pull) + 2 * kMaxPull);
    }
    m_Content->SetAnchoredPosition(position);
}

bool UiScroll::OnWheel(float notches) {
    if (!m_Content) return false;
    const int axis = Moves(1) ? 1 : 0;
    // A shelf inside a page leaves the wheel to the page.
    if (axis == 0 && GetNode().Parent() && GetNode().Parent()->GetInParents<UiScroll>()) return false;
    Vec2 target = m_Content->AnchoredPosition();
    // A positive notch moves the content down or to the right, towards the top or the left end.
    target[axis] += notches * (axis == 0 ? kWheelStep : -kWheelStep);
    MoveTo(target);
    return true;
}

void UiScroll::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!m_Content || seconds <= 0) return;
    if (m_Dragging) {
        // Blends in each frame's speed, a third of it at 60 frames a second, so holding still
        // before letting go takes the fling away.
        m_Velocity = Lerp(m_Velocity, (m_Content->AnchoredPosition() - m_LastPosition) / seconds, seconds * 20);
    } else {
        Coast(seconds);
    }
    const Vec2 position = m_Content->AnchoredPosition();
    if (std::exchange(m_LastPosition, position) != position) m_OnScrolled();
}

void UiScroll::Coast(float seconds) {
    const Vec2 start = m_Content->AnchoredPosition();
    Vec2 position = start + m_Velocity * seconds;
    const Vec2 rest = Within(position, Range());
    const float spring = std::exp(-kSpringRate * seconds);
    for (const int axis : {0, 1}) {
        const float beyond = Clamp(position[axis] - rest[axis], -kMaxPull, kMaxPull);
        // Both factors depend on the elapsed time, so two half steps slow the content as much as
        // one whole. The exact test for 0 holds because clamping returns a position within the
        // range unchanged.
        m_Velocity[axis] *= beyond == 0 ? std::pow(kGlide, seconds) : spring * spring;
        if (std::abs(m_Velocity[axis]) < kRestSpeed) m_Velocity[axis] = 0;
        position[axis] = rest[axis] + (std::abs(beyond) < 0.1f ? 0 : beyond * spring);
    }
    // Leaves resting content alone instead of setting its position every frame.
    if (Distance(position, start) > 1e-3f) m_Content->SetAnchoredPosition(position);
}

void UiScroll::OnDisable() {
    m_Dragging = false;
    StopMovement();
}
