/*
 * Turns sizes and places into steps on a node's UiRect, and gaps and padding into changes of a
 * layout. m_Fills records whether a fill was asked for, and Pinned reads it at the moment At, Over
 * or Cover is called: a requested fill survives, a default one gives way to the anchor. FillWidth
 * and FillHeight therefore belong before At.
 */
#include "foundation/kit/view.h"

#include "foundation/widgets/tall_screen_room.h"

namespace kit {
namespace {

Vec2 PointOf(Anchor anchor) {
    // The anchors run row by row, three to a row, from the top left.
    const int index = static_cast<int>(anchor), row = index / 3, column = index % 3;
    // Right has index 5, so row 1 and column 2 give (1, 0.5); BottomLeft, index 6, gives (0, 0).
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

void SetAnchors(UiRect& rect, int axis, float low, float high) {
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    min[axis] = low;
    max[axis] = high;
    rect.SetAnchors(min, max);
}

void SetLength(UiRect& rect, int axis, float length) {
    axis == 0 ? rect.SetWidth(length) : rect.SetHeight(length);
}

// Collapses a stretched axis onto its pivot and lets it fit its content; the other axis keeps its
// setting. An axis that does not stretch is left alone.
void StopFilling(UiRect& rect, int axis) {
    if (!rect.Stretches(axis)) return;
    SetAnchors(rect, axis, rect.Pivot()[axis], rect.Pivot()[axis]);
    rect.SetFitsContent(axis == 0 || rect.FitsContent(0), axis == 1 || rect.FitsContent(1));
}

}  // namespace

View View::Sized(int axis, float length) const {
    View view = With<UiRect>([=](UiRect& rect) {
        // On a stretched axis a length counts relative to the parent, so the stretch has to end
        // first.
        StopFilling(rect, axis);
        SetLength(rect, axis, length);
    });
    view.m_Fills[axis] = false;
    return view;
}

View View::Width(float width) const {
    return Sized(0, width);
}

View View::Height(float height) const {
    return Sized(1, height);
}

View View::MinSize(float width, float height) const {
    return With<UiRect>([=](UiRect& rect) { rect.SetMinSize({width, height}); });
}

View View::MaxWidth(float width) const {
    return With<UiRect>([=](UiRect& rect) { rect.SetMaxSize({width, rect.MaxSize().y}); });
}

View View::MaxHeight(float height) const {
    return With<UiRect>([=](UiRect& rect) { rect.SetMaxSize({rect.MaxSize().x, height}); });
}

View View::GrowingMaxHeight(float height) const {
    return MaxHeight(height).With<TallScreenRoom>([=](TallScreenRoom& room) { room.m_Height = height; });
}

View View::GrowingHeight(float height) const {
    // Equal minimum and maximum fix the height. MinSize also sets the minimum width to 0,
    // replacing one given earlier.
    return MaxHeight(height).MinSize(0, height).With<TallScreenRoom>([=](TallScreenRoom& room) {
        room.m_Height = height;
        room.m_Fixed = true;
    });
}

View View::Filling(int axis, float margin) const {
    View view = With<UiRect>([=](UiRect& rect) {
        Vec2 pivot = rect.Pivot();
        pivot[axis] = 0.5f;
        rect.SetPivot(pivot);
        SetAnchors(rect, axis, 0, 1);
        // The length is added to the parent's: a margin of 16 gives -32, which the middle pivot
        // splits into 16 a side.
        SetLength(rect, axis, -2 * margin);
    });
    view.m_Fills[axis] = true;
    return view;
}

View View::FillWidth(float margin) const {
    return Filling(0, margin);
}

View View::FillHeight(float margin) const {
    return Filling(1, margin);
}

View View::FitWidth() const {
    View view = With<UiRect>([](UiRect& rect) {
        StopFilling(rect, 0);
        // StopFilling returns early on an axis that does not stretch, so fitting is switched on
        // here as well.
        rect.SetFitsContent(true, rect.FitsContent(1));
    });
    view.m_Fills[0] = false;
    return view;
}

View View::Grow(float weight) const {
    return With<UiRect>([=](UiRect& rect) { rect.SetGrow(weight); });
}

View View::Pinned(Anchor anchor, Vec2 offset, bool centred) const {
    return With<UiRect>([=, fills = std::array{m_Fills[0], m_Fills[1]}](UiRect& rect) {
        const Vec2 point = PointOf(anchor);
        Vec2 pivot{0.5f, 0.5f};
        for (const int axis : {0, 1}) {
            // A filled axis keeps its stretch and a middle pivot. Any other axis shrinks to the
            // anchor's point: At(TopRight) puts anchors and pivot at (1, 1), while Over leaves the
            // pivot in the middle.
            if (fills[axis]) continue;
            StopFilling(rect, axis);
            SetAnchors(rect, axis, point[axis], point[axis]);
            if (!centred) pivot[axis] = point[axis];
        }
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(offset);
        rect.SetIgnoresLayout(true);
    });
}

View View::At(Anchor anchor, Vec2 offset) const {
    return Pinned(anchor, offset, false);
}

View View::Over(Anchor anchor, Vec2 offset) const {
    return Pinned(anchor, offset, true);
}

View View::Cover(float margin) const {
    return FillWidth(margin).FillHeight(margin).At(Anchor::Center);
}

View View::Relaid(std::function<void(UiLayoutStyle&)> change) const {
    return Do([change = std::move(change)](Node& node) {
        // Throws when there is no layout on or below the node. Editing a copy of its style keeps
        // the settings that the change does not touch.
        UiLayout& layout = *Find<UiLayout>(node, {});
        UiLayoutStyle style = layout.Style();
        change(style);
        layout.SetStyle(style);
    });
}

View View::Gap(float gap) const {
    return Relaid([=](UiLayoutStyle& style) { style.gap = gap; });
}

View View::Padding(UiInsets padding) const {
    return Relaid([=](UiLayoutStyle& style) { style.padding = padding; });
}

View View::Clipped() const {
    return With<UiMask>();
}

}  // namespace kit
