#pragma once

#include "engine/render/renderer.h"

// Draws the UI nodes at and below its own on the map, sorted among the sprites: a bar over a head, a speech bubble.
// Scale the node (0.01 suits the kit) to turn canvas units into world units. It takes no taps.
class UiWorldCanvas final : public Renderer {
public:
    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& world) override;

    void OnEnable() override;
    void OnDisable() override;
};
