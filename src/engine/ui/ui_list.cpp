/*
 * Shows a long list through a small set of reused cells. SetCount sizes the scroll's content as if
 * every item had a cell, and ShowVisibleItems works out from the scrolled position which items are
 * in view, frees the cells that left it and fills the missing ones. SetCells has to come first,
 * since it gives both the measurements and the function that builds a cell. A cell's index ties it
 * to its item, and -1 marks it as spare.
 */
#include "engine/ui/ui_list.h"

#include "engine/render/rect_math.h"

UiScroll& UiList::Scroll() const {
    return GetNode().Require<UiScroll>();
}

int UiList::Axis() const {
    return Scroll().GetDirection() == UiScroll::Direction::Horizontal ? 0 : 1;
}

void UiList::SetCells(const Cells& cells, std::function<Node&(Node&)> make) {
    m_Shape = cells;
    // At least one lane, because line and lane numbers are found by dividing by it.
    m_Shape.lanes = std::max(1, cells.lanes);
    m_Make = std::move(make);
}

void UiList::SetCount(int count) {
    m_Count = std::max(0, count);
    // Rounds up, so that a part-filled line counts: 10 items in 3 lanes take 4 lines.
    const int lines = (m_Count + m_Shape.lanes - 1) / m_Shape.lanes;
    const float length = std::max(0.0f, lines * Pitch() - m_Shape.gap) + 2 * m_Shape.padding;
    UiScroll& scroll = Scroll();
    if (Axis() == 0) {
        scroll.Content().SetWidth(length);
        scroll.SetHorizontalPosition(scroll.HorizontalPosition());
    } else {
        scroll.Content().SetHeight(length);
        scroll.SetVerticalPosition(scroll.VerticalPosition());
    }
    // The cells keep their index, so those still in view are filled again in place.
    for (Cell& cell : m_Cells) cell.filled = false;
    if (IsLive()) ShowVisibleItems();
}

void UiList::SetPadding(float padding) {
    if (m_Shape.padding == padding) return;
    m_Shape.padding = padding;
    SetCount(m_Count);
}

float UiList::PositionOf(int index, float place) const {
    const int axis = Axis();
    const float view = GetRect().Size()[axis];
    const float travel = Scroll().Content().Size()[axis] - view;
    if (travel <= 0) return axis == 0 ? 0 : 1;
    // With a vertical content of 436, a view of 200 and an item's middle at 272, place 0.5 gives
    // (272 - 100) / 236 = 0.73. The vertical position counts from the bottom, so 0.27 is returned.
    const float fraction = std::clamp((Middle(index) - place * view) / travel, 0.0f, 1.0f);
    return axis == 0 ? fraction : 1 - fraction;
}

void UiList::ScrollTo(int index) {
    UiScroll& scroll = Scroll();
    const float travel = scroll.Content().Size()[Axis()] - GetRect().Size()[Axis()];
    const int line = index / m_Shape.lanes;
    const float fraction = travel > 0 ? static_cast<float>(line) * Pitch() / travel : 0;
    Axis() == 0 ? scroll.SetHorizontalPosition(fraction) : scroll.SetVerticalPosition(1 - fraction);
    if (IsLive()) ShowVisibleItems();
}

Ref<Node> UiList::CellOf(int index) const {
    const auto found = std::ranges::find(m_Cells, index, &Cell::index);
    // Spare cells carry -1, so a negative index must not match one of them.
    return index >= 0 && found != m_Cells.end() ? found->node : nullptr;
}

void UiList::ShowVisibleItems() {
    if (!m_Make) return;
    UiRect& content = Scroll().Content();
    const Rect whole = content.LocalRect();
    const Rect view = TransformedBounds(GetRect().LocalRect(), content.GetNode().LocalTransform().Inverse());
    const float start = (Axis() == 0 ? view.min.x - whole.min.x : whole.max.y - view.max.y) - m_Shape.padding;
    const int first = std::max(0, FloorToInt(start / Pitch())) * m_Shape.lanes;
    const int end = std::min(m_Count, CeilToInt((start + view.Size()[Axis()]) / Pitch()) * m_Shape.lanes);

    std::erase_if(m_Cells, [](const Cell& cell) { return !cell.node; });
    for (Cell& cell : m_Cells) {
        // Freed before the filling starts, so that TakeCell can reuse these cells before it builds
        // new ones.
        if (cell.index < first || cell.index >= end) cell.index = -1;
    }
    // m_Count is read again on each pass, because a handler of m_OnFill may shorten the list.
    for (int index = first; index < std::min(end, m_Count); ++index) {
        const auto shown = std::ranges::find(m_Cells, index, &Cell::index);
        if (shown != m_Cells.end() && shown->filled) continue;
        Node& cell = shown != m_Cells.end() ? *shown->node : TakeCell(index);
        PlaceCell(cell, index);
        cell.SetActive(true);
        // Looked up again, since TakeCell may have grown the vector and left `shown` invalid.
        // Marked before m_OnFill, so that a handler that calls ScrollTo does not have this cell
        // filled twice.
        std::ranges::find(m_Cells, index, &Cell::index)->filled = true;
        m_OnFill(cell, index);
    }
    for (const Cell& cell : m_Cells) {
        // Hidden last, so that a cell reused in this pass is not switched off and on again.
        if (cell.index < 0 && cell.node) cell.node->SetActive(false);
    }
}

Node& UiList::TakeCell(int index) {
    const auto spare = std::ranges::find(m_Cells, -1, &Cell::index);
    if (spare == m_Cells.end()) {
        Node& made = m_Make(Scroll().Content().GetNode());
        m_Cells.push_back({made, index});
        return made;
    }
    spare->index = index;
    return *spare->node;
}

float UiList::Middle(int index) const {
    const int line = index / m_Shape.lanes;
    return m_Shape.padding + static_cast<float>(line) * Pitch() + m_Shape.size[Axis()] / 2;
}

// By anchors, so that the lanes follow the list's width.
void UiList::PlaceCell(Node& cell, int index) {
    const int along = Axis(), across = 1 - along;
    const float lanes = m_Shape.lanes;
    const float lane = index % m_Shape.lanes;
    const float depth = Middle(index);
    // Lanes run left to right, or top to bottom.
    const float middle = along == 1 ? (lane + 0.5f) / lanes : 1 - (lane + 0.5f) / lanes;
    const bool shares = m_Shape.size[across] <= 0;

    Vec2 low, high, size = m_Shape.size, position{0, 0};
    low[along] = high[along] = along == 0 ? 0 : 1;
    position[along] = along == 0 ? depth : -depth;
    low[across] = shares ? middle - 0.5f / lanes : 0.5f;
    high[across] = shares ? middle + 0.5f / lanes : 0.5f;
    if (shares) {
        // The anchors already span the lane's full share; the negative size takes one gap off it.
        size[across] = -m_Shape.gap;
    } else {
        // Offsets from the centre: 3 lanes of 100 with a gap of 12 lie at -112, 0 and 112 in a
        // vertical list.
        position[across] = (middle - 0.5f) * lanes * (size[across] + m_Shape.gap);
    }

    UiRect& rect = UiRect::Of(cell);
    rect.SetIgnoresLayout(true);
    rect.SetAnchors(low, high);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
}
