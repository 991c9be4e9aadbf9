/*
 * Builds the pieces that slots are composed from: pictures anchored to a share of their parent,
 * and badges moved inward from a corner.
 */
#include "rewards/slots/slot_views.h"

using namespace kit;

namespace SlotViews {

View Inset(const View& view, float low, float high) {
    return view.Cover().With<UiRect>([low, high](UiRect& rect) { rect.SetAnchors(Vec2{low}, Vec2{high}); });
}

View Art(std::string_view name, float margin) {
    // The default margin of 0.14 spans 0.14 to 0.86, or 72% of each side.
    return Inset(Image().Named(name), margin, 1 - margin);
}

View CornerBadge(std::string_view name, Anchor corner, std::string_view icon, float size) {
    // A badge of 34 moves 8.5 inward on both axes: {8.5, -8.5} at the top left, {-8.5, 8.5} at the
    // bottom right.
    const float inward = size * 0.25f;
    const Vec2 offset{corner == Anchor::TopLeft || corner == Anchor::BottomLeft ? inward : -inward,
                      corner == Anchor::TopLeft || corner == Anchor::TopRight ? -inward : inward};
    return Tinted(shapes::kCircle, Color::White())
        .Named(name)
        .Size(size)
        .Add(Inset(Image(icon).Named("Icon"), 0.16f, 0.84f))
        .Over(corner, offset);
}

View RankBadge() {
    return Image()
        .Named("RankBadge")
        .Size(34)
        .Add(Text().Named("Digit").FontSize(20).Cover())
        .Over(Anchor::BottomLeft, {12, 12});
}

}  // namespace SlotViews
