#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/ui_element.h"

// A picture in a rectangle. One that declares a border is drawn as a nine-slice; with no picture nothing is drawn.
class UiImage final : public UiGraphic {
public:
    // Where a partly filled image starts from. The radial ones start at the top.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    Sprite GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite);
    void SetKeepsAspect(bool keeps);
    // Covers the rectangle in its own proportions, losing what sticks out: a backdrop.
    void SetCrops(bool crops) { m_Crops = crops; }
    // What a crop keeps, as a point of the picture: the middle by default, {0.5, 0} its bottom edge.
    void SetCropAnchor(Vec2 anchor) { m_CropAnchor = anchor; }

    float FillAmount() const { return m_FillAmount; }
    // Held to 0..1; NaN, from an empty total, counts as 0.
    void SetFillAmount(float amount) { m_FillAmount = amount > 0 ? Clamp01(amount) : 0; }
    void SetFill(Fill fill) { m_Fill = fill; }

    // Repeats the picture at that size from the bottom left corner, shifted by `offset` tiles; none stretches it.
    void SetTiled(std::optional<Vec2> tileSize) { m_TileSize = tileSize; }
    void SetTileOffset(Vec2 offset) { m_TileOffset = offset; }
    Vec2 TileOffset() const { return m_TileOffset; }

    bool IsGrey() const { return m_Grey; }
    void SetGrey(bool grey) { m_Grey = grey; }
    void SetAdditive(bool additive) { m_Additive = additive; }

    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    void Draw(DrawList& list, const Rect& area, const UiDrawState& state) override;

private:
    bool IsSliced() const { return m_Sprite.Border() != SpriteBorder{}; }
    Rect FilledPart() const;

    Sprite m_Sprite;
    Fill m_Fill = Fill::FromLeft;
    std::optional<Vec2> m_TileSize;
    Vec2 m_TileOffset{0, 0};
    Vec2 m_CropAnchor{0.5f, 0.5f};
    float m_FillAmount = 1;
    bool m_KeepsAspect = false;
    bool m_Crops = false;
    bool m_Grey = false;
    bool m_Additive = false;
};
