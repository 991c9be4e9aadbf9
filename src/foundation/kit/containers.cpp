/*
 * Builds the views that arrange, frame or scroll other views. Whether a container fills its parent
 * often depends on its children, so Arranged, Stacked and OnGround leave that decision to a Do
 * step that inspects the node after the children were added. Scrolling wraps a single content
 * view, and List puts a recycling UiList on top of it.
 */
#include "foundation/kit/containers.h"

#include "foundation/kit/displays.h"
#include "foundation/kit/surface.h"

namespace kit {
namespace {

using Kind = UiLayout::Kind;

// The tallest that a scroll view makes a dialog, and the height of a list whose items nobody can count yet.
constexpr float kScrollLimit = 600;

// `growsAlong` is the axis on which a child's Grow counts, if any.
bool AnyChildFills(const Node& node, int axis, int growsAlong) {
    return std::ranges::any_of(node.Children(), [&](Node* child) {
        // Children that ignore the layout have no say in the size. Grow counts along one axis
        // only, and Stacked passes -1 so that it counts on neither.
        const UiRect& rect = UiRect::Of(*child);
        return !rect.IgnoresLayout() && (rect.Stretches(axis) || (axis == growsAlong && rect.Grow() > 0));
    });
}

// Brings the same filling rule that views use to a node that exists already, by applying an
// otherwise blank view to it.
void Fill(Node& node, bool width, bool height) {
    FillingByDefault(View(), width, height).ApplyTo(node);
}

View WithLayout(const View& view, Kind kind, const Flow& flow) {
    return view.With<UiLayout>([=](UiLayout& layout) { layout.Set(kind, flow); });
}

}  // namespace

View Arranged(Kind kind, const Flow& flow, const Views& children) {
    const std::string_view name = kind == Kind::Row ? "Row" : kind == Kind::Column ? "Column" : "Grid";
    // Children that come at run time may want the room, and so does any sideways alignment of a row.
    const bool wide = kind == Kind::Grid || children.empty() ||
                      (kind == Kind::Row ? flow.justify != UiAlign::Center : flow.align == UiAlign::Stretch);
    // In a column, a child with Grow makes the column fill its parent's height, but not its width.
    // Rows and grids never ask for height here, even if a child stretches that way.
    return WithLayout(View(name), kind, flow).Add(children).Do([=](Node& node) {
        const int along = kind == Kind::Row ? 0 : 1;
        Fill(node, wide || AnyChildFills(node, 0, along), kind == Kind::Column && AnyChildFills(node, 1, along));
    });
}

View Stacked(const Views& children) {
    return View("Stack").Add(children).Do(
        [](Node& node) { Fill(node, AnyChildFills(node, 0, -1), AnyChildFills(node, 1, -1)); });
}

View Spacer() {
    return View("Spacer").Grow();
}

View Spacer(float length) {
    return View("Spacer").Do([length](Node& node) {
        // The direction comes from the parent, so this spacer must be built under one. A row gives
        // {length, 0}; a parent with another layout, or none, gives {0, length}. The zero keeps
        // the spacer from widening the other axis.
        const Ref<UiLayout> layout = node.Parent()->Get<UiLayout>();
        UiRect::Of(node).SetSize(layout && layout->GetKind() == Kind::Row ? Vec2{length, 0} : Vec2{0, length});
    });
}

View Divider() {
    return FillingByDefault(View("Divider"), true, false)
        .Height(4)
        .Background(shapes::kPill, palette::kInk.WithAlpha(0.3f));
}

View OnGround(Ground ground, const Views& children) {
    struct Look {
        std::string_view name, picture;
        UiInsets padding;
    };
    constexpr Look kLooks[] = {{"Panel", "kit/tile", {16, 14, 16, 20}},
                               {"Well", "kit/well", {12, 14, 12, 12}},
                               {"Card", "kit/paper", {16, 18, 16, 22}}};
    // The enum value is the index, so the rows of kLooks must stay in the order of Ground.
    const Look& look = kLooks[static_cast<int>(ground)];
    // Only a Card is marked as paper, which is what the lettering looks for when it picks its
    // colour.
    const View base = WithSurface(View(look.name), ground == Ground::Card).Background(look.picture);
    return WithLayout(base, Kind::Column, {.padding = look.padding}).Add(children).Do([](Node& node) {
        Fill(node, true, AnyChildFills(node, 1, 1));
    });
}

View CardHeader(std::string_view text, Tone tone) {
    constexpr float kHeight = 64;
    const View header = Plate("Header", HeaderSprite(tone), {12, 0, 12, 6}).Add(Text(text).FontSize(28));
    // Reserves 64 + 14 = 78 units, which leaves a gap of 14 below the header.
    return ReservingTop(header, kHeight + 14).Height(kHeight).FillWidth().At(Anchor::Top);
}

View Scrolling(UiScroll::Direction direction, const View& content) {
    const bool vertical = direction == UiScroll::Direction::Vertical;
    // The content fills the view across the scrolling direction only; along it, it stays free to
    // grow longer than the view.
    const View placed = vertical ? content.FillWidth().At(Anchor::Top) : content.FillHeight().At(Anchor::Left);
    // Pinned to an edge, yet counted, so that the view asks for its content's size.
    const View counted = placed.Named("Content").With<UiRect>([](UiRect& rect) { rect.SetIgnoresLayout(false); });
    const View view =
        FillingByDefault(View("Scroll"), true, vertical).Clipped().Add(counted).With<UiScroll>([=](UiScroll& scroll) {
            // Child(0) is the content added just above, so this step has to come after Add.
            scroll.SetContent(UiRect::Of(scroll.GetNode().Child(0)), direction);
        });
    return vertical ? view.MaxHeight(kScrollLimit) : view;
}

View List(const UiList::Cells& cells, const View& cell, UiScroll::Direction direction) {
    const bool vertical = direction == UiScroll::Direction::Vertical;
    // A horizontal list is as high as its lanes: 2 lanes of cells 100 high with a gap of 10 and
    // padding of 16 give 2 * 110 + 16 = 236.
    const float height = vertical ? kScrollLimit : cells.lanes * (cells.size.y + cells.gap) + cells.padding;
    return Scrolling(direction, View().Size(0)).Named("List").MinSize(0, height).With<UiList>([=](UiList& list) {
        // The cell view is captured by value, so the list can go on building copies after this
        // call has returned.
        list.SetCells(cells, [cell](Node& content) -> Node& { return cell.Build(content); });
    });
}

View Showcase(Vec2 size, float zoom, float floor) {
    // With a zoom of 100, a figure 2 world units tall takes up 200 canvas units. The stage has no
    // size of its own, so it serves purely as an origin.
    return View("Showcase")
        .Size(size.x, size.y)
        .Add(View("Stage").Size(0).Over(Anchor::Bottom, {0, floor}).Scale(zoom));
}

}  // namespace kit
