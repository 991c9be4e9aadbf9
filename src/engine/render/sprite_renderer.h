#pragma once

#include "engine/render/painted_renderer.h"

// Shows one sprite with its pivot on the node.
class SpriteRenderer : public PaintedRenderer {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int order = 0) : m_Sprite(sprite) { SetSortingOrder(order); }
    SpriteRenderer(std::string_view path, int order) : SpriteRenderer(Sprite::Load(path), order) {}

    Sprite GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite) { m_Sprite = sprite; }

    // About the pivot; colliders and children stay as they are.
    void SetFlipX(bool flip) { m_FlipX = flip; }

    // In the node's units: the sprite's own, until another is set.
    Vec2 Size() const { return m_Size ? *m_Size : m_Sprite.Bounds().Size(); }
    // Stretches the sprite to this size; one with a border is nine-sliced.
    void SetSize(Vec2 size) { m_Size = size; }
    // Repeats the sprite over this size.
    void SetTiled(Vec2 size);
    // In tiles: scrolls a tiled sprite.
    Vec2 TileOffset() const { return m_TileOffset; }
    void SetTileOffset(Vec2 offset) { m_TileOffset = offset; }

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& world) override;

private:
    Rect UnflippedArea() const;
    Affine Flip() const;

    Sprite m_Sprite;
    std::optional<Vec2> m_Size;
    Vec2 m_TileOffset{0, 0};
    bool m_Tiled = false;
    bool m_FlipX = false;
};
