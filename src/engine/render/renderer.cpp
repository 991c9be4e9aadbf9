/*
 * Keeps a renderer entered with the shared WorldPainter while it is enabled, and derives its world
 * bounds from the local ones.
 */
#include "engine/render/renderer.h"

#include "engine/core/services.h"
#include "engine/render/rect_math.h"
#include "engine/render/world_painter.h"

Rect Renderer::WorldBounds(const Affine& world) const {
    return TransformedBounds(LocalBounds(), world);
}

void Renderer::OnEnable() {
    Services::Get<WorldPainter>().Add(*this);
}

void Renderer::OnDisable() {
    Services::Get<WorldPainter>().Remove(*this);
}
