#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ui_scroll.h"

// A long list or grid of equal cells on the UiScroll of the same node. Only the cells in view exist; one that scrolls
// out is filled again for an item that scrolls in.
class UiList final : public UiElement {
public:
    struct Cells {
        // Across the scroll direction, 0 shares the room evenly.
        Vec2 size{0, 96};
        // Side by side.
        int lanes = 1;
        float gap = 12;
        float padding = 8;
    };

    // Shows an item in a new or a used cell.
    Event<Node&, int> m_OnFill;

    // `make` builds one cell under the node that it is given.
    void SetCells(const Cells& cells, std::function<Node&(Node&)> make);

    int Count() const { return m_Count; }
    // Also fills every cell in view again, each with the item it had where that is still in the list.
    void SetCount(int count);
    void Refresh() { SetCount(m_Count); }
    // The room before the first cell and after the last; also places every cell in view again.
    void SetPadding(float padding);
    float Padding() const { return m_Shape.padding; }
    // Puts the item at the start of the view, as far as the end of the list allows.
    void ScrollTo(int index);
    // The scroll's position along the list, as HorizontalPosition or VerticalPosition gives it, that brings the item's
    // middle to `place` of the view (0.5 its middle), as far as the ends allow.
    float PositionOf(int index, float place = 0.5f) const;
    // None while the item is out of view.
    Ref<Node> CellOf(int index) const;

protected:
    void LateUpdate() override { ShowVisibleItems(); }

private:
    struct Cell {
        Ref<Node> node;
        int index = -1;
        // Shows its item as it stands now; a cell in view that is not is filled again where it is.
        bool filled = false;
    };

    UiScroll& Scroll() const;
    int Axis() const;
    float Pitch() const { return std::max(1.0f, m_Shape.size[Axis()] + m_Shape.gap); }
    // Of the item's line, along the list from the content's start.
    float Middle(int index) const;
    void ShowVisibleItems();
    void PlaceCell(Node& cell, int index);
    Node& TakeCell(int index);

    Cells m_Shape;
    std::function<Node&(Node&)> m_Make;
    std::vector<Cell> m_Cells;
    int m_Count = 0;
};
