#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

// Looks straight down at the world, centred on its node. The width of the view is what is set; its height follows
// the screen's proportions. The node's turn and scale make no difference.
class Camera : public Component {
public:
    // A scene without a camera is seen this wide, around the origin.
    static constexpr float kDefaultWidth = 7.5f;
    static constexpr Color kDefaultBackground = Color::Hex(0x23182e);

    explicit Camera(float width = kDefaultWidth) { SetWidth(width); }

    // The one that the world is drawn through: of the enabled ones, the latest.
    static Ref<Camera> Main();
    // From the world to the screen's pixels.
    static Affine View(Vec2 center, float width);

    float Width() const { return m_Width; }
    float Height() const { return m_Width / Aspect(); }
    void SetWidth(float width);
    // Sets the width that gives this height on the screen as it is now.
    void SetHeight(float height) { SetWidth(height * Aspect()); }
    // Width over height.
    float Aspect() const;
    Rect VisibleArea() const { return Rect::Around(Position(), {Width(), Height()}); }

    Color Background() const { return m_Background; }
    void SetBackground(Color color) { m_Background = color; }

    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    // The viewport runs from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 share) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Width = kDefaultWidth;
    Color m_Background = kDefaultBackground;
};
