#pragma once

#include "engine/ui/ui_element.h"

// A sheet of colour with a rounded hole that follows another node's rectangle: the tutorial's spotlight. If it blocks
// the pointer, it does so everywhere but in the hole.
class UiCutout final : public UiGraphic {
public:
    // None closes the hole.
    void SetTarget(Ref<Node> target, float margin = 8);

    void Draw(DrawList& list, const Rect& area, const UiDrawState& state) override;
    bool CatchesPointer(Vec2 point) override;

private:
    std::optional<Rect> Hole() const;

    Ref<Node> m_Target;
    float m_Margin = 0;
};
