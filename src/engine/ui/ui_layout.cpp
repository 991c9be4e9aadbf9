/*
 * Measures and places child rectangles in a row, a column or a grid. MeasureHeight and Arrange
 * both go through Plan, so the height asked for and the final placing follow the same rules;
 * MeasureWidth adds up preferred widths on its own. Each call collects its items afresh, and
 * nothing planned is kept between calls. Widths are settled before heights throughout, because a
 * child's preferred height depends on its width. Axis 0 is x and axis 1 is y.
 */
#include "engine/ui/ui_layout.h"

namespace {

// Where something starts when `spare` room is left over.
float Lead(UiAlign align, float spare) {
    // Stretch falls through to the middle here. With 40 to spare the results are 0, 40 and 20; a
    // negative spare of -20 centres at -10, so the overflow is shared by both sides.
    return align == UiAlign::Start ? 0 : align == UiAlign::End ? spare : spare / 2;
}

// A child that stretches along a row or column grows like one of weight 1.
float Weight(const UiRect& rect, int axis) {
    return rect.Grow() > 0 ? rect.Grow() : rect.Stretches(axis) ? 1 : 0;
}

}  // namespace

void UiLayout::Set(Kind kind, const UiLayoutStyle& style) {
    m_Kind = kind;
    m_Style = style;
    GetRect().MarkDirty();
}

std::vector<UiLayout::Item> UiLayout::Items() const {
    std::vector<Item> items;
    for (const Node* child : GetNode().Children()) {
        UiRect* rect = child->FindComponent<UiRect>();
        if (rect && rect->TakesRoom()) items.push_back({rect});
    }
    return items;
}

float UiLayout::MeasureWidth() {
    std::vector<Item> items = Items();
    float widest = 0;
    for (Item& item : items) {
        item.size.x = item.rect->PreferredWidth();
        widest = std::max(widest, item.size.x);
    }
    float width = m_Kind == Kind::Row ? Span(items, 0) : widest;
    if (m_Kind == Kind::Grid) {
        // With no column count the grid asks for a single row of all its children. Three columns
        // of 100 with a gap of 12 ask for 3 * 100 + 2 * 12 = 324.
        const int columns = m_Style.columns > 0 ? m_Style.columns : std::max<int>(1, items.size());
        width = columns * (m_Style.cell.x > 0 ? m_Style.cell.x : widest) + (columns - 1) * m_Style.gap;
    }
    return width + m_Style.padding.left + m_Style.padding.right;
}

float UiLayout::MeasureHeight(float width) {
    const UiInsets& padding = m_Style.padding;
    std::vector<Item> items = Items();
    return Plan(items, {width - padding.left - padding.right, -1}) + padding.top + padding.bottom;
}

void UiLayout::Arrange(const Rect& area) {
    const UiInsets& padding = m_Style.padding;
    const Vec2 room = area.Size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    std::vector<Item> items = Items();
    // The height is kept from going below 0, because Plan takes a negative one as open.
    Plan(items, {room.x, std::max(room.y, 0.0f)});
    for (const Item& item : items) {
        // Items count y downwards from the top, while the rectangle's y runs up. With a top edge
        // at 500, padding 10, at.y 20 and height 30, the lower corner lies at 440.
        const Vec2 corner{area.min.x + padding.left + item.at.x, area.max.y - padding.top - item.at.y - item.size.y};
        item.rect->Place({corner, corner + item.size});
    }
}

float UiLayout::Plan(std::vector<Item>& items, Vec2 room) const {
    // Without this an empty grid would report a height of minus one gap.
    if (items.empty()) return 0;
    room.x = std::max(room.x, 0.0f);
    return m_Kind == Kind::Row      ? PlanRow(items, room)
           : m_Kind == Kind::Column ? PlanColumn(items, room)
                                    : PlanGrid(items, room);
}

float UiLayout::PlanRow(std::vector<Item>& items, Vec2 room) const {
    for (Item& item : items) item.size.x = item.rect->PreferredWidth();
    Distribute(items, 0, room.x);
    float tallest = 0;
    for (Item& item : items) {
        item.size.y = item.rect->PreferredHeight(item.size.x);
        tallest = std::max(tallest, item.size.y);
    }
    // The children are aligned within the room given, but the returned height is that of the
    // tallest child before any is stretched.
    const float height = room.y < 0 ? tallest : room.y;
    for (Item& item : items) {
        if (Fills(*item.rect, 1)) item.size.y = height;
        item.at.y = Lead(m_Style.align, height - item.size.y);
    }
    return tallest;
}

float UiLayout::PlanColumn(std::vector<Item>& items, Vec2 room) const {
    for (Item& item : items) {
        item.size.x = WidthWithin(*item.rect, room.x);
        item.size.y = item.rect->PreferredHeight(item.size.x);
        item.at.x = Lead(m_Style.align, room.x - item.size.x);
    }
    // Taken before Distribute resizes the growing children, so that the result is the height they
    // prefer and not the room they fill.
    const float height = Span(items, 1);
    if (room.y >= 0) Distribute(items, 1, room.y);
    return height;
}

float UiLayout::PlanGrid(std::vector<Item>& items, Vec2 room) const {
    const float gap = m_Style.gap;
    Vec2 cell = m_Style.cell;
    int columns = m_Style.columns;
    if (columns <= 0) {
        if (cell.x <= 0) {
            for (const Item& item : items) cell.x = std::max(cell.x, item.rect->PreferredWidth());
        }
        // n cells need n - 1 gaps, so one gap is added to the room before dividing: (324 + 12) /
        // 112 gives 3 columns. The 0.01 keeps a rounding error from losing the last one, and the
        // lower bound of 1 avoids dividing by zero.
        columns = std::max(1, FloorToInt((room.x + gap + 0.01f) / std::max(1.0f, cell.x + gap)));
    }
    const float share = std::max(0.0f, (room.x - (columns - 1) * gap) / columns);
    // A cell size is a wish: with a share of 156, a width of 200 shrinks to 156, 100 stays, and 0
    // takes the whole share.
    cell.x = cell.x > 0 ? std::min(cell.x, share) : share;

    // Several rows keep to their columns, so that a short last row starts under the first cell.
    const size_t across = std::min<size_t>(columns, items.size());
    const float left = Lead(m_Style.justify, room.x - across * (cell.x + gap) + gap);
    float top = 0;
    for (size_t first = 0; first < items.size(); first += across) {
        const std::span<Item> row = std::span(items).subspan(first, std::min(across, items.size() - first));
        float height = cell.y;
        for (Item& item : row) {
            item.size.x = m_Style.cell.x > 0 ? cell.x : WidthWithin(*item.rect, cell.x);
            item.size.y = cell.y > 0 ? cell.y : item.rect->PreferredHeight(item.size.x);
            height = std::max(height, item.size.y);
        }
        for (size_t i = 0; i < row.size(); ++i) {
            // Has to come before the spare room is computed, so that a stretched child has no
            // height left to align.
            if (Fills(*row[i].rect, 1)) row[i].size.y = height;
            const Vec2 spare = Vec2{cell.x, height} - row[i].size;
            row[i].at = {left + i * (cell.x + gap) + Lead(m_Style.align, spare.x), top + Lead(m_Style.align, spare.y)};
        }
        top += height + gap;
    }
    return top - gap;
}

// Settles the sizes along the row or column, and lines the children up.
void UiLayout::Distribute(std::vector<Item>& items, int axis, float room) const {
    float weights = 0, squeezable = 0;
    for (Item& item : items) {
        const float weight = Weight(*item.rect, axis);
        weights += weight;
        // Growing children count as 0 until the free room is known. In a room of 400 with gaps of
        // 10, a fixed child of 100 and weights 1 and 3, free is 280, which gives 70 and 210.
        if (weight > 0) item.size[axis] = 0;
        if (axis == 0 && item.rect->FitsContent(0)) squeezable += item.size.x;
    }
    const float free = room - Span(items, axis);
    for (Item& item : items) {
        if (const float weight = Weight(*item.rect, axis); weight > 0) {
            item.size[axis] = std::max(0.0f, free * weight / weights);
        } else if (free < 0 && squeezable > 0 && item.rect->FitsContent(0)) {
            // Shrinks in proportion: 200 of squeezable width that is 50 too wide is scaled by
            // 0.75. Only widths are squeezed; a column may overflow downwards.
            item.size.x *= std::max(0.0f, 1 + free / squeezable);
        }
    }

    const float spare = room - Span(items, axis);
    // Spare room of 60 among four children adds 20 to each gap. A single child has no gap to widen
    // and is centred by Lead instead.
    const bool spread = m_Style.justify == UiAlign::Stretch && items.size() > 1 && spare > 0;
    float at = spread ? 0 : Lead(m_Style.justify, spare);
    for (Item& item : items) {
        item.at[axis] = at;
        at += item.size[axis] + m_Style.gap + (spread ? spare / (items.size() - 1) : 0);
    }
}

float UiLayout::Span(const std::vector<Item>& items, int axis) const {
    // Starts one gap short, since n children have n - 1 gaps between them.
    float span = items.empty() ? 0 : -m_Style.gap;
    for (const Item& item : items) span += item.size[axis] + m_Style.gap;
    return span;
}

bool UiLayout::Fills(const UiRect& rect, int axis) const {
    return rect.Stretches(axis) || (m_Style.align == UiAlign::Stretch && rect.FitsContent(axis));
}

float UiLayout::WidthWithin(UiRect& rect, float room) const {
    if (Fills(rect, 0)) return std::min(room, rect.MaxSize().x);
    // Only a child that follows its content is held to the room; another keeps its preferred width
    // even where that overflows.
    return rect.FitsContent(0) ? std::min(rect.PreferredWidth(), room) : rect.PreferredWidth();
}
