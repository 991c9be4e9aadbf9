#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

struct UiInsets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr UiInsets() = default;
    constexpr UiInsets(float all) : UiInsets(all, all) {}
    constexpr UiInsets(float horizontal, float vertical) : UiInsets(horizontal, vertical, horizontal, vertical) {}
    constexpr UiInsets(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
};

// Start is left or top.
enum class UiAlign { Start, Center, End, Stretch };

struct UiLayoutStyle {
    float gap = 12;
    UiInsets padding;
    // Across the row or column; in a grid, of each child in its cell.
    UiAlign align = UiAlign::Center;
    // Along it, when no child grows; Stretch spreads the spare room between the children. In a grid, of each row.
    UiAlign justify = UiAlign::Center;
    // Grids only. With no column count, as many cells as fit; with no cell size, equal columns and rows as tall as
    // their tallest child.
    int columns = 0;
    Vec2 cell{0, 0};
};

// Places the active children of its node in a row, a column or a grid, and asks for the size that they need.
// Children that follow their content are squeezed before they would overflow sideways.
class UiLayout final : public UiElement {
public:
    enum class Kind { Row, Column, Grid };

    void Set(Kind kind, const UiLayoutStyle& style);
    Kind GetKind() const { return m_Kind; }
    const UiLayoutStyle& Style() const { return m_Style; }
    void SetStyle(const UiLayoutStyle& style) { Set(m_Kind, style); }

    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    void Arrange(const Rect& area);

protected:
    void OnEnable() override { GetRect().MarkDirty(); }
    void OnDisable() override { GetRect().MarkDirty(); }

private:
    // A child's place, from the top left corner inside the padding, y down.
    struct Item {
        UiRect* rect = nullptr;
        Vec2 at{0, 0};
        Vec2 size{0, 0};
    };

    std::vector<Item> Items() const;
    // Each fills in the items for the room inside the padding, and returns the height that they use. A negative
    // height leaves it open.
    float Plan(std::vector<Item>& items, Vec2 room) const;
    float PlanRow(std::vector<Item>& items, Vec2 room) const;
    float PlanColumn(std::vector<Item>& items, Vec2 room) const;
    float PlanGrid(std::vector<Item>& items, Vec2 room) const;
    void Distribute(std::vector<Item>& items, int axis, float room) const;
    float Span(const std::vector<Item>& items, int axis) const;
    bool Fills(const UiRect& rect, int axis) const;
    float WidthWithin(UiRect& rect, float room) const;

    Kind m_Kind = Kind::Column;
    UiLayoutStyle m_Style;
};
