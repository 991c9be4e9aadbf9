/*
 * Draws a sprite into its rectangle in one of several ways and tells the layout what size it would
 * like. Draw first settles the area that the picture takes and the part of it that is filled, then
 * picks the first way that applies: a sector, tiles, a nine-slice, a crop or a plain quad.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/draw_list.h"

namespace {

Rect FitInside(const Rect& area, Vec2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return area;
    // A square shape in an area of 200x100 becomes 100x100, centred.
    return Rect::Around(area.Center(), shape * std::min(area.Size().x / shape.x, area.Size().y / shape.y));
}

Rect PartOf(const Rect& area, const Rect& part) {
    return {area.min + area.Size() * part.min, area.min + area.Size() * part.max};
}

// A fan from the middle, with a spoke at every corner so that it covers the picture exactly.
void DrawSector(DrawList& list, Sprite sprite, const Rect& area, float degrees, const Affine& transform,
                const Paint& paint) {
    // Spokes start at 90 degrees, so steps of 45 meet every corner of the unit square. A larger
    // step could cut corners off.
    constexpr float kStep = 45;
    std::vector<MeshVertex> vertices{{area.Center(), {0.5f, 0.5f}}};
    std::vector<int> indices;
    const int steps = CeilToInt(std::abs(degrees) / kStep);
    for (int i = 0; i <= steps; ++i) {
        // The last spoke stops at the exact angle: -100 degrees takes three steps, with spokes at
        // 90, 45, 0 and -10.
        const Vec2 spoke = FromAngle(90 + Sign(degrees) * std::min(i * kStep, std::abs(degrees)));
        // Dividing by the longer component carries the spoke out to the edge of the square: at 45
        // degrees it ends at uv {1, 1}.
        const Vec2 uv = 0.5f + spoke * (0.5f / std::max(std::abs(spoke.x), std::abs(spoke.y)));
        vertices.push_back({area.min + area.Size() * uv, uv});
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    list.Mesh(sprite, vertices, indices, area.Size(), transform, paint);
}

float BorderScaleWithin(const SpriteBorder& border, Vec2 size, float wanted) {
    // Borders of 20 and 20 in a width of 30 give 0.75. The floor of 1 keeps a side without borders
    // from dividing by zero.
    return std::min({wanted, size.x / std::max(1.0f, border.left + border.right),
                     size.y / std::max(1.0f, border.top + border.bottom)});
}

}  // namespace

void UiImage::SetSprite(Sprite sprite) {
    // Setting the same sprite again, as a screen may do every frame, must not cost a new layout.
    if (std::exchange(m_Sprite, sprite) == sprite) return;
    GetRect().MarkContentDirty();
}

void UiImage::SetKeepsAspect(bool keeps) {
    m_KeepsAspect = keeps;
    GetRect().MarkDirty();
}

// Only a picture that keeps its shape has a size worth asking for; any other is a background.
float UiImage::MeasureWidth() {
    if (!m_Sprite || !m_KeepsAspect) return -1;
    const UiRect& rect = GetRect();
    const Vec2 size = m_Sprite.Size();
    // A height that is fitted or stretched is not known from SizeDelta, so the sprite's own width
    // is asked for. With a fixed height of 50, a 200x100 sprite asks for 100.
    return rect.FitsContent(1) || rect.Stretches(1) ? size.x : rect.SizeDelta().y * size.x / std::max(1.0f, size.y);
}

float UiImage::MeasureHeight(float width) {
    if (!m_Sprite || !m_KeepsAspect) return -1;
    return width * m_Sprite.Size().y / std::max(1.0f, m_Sprite.Size().x);
}

Rect UiImage::FilledPart() const {
    switch (m_Fill) {
        case Fill::FromLeft:
            return {{0, 0}, {m_FillAmount, 1}};
        case Fill::FromRight:
            return {{1 - m_FillAmount, 0}, {1, 1}};
        case Fill::FromBottom:
            return {{0, 0}, {1, m_FillAmount}};
        case Fill::FromTop:
            return {{0, 1 - m_FillAmount}, {1, 1}};
        default:
            // The radial fills also come here, as DrawSector does their cutting.
            return {{0, 0}, {1, 1}};
    }
}

void UiImage::Draw(DrawList& list, const Rect& area, const UiDrawState& state) {
    const Paint paint{.tint = GetColor() * state.tint, .grey = m_Grey || state.grey, .additive = m_Additive};
    if (!m_Sprite || m_FillAmount <= 0 || paint.tint.a <= 0) return;

    const Rect whole = m_KeepsAspect && !IsSliced() ? FitInside(area, m_Sprite.Size()) : area;
    const Rect part = FilledPart();
    // Only a partial radial fill needs the fan; a full one goes on to the ways below.
    if (m_FillAmount < 1 && (m_Fill == Fill::Clockwise || m_Fill == Fill::CounterClockwise)) {
        DrawSector(list, m_Sprite, whole, m_FillAmount * (m_Fill == Fill::Clockwise ? -360 : 360), state.transform,
                   paint);
    } else if (m_TileSize) {
        list.Tiled(m_Sprite, area, *m_TileSize, state.transform, paint, m_TileOffset);
    } else if (IsSliced()) {
        // A border is drawn at a canvas unit an art pixel, and shrinks evenly so that a bar keeps both its rounded
        // ends however short it is.
        const float scale = BorderScaleWithin(m_Sprite.Border(), whole.Size(), 1);
        list.NineSlice(m_Sprite, PartOf(whole, part), state.transform, paint, scale);
    } else if (m_Crops) {
        // The largest piece of the picture with the area's proportions, in uv. A 100x100 sprite in
        // an area of 100x200 keeps {0.5, 1}, and the middle anchor places it from x 0.25 to 0.75.
        const Rect kept = FitInside({{0, 0}, {1, 1}}, area.Size() / m_Sprite.Size());
        const Vec2 min = (Vec2{1, 1} - kept.Size()) * m_CropAnchor;
        list.Quad(m_Sprite, area, state.transform, paint, {min, min + kept.Size()});
    } else {
        // Area and uv are cut by the same part, so a filling bar uncovers the picture instead of
        // squeezing it.
        list.Quad(m_Sprite, PartOf(whole, part), state.transform, paint, part);
    }
}
