#pragma once

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

class DrawList;

// What a node hands down to everything drawn on it and below it.
struct UiDrawState {
    // From the node's space to the view.
    Affine transform;
    Color tint;
    bool grey = false;
};

// The base of every part of a UI node: whatever draws in its rectangle, sizes it or answers the pointer on it.
class UiElement : public Component {
public:
    UiRect& GetRect() const { return UiRect::Of(GetNode()); }
    // Gives the node a rectangle if it has none; an override calls this too.
    void OnCreate() override { GetRect(); }

    // The size that it would like its rectangle to have; negative for no wish.
    virtual float MeasureWidth() { return -1; }
    virtual float MeasureHeight(float /*width*/) { return -1; }

    // Changes how the node and its children look, without moving anything.
    virtual void Decorate(UiDrawState&) {}
    virtual void Draw(DrawList&, const Rect& /*area*/, const UiDrawState&) {}

    // Whether the pointer stops here, at a point of its rectangle, in the node's space.
    virtual bool CatchesPointer(Vec2 /*point*/) { return false; }
};

// Something seen: it has a colour, and lets the pointer through unless told to block it.
class UiGraphic : public UiElement {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }

    void SetBlocksPointer(bool blocks) { m_BlocksPointer = blocks; }
    bool CatchesPointer(Vec2) override { return m_BlocksPointer; }

private:
    Color m_Color;
    bool m_BlocksPointer = false;
};
