/*
 * Draws a sheet of colour around a hole and stops the pointer outside it. The hole is worked out
 * afresh from the target for each draw and each pointer test, so it follows a target that moves.
 */
#include "engine/ui/ui_cutout.h"

#include "engine/render/draw_list.h"
#include "engine/render/rect_math.h"
#include "engine/ui/ui_space.h"

namespace {

constexpr float kCornerRadius = 20;

// Fills the sliver between a corner of the hole and the arc that rounds it. `inward` points into the hole.
void RoundCorner(DrawList& list, Vec2 corner, Vec2 inward, const Affine& transform, Color color) {
    constexpr int kSteps = 6;
    const Vec2 middle{0.5f, 0.5f};
    std::vector<MeshVertex> vertices{{corner, middle}};
    std::vector<int> indices;
    for (int i = 0; i <= kSteps; ++i) {
        // The arc's centre is corner + inward. At 0 degrees the point lies inward.y along the
        // vertical edge, at 90 degrees inward.x along the horizontal one.
        vertices.push_back({corner + inward * (1.0f - FromAngle(90.0f * i / kSteps)), middle});
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    list.Mesh(Sprite::White(), vertices, indices, {1, 1}, transform, {.tint = color});
}

}  // namespace

void UiCutout::SetTarget(Ref<Node> target, float margin) {
    m_Target = target;
    m_Margin = margin;
}

std::optional<Rect> UiCutout::Hole() const {
    if (!m_Target) return std::nullopt;
    // Goes by way of the screen, because the target may hang under another parent or canvas with
    // its own scale.
    const Rect hole = TransformedBounds(Ui::ScreenRect(*m_Target), Ui::ToScreen(GetNode()).Inverse());
    return Rect{hole.min - m_Margin, hole.max + m_Margin};
}

bool UiCutout::CatchesPointer(Vec2 point) {
    const std::optional<Rect> hole = Hole();
    // The pointer sees the hole as a plain rectangle; its rounded corners are only drawn.
    return UiGraphic::CatchesPointer(point) && !(hole && hole->Contains(point));
}

void UiCutout::Draw(DrawList& list, const Rect& area, const UiDrawState& state) {
    const Color color = GetColor() * state.tint;
    const std::optional<Rect> hole = Hole();
    if (!hole) return list.Fill(area, state.transform, color);

    const auto [low, high] = *hole;
    // The strips below and above take the full width, the two beside the hole only its height.
    // None overlap, so a translucent colour is not laid on twice.
    for (const Rect& side : {Rect{area.min, {area.max.x, low.y}}, Rect{{area.min.x, high.y}, area.max},
                             Rect{{area.min.x, low.y}, {low.x, high.y}}, Rect{{high.x, low.y}, {area.max.x, high.y}}}) {
        // A hole that reaches the edge of the area leaves a side empty or negative.
        if (side.Size().x > 0 && side.Size().y > 0) list.Fill(side, state.transform, color);
    }
    // A hole 30 wide gets a radius of 15 at most, so that its corners do not run into each other.
    const float radius = std::min({kCornerRadius, hole->Size().x / 2, hole->Size().y / 2});
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        // Corner {1, 0}, the bottom right, gives the inward direction {-1, 1}.
        RoundCorner(list, low + hole->Size() * corner, (1.0f - 2.0f * corner) * radius, state.transform, color);
    }
}
