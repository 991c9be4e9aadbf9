/*
 * Moves a floating panel with the pointer and sends it to an edge of its parent afterwards. OnDrag
 * places it directly, and OnEndDrag calls UpdatePosition, which picks the edge and starts Glide.
 * The chosen place is also kept in normalizedPosition as a share of the parent's size, so that an
 * immediate update can find it again in a parent of another size. One glide handle is shared, so a
 * new drag or update first stops the glide under way.
 */
#include "foundation/widgets/dragable_ui.h"

#include "engine/ui/ui_space.h"

namespace {

// Fractions of the way a second: a glide takes a quarter of a second.
constexpr float kGlideRate = 4;

}  // namespace

void DragableUI::OnCreate() {
    UiControl::OnCreate();
    popupTransform = GetRect();
    popupTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (Node* parent = GetNode().Parent()) canvasTR = UiRect::Of(*parent);
    halfSize = popupTransform->Size() * 0.5f;
    const Vec2 anchored = popupTransform->AnchoredPosition();
    normalizedPosition = anchored != Vec2{0, 0} ? Normalized(anchored) : restingPlace;
}

Vec2 DragableUI::ParentSize() const {
    return canvasTR ? canvasTR->Size() : Vec2{0, 0};
}

void DragableUI::OnBeginDrag(const UiPointer&) {
    isPopupBeingDragged = true;
    // A glide still running would write its own position each frame and pull the panel away from
    // the finger.
    StopRoutine(m_Glide);
}

void DragableUI::OnDrag(const UiPointer& pointer) {
    if (!canvasTR) return;
    Node& parent = canvasTR->GetNode();
    const Vec2 local = Ui::ScreenToLocal(parent, pointer.position);
    // Anchored positions count from the parent's middle, while the local point counts from the
    // parent's own origin, so the centre is taken off.
    popupTransform->SetAnchoredPosition(local - canvasTR->LocalRect().Center());
}

void DragableUI::OnEndDrag(const UiPointer&) {
    isPopupBeingDragged = false;
    UpdatePosition(false);
}

void DragableUI::OnPointerClick(const UiPointer&) {
    if (!isPopupBeingDragged && m_OnClick) m_OnClick();
}

void DragableUI::UpdatePosition(bool immediately) {
    const Vec2 size = ParentSize();
    // A parent without a size has no edges to measure, and the share below would divide by zero.
    if (size.x <= 0 || size.y <= 0) return;
    halfSize = popupTransform->Size() * 0.5f;
    const Vec2 from = immediately ? size * normalizedPosition : popupTransform->AnchoredPosition();
    const Vec2 half = size * 0.5f;

    // Distances from the panel's middle to the four edges. In a 1000 by 600 parent, a 100 by 100
    // panel dropped at (300, 50) has 800, 200, 350 and 250, so the right edge wins: the target is
    // (500 - 50, 50) = (450, 50) and the share about (0.45, 0.083).
    const float toLeft = half.x + from.x, toRight = half.x - from.x;
    const float toBottom = half.y + from.y, toTop = half.y - from.y;
    // If the panel is larger than its parent, low exceeds high and the result is low; std::clamp
    // does not allow such bounds.
    const auto clampTo = [](float value, float low, float high) { return std::max(low, std::min(value, high)); };
    Vec2 target;
    if (std::min(toLeft, toRight) < std::min(toBottom, toTop)) {
        target.x = toLeft < toRight ? halfSize.x - half.x : half.x - halfSize.x;
        target.y = clampTo(from.y, halfSize.y - half.y, half.y - halfSize.y);
    } else {
        target.y = toBottom < toTop ? halfSize.y - half.y : half.y - halfSize.y;
        target.x = clampTo(from.x, halfSize.x - half.x, half.x - halfSize.x);
    }
    normalizedPosition = target / size;

    StopRoutine(m_Glide);
    if (immediately) {
        popupTransform->SetAnchoredPosition(target);
    } else {
        m_Glide = StartRoutine(Glide(target));
    }
}

Routine DragableUI::Glide(Vec2 target) {
    const Vec2 start = popupTransform->AnchoredPosition();
    for (float done = 0; done < 1;) {
        // Real time lets the glide run in a pause, and the cap at 1 makes the last step land
        // exactly on the target, even after a long frame.
        done = std::min(1.0f, done + kGlideRate * Time::RealDelta());
        popupTransform->SetAnchoredPosition(Lerp(start, target, done));
        co_await NextFrame();
    }
}
