#pragma once

#include <string>

#include "engine/render/text.h"
#include "engine/ui/ui_element.h"

// UTF-8 text in a rectangle, with colour tags. Its colour is that of the letters; the outline only fades with it.
class UiLabel final : public UiGraphic {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string_view text);

    const TextStyle& Style() const { return m_Style; }
    // Takes the style's colour too.
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);
    void SetOutlineColor(Color color) { m_Style.outlineColor = color; }

    // As set in its rectangle, wrapped and shrunk.
    const TextLayout& Lines();

    float MeasureWidth() override;
    float MeasureHeight(float width) override;
    void Draw(DrawList& list, const Rect& area, const UiDrawState& state) override;

private:
    void Invalidate();

    std::string m_Text;
    TextStyle m_Style;
    TextLayout m_Lines;
    // What m_Lines was set for, and the last measurements. Layout asks for these over and over.
    std::optional<Vec2> m_LinesBox;
    std::optional<Vec2> m_NaturalSize;
    std::optional<Vec2> m_WrappedSize;
};
