/*
 * Draws one sprite tiled, nine-sliced or plain, in an area laid out around its pivot and then
 * mirrored if flipped.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/rect_math.h"

void SpriteRenderer::SetTiled(Vec2 size) {
    m_Size = size;
    m_Tiled = true;
}

Rect SpriteRenderer::LocalBounds() const {
    return TransformedBounds(UnflippedArea(), Flip());
}

void SpriteRenderer::Draw(DrawList& list, const Affine& world) {
    // The flip comes first, in the node's own space, so it turns about the pivot.
    const Affine transform = world * Flip();
    // Tiling wins over a set size; SetTiled sets both.
    if (m_Tiled) {
        list.Tiled(m_Sprite, UnflippedArea(), m_Sprite.Bounds().Size(), transform, GetPaint(), m_TileOffset);
    } else if (m_Size) {
        list.NineSlice(m_Sprite, UnflippedArea(), transform, GetPaint(), 1 / m_Sprite.PixelsPerUnit());
    } else {
        list.Draw(m_Sprite, transform, GetPaint());
    }
}

Rect SpriteRenderer::UnflippedArea() const {
    return {-m_Sprite.Pivot() * Size(), (1.0f - m_Sprite.Pivot()) * Size()};
}

Affine SpriteRenderer::Flip() const {
    return {{m_FlipX ? -1 : 1, 0}, {0, 1}};
}
