#pragma once

#include <optional>

#include "engine/ui/ui_element.h"

// The top of a tree of UI nodes, drawn over the world: parents before children, canvases by sorting order, and the
// one switched on last above its equals.
//
// A root canvas covers the screen. Positions under it are in canvas units from the middle of the screen, and its own
// node is free to be moved and scaled. A canvas inside another keeps its place in the layout and only sorts apart.
class UiCanvas final : public UiElement {
public:
    // The nearest canvas at or above the node.
    static UiCanvas* Of(const Node& node);

    // Of the layer that it is drawn in.
    int SortingOrder() const;
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool IsRoot() const;

    // Scales the design size to the screen's width (0), its height (1) or in between. With no match set, the whole
    // design size just fits.
    void SetMatch(std::optional<float> match);
    void SetDesignSize(Vec2 size);
    // Pixels to a canvas unit.
    float ScaleFactor() const;
    // From node positions to the screen's pixels.
    Affine ToScreen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const UiCanvas* Outer() const;

    int m_SortingOrder = 0;
    std::optional<float> m_Match;
    Vec2 m_DesignSize{640, 1136};
};

// Anchors its rectangle, whose parent covers the screen, to the part of the screen that nothing hides.
class UiSafeArea final : public UiElement {
protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};
