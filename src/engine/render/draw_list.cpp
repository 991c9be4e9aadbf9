/*
 * Turns sprites, meshes and text into textured triangles in screen pixels and hands them to SDL in
 * batches. Begin resets the frame, the drawing calls append vertices, and End sends out what is
 * left. Whatever appends vertices first calls Use, which flushes when the texture or the clip
 * differs from the batch's. Tint and additive light are packed into the vertex colours, so neither
 * breaks a batch by itself. Coordinates are y up until a vertex is stored.
 */
#include "engine/render/draw_list.h"

#include <bit>

#include <SDL.h>

#include "engine/render/backend/atlas.h"
#include "engine/render/backend/picture.h"
#include "engine/render/rect_math.h"
#include "engine/render/text.h"

namespace {

// More than this many visible tiles are finer than the eye, and mean a mistaken tile size.
constexpr float kMostTiles = 20000;

// Premultiplied. A colour without alpha hides nothing behind it, and so adds its light.
uint32_t Pack(Color color, bool additive = false) {
    const float alpha = Clamp01(color.a);
    // A share that is not a number fails the comparison and gives 0; converting it to an integer
    // would be undefined.
    const auto byte = [](float share) { return static_cast<uint8_t>(share > 0 ? share * 255 + 0.5f : 0); };
    // White at half alpha packs as 128 in all four bytes; additive, its alpha byte is 0 and the
    // rest stay the same.
    return std::bit_cast<uint32_t>(Pixel{byte(Clamp01(color.r) * alpha), byte(Clamp01(color.g) * alpha),
                                         byte(Clamp01(color.b) * alpha), byte(additive ? 0 : alpha)});
}

// Screen pixels to the art pixel when the whole sprite is drawn `size` large. A beam drawn out to twenty times its
// length needs no raster twenty times as fine.
float Resolution(Sprite sprite, Vec2 size, const Affine& toScreen) {
    const Vec2 scale = Vec2{Length(toScreen.x * size.x), Length(toScreen.y * size.y)} / sprite.GetPicture()->size;
    // Scales of 3 and 2 give 3, the finer one. Scales of 20 and 1 give 2, since the result is held
    // to twice the coarser one.
    return std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y));
}

// Calls `draw` with the raster and colour of each coat that a paint needs: the picture, then its flash.
template <class Draw>
void ForEachCoat(Atlas& atlas, Sprite sprite, float resolution, const Paint& paint, Draw draw) {
    if (!(paint.tint.a > 0 && resolution > 0)) return;
    const Picture& picture = *sprite.GetPicture();
    // A flash of 1 draws the silhouette alone. A flash of 0.25 draws the picture in full and the
    // silhouette over it at a quarter of the tint's alpha.
    if (paint.flash < 1) {
        draw(atlas.Get(picture, resolution, paint.grey ? Atlas::Variant::Grey : Atlas::Variant::Plain), paint.tint);
    }
    if (paint.flash > 0) {
        draw(atlas.Get(picture, resolution, Atlas::Variant::Silhouette),
             paint.flashColor.WithAlpha(Clamp01(paint.flash) * paint.tint.a));
    }
}

}  // namespace

DrawList::DrawList(SDL_Renderer& device, Atlas& atlas) : m_Device(device), m_Atlas(atlas) {}

void DrawList::Begin(Vec2 screenSize) {
    // This takes the count of the frame before, so it must run ahead of the reset below.
    m_Atlas.BeginFrame(m_DrawCalls);
    m_ScreenSize = screenSize;
    m_View = {};
    m_Tint = {};
    // The whole screen is the lowest clip. PopClip never removes it, so there is a last clip to
    // read all through the frame.
    m_Clips.assign(1, {{0, 0}, screenSize});
    m_Vertices.clear();
    m_Indices.clear();
    m_DrawCalls = 0;
}

int DrawList::End() {
    Flush();
    // The clip of the last batch would otherwise stay on the device and cut whatever is drawn
    // next.
    SDL_RenderSetClipRect(&m_Device, nullptr);
    return m_DrawCalls;
}

void DrawList::PushClip(const Rect& area, const Affine& transform) {
    // Each entry is already cut to those below it, so only the last one needs to be looked at. It
    // is kept in screen pixels: a later SetView does not move it.
    m_Clips.push_back(Intersection(m_Clips.back(), TransformedBounds(area, m_View * transform)));
}

void DrawList::PopClip() {
    if (m_Clips.size() > 1) m_Clips.pop_back();
}

bool DrawList::IsVisible(const Rect& area, const Affine& transform) const {
    return HasArea(Intersection(m_Clips.back(), TransformedBounds(area, m_View * transform)));
}

void DrawList::Draw(Sprite sprite, const Affine& transform, const Paint& paint) {
    Quad(sprite, sprite.Bounds(), transform, paint);
}

void DrawList::Quad(Sprite sprite, const Rect& area, const Affine& transform, const Paint& paint, const Rect& uv) {
    if (!sprite || !HasArea(uv) || !IsVisible(area, transform)) return;
    const Affine toScreen = m_View * transform;
    // Dividing by the piece's share gives the size of the whole sprite: half a sprite drawn 1 unit
    // wide is rasterised as a sprite 2 units wide.
    AddPainted(sprite, Resolution(sprite, area.Size() / uv.Size(), toScreen), area, uv, toScreen, paint);
}

void DrawList::Fill(const Rect& area, const Affine& transform, Color color) {
    Quad(Sprite::White(), area, transform, {.tint = color});
}

void DrawList::NineSlice(Sprite sprite, const Rect& area, const Affine& transform, const Paint& paint,
                         float borderScale) {
    const SpriteBorder border = sprite.Border();
    if (border == SpriteBorder{}) return Quad(sprite, area, transform, paint);
    if (!HasArea(area) || !IsVisible(area, transform)) return;

    // Both directions shrink alike, so that round corners stay round.
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    // The small addend avoids a division by zero where there are no borders in a direction; the
    // room there comes out huge and does not limit the scale.
    const Vec2 room = area.Size() / (low + high + 1e-6f);
    // Borders of 10 and 10 at a scale of 1 in an area 12 wide shrink to 0.6, so each takes 6 and
    // they meet in the middle.
    const float scale = std::min({borderScale, room.x, room.y});
    const Vec2 corners[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    Vec2 uvs[] = {{0, 0}, low / sprite.Size(), 1.0f - high / sprite.Size(), {1, 1}};
    // Borders that meet leave no middle to stretch; the line where they meet serves.
    for (int axis = 0; axis < 2; ++axis) uvs[2][axis] = std::max(uvs[2][axis], uvs[1][axis] + 1e-4f);

    const Affine toScreen = m_View * transform;
    // Measured by the size the borders are drawn at, not by the stretched middle, which would ask
    // for a needlessly fine raster.
    const float resolution = Resolution(sprite, sprite.Size() * scale, toScreen);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (HasArea(cell(corners))) AddPainted(sprite, resolution, cell(corners), cell(uvs), toScreen, paint);
        }
    }
}

void DrawList::Tiled(Sprite sprite, const Rect& area, Vec2 tileSize, const Affine& transform, const Paint& paint,
                     Vec2 offset) {
    if (!sprite || !HasArea({{0, 0}, tileSize}) || !IsVisible(area, transform)) return;
    const Affine toScreen = m_View * transform;
    // The clip is brought back into the shape's own space as a bounding box, so under a rotation
    // it may take in more tiles than show, but not fewer.
    const Rect shown = Intersection(area, TransformedBounds(m_Clips.back(), toScreen.Inverse()));
    // With an offset of 0.25 the first whole tile starts a quarter of a tile in, and the loops
    // begin at -1 to fill the gap before it.
    const Vec2 start = area.min + Vec2{Repeat(offset.x, 1), Repeat(offset.y, 1)} * tileSize;
    const Rect tiles{(shown.min - start) / tileSize, (shown.max - start) / tileSize};
    // Counted in floats, before the loops turn the range into integers that a tiny tile size could
    // overflow.
    if (!HasArea(tiles) || (tiles.Size().x + 1) * (tiles.Size().y + 1) > kMostTiles) return;

    const float resolution = Resolution(sprite, tileSize, toScreen);
    for (int row = FloorToInt(tiles.min.y); row < CeilToInt(tiles.max.y); ++row) {
        for (int column = FloorToInt(tiles.min.x); column < CeilToInt(tiles.max.x); ++column) {
            const Rect tile{start + Vec2(column, row) * tileSize, start + Vec2(column + 1, row + 1) * tileSize};
            const Rect piece = Intersection(tile, area);
            // A tile cut by the edge of the area shows only the matching share of the sprite, so
            // it is cropped and not squeezed.
            const Rect uv{(piece.min - tile.min) / tile.Size(), (piece.max - tile.min) / tile.Size()};
            AddPainted(sprite, resolution, piece, uv, toScreen, paint);
        }
    }
}

void DrawList::Mesh(Sprite sprite, std::span<const MeshVertex> vertices, std::span<const int> indices, Vec2 size,
                    const Affine& transform, const Paint& paint) {
    // Only the clip itself is tested here. The bounds of the vertices are not, so a mesh wholly
    // outside the clip is still added.
    if (!sprite || indices.empty() || !HasArea(m_Clips.back())) return;
    const Affine toScreen = m_View * transform;
    ForEachCoat(m_Atlas, sprite, Resolution(sprite, size, toScreen), paint, [&](const AtlasEntry& entry, Color color) {
        if (!entry.texture) return;
        // Must come before `first` is taken, since a flush empties the vertices that the indices
        // count from.
        Use(entry.texture);
        const int first = static_cast<int>(m_Vertices.size());
        for (const MeshVertex& vertex : vertices) {
            const Vec2 point = toScreen.Point(vertex.position);
            // Triangles are not cut to the kept piece as quads are, so coordinates beyond it are
            // pulled to its edge and do not reach other parts of the texture.
            const Vec2 uv{Clamp(vertex.uv.x, entry.area.min.x, entry.area.max.x),
                          Clamp(vertex.uv.y, entry.area.min.y, entry.area.max.y)};
            m_Vertices.push_back({{point.x, m_ScreenSize.y - point.y},
                                  Pack(vertex.color * color * m_Tint, paint.additive),
                                  entry.UvAt(uv)});
        }
        for (const int index : indices) m_Indices.push_back(first + index);
    });
}

void DrawList::Text(const TextLayout& text, const Rect& box, const Affine& transform, Color tint) {
    const TextStyle& style = text.Style();
    const float size = text.FontSize();
    const Vec2 origin = text.OriginIn(box);
    // The text runs down from its origin. A margin of one font size on each side leaves room for
    // outlines and overhanging letters.
    const Rect reach{origin - Vec2{size, text.Size().y + size}, origin + Vec2{text.Size().x + size, size}};
    // The style's alpha moves into the tint here, which is why the letters below take the style's
    // colour at full alpha; otherwise it would count twice.
    tint.a *= style.color.a;
    if (!(tint.a > 0) || !IsVisible(reach, transform)) return;

    const Affine toScreen = m_View * transform;
    const float pixelSize = size * std::max(Length(toScreen.x), Length(toScreen.y));
    const auto addGlyphs = [&](float outline, auto colorOf) {
        for (const TextLayout::Glyph& glyph : text.Glyphs()) {
            if (glyph.code <= ' ') continue;
            const AtlasEntry& entry = m_Atlas.GetGlyph(glyph.code, pixelSize, outline);
            const Vec2 pen = origin + glyph.position;
            // The glyph's area is in shares of the font size, and also serves as its uv below, so
            // the two agree without further conversion.
            const Rect area{pen + entry.area.min * size, pen + entry.area.max * size};
            AddQuad(entry, area, entry.area, toScreen, Pack(colorOf(glyph) * tint * m_Tint));
        }
    };
    // Every outline first, or each would bite into the letter before it. They fade faster than the letters, since
    // they show through them and add up where they overlap.
    if (style.outline > 0) {
        // The tint's alpha is multiplied in again by `addGlyphs`: at 0.5, an opaque outline is
        // drawn at 0.25 and the letters at 0.5.
        const Color outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * tint.a);
        addGlyphs(style.outline, [&](const TextLayout::Glyph&) { return outlineColor; });
    }
    addGlyphs(0, [&](const TextLayout::Glyph& glyph) { return glyph.color.value_or(style.color.WithAlpha(1)); });
}

void DrawList::AddPainted(Sprite sprite, float resolution, const Rect& area, const Rect& uv, const Affine& toScreen,
                          const Paint& paint) {
    ForEachCoat(m_Atlas, sprite, resolution, paint, [&](const AtlasEntry& entry, Color color) {
        AddQuad(entry, area, uv, toScreen, Pack(color * m_Tint, paint.additive));
    });
}

void DrawList::AddQuad(const AtlasEntry& entry, const Rect& area, const Rect& uv, const Affine& toScreen,
                       uint32_t color) {
    // The atlas keeps only the piece of a part that has anything on it.
    const Rect kept = Intersection(uv, entry.area);
    if (!entry.texture || !HasArea(kept)) return;
    const Vec2 stretch = area.Size() / uv.Size();
    // The area shrinks along with the uv. Of a sprite drawn from 0 to 10, a kept piece from 0.2 to
    // 0.7 covers 2 to 7.
    const Vec2 min = area.min + (kept.min - uv.min) * stretch;
    const Vec2 max = area.max - (uv.max - kept.max) * stretch;
    const Vec2 uvMin = entry.UvAt(kept.min);
    const Vec2 uvMax = entry.UvAt(kept.max);

    Use(entry.texture);
    const int first = static_cast<int>(m_Vertices.size());
    const auto corner = [&](Vec2 position, Vec2 onTexture) {
        const Vec2 point = toScreen.Point(position);
        // SDL counts y downwards from the top of the screen, so y is flipped here, after the
        // transform.
        m_Vertices.push_back({{point.x, m_ScreenSize.y - point.y}, color, onTexture});
    };
    corner(min, uvMin);
    corner({max.x, min.y}, {uvMax.x, uvMin.y});
    corner(max, uvMax);
    corner({min.x, max.y}, {uvMin.x, uvMax.y});
    for (const int index : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(first + index);
}

void DrawList::Use(SDL_Texture* texture) {
    // A clip that is pushed and popped with nothing drawn in between leaves the batch whole,
    // because clips are compared only here.
    if (texture == m_Texture && m_Clips.back() == m_BatchClip) return;
    // Flush reads the batch's texture and clip, so both may change only after it.
    Flush();
    m_Texture = texture;
    m_BatchClip = m_Clips.back();
}

void DrawList::Flush() {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
    if (m_Indices.empty()) return;
    // The edges are rounded, not the width, so clips that share an edge neither overlap nor leave
    // a gap. From 10.4 to 20.6, the clip starts at 10 and is 11 wide.
    const int left = RoundToInt(m_BatchClip.min.x);
    const int top = RoundToInt(m_ScreenSize.y - m_BatchClip.max.y);
    const SDL_Rect clip{left, top, RoundToInt(m_BatchClip.max.x) - left,
                        RoundToInt(m_ScreenSize.y - m_BatchClip.min.y) - top};
    // To the device, an empty clip means none at all.
    if (clip.w > 0 && clip.h > 0) {
        SDL_RenderSetClipRect(&m_Device, &clip);
        SDL_RenderGeometry(&m_Device, m_Texture, reinterpret_cast<const SDL_Vertex*>(m_Vertices.data()),
                           static_cast<int>(m_Vertices.size()), m_Indices.data(), static_cast<int>(m_Indices.size()));
        ++m_DrawCalls;
    }
    // Also emptied when the clip left nothing to draw, or the next batch would send these shapes
    // under its own texture and clip.
    m_Vertices.clear();
    m_Indices.clear();
}
