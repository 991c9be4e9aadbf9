/*
 * Draws a UI subtree as one renderer in the world, through UiTree and with the node's world
 * transform, and claims the node with the WorldPainter while it is enabled.
 */
#include "engine/ui/ui_world_canvas.h"

#include "engine/core/services.h"
#include "engine/render/world_painter.h"
#include "engine/ui/ui_tree.h"

void UiWorldCanvas::OnEnable() {
    Renderer::OnEnable();
    Services::Get<WorldPainter>().Claim(GetNode());
}

void UiWorldCanvas::OnDisable() {
    Renderer::OnDisable();
    Services::Get<WorldPainter>().Unclaim(GetNode());
}

Rect UiWorldCanvas::LocalBounds() const {
    // Badges and captions hang over the edge, so cull generously.
    constexpr float kOverhang = 200;
    UiRect* rect = GetNode().FindComponent<UiRect>();
    const Rect area = rect ? rect->LocalRect() : Rect{};
    // The overhang is in the node's units: at a scale of 0.01 it adds 2 world units per side.
    return {area.min - kOverhang, area.max + kOverhang};
}

void UiWorldCanvas::Draw(DrawList& list, const Affine& world) {
    UiTree::Draw(list, GetNode(), {world});
}
