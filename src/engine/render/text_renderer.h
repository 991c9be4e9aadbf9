#pragma once

#include "engine/render/renderer.h"
#include "engine/render/text.h"

// A text in the world, such as a damage number. It is aligned on its node: a centred text around it, a left-aligned
// one starting there. Lines are set only when the text is drawn or measured.
class TextRenderer : public Renderer {
public:
    // The style's size is in world units.
    explicit TextRenderer(const TextStyle& style = {.size = 0.35f}, int order = 0);

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);

    Color GetColor() const { return m_Style.color; }
    void SetColor(Color color) { m_Style.color = color; }
    float Alpha() const { return m_Style.color.a; }
    void SetAlpha(float alpha) { m_Style.color.a = alpha; }

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& world) override;

private:
    TextLayout& Layout() const;

    std::string m_Text;
    TextStyle m_Style;
    mutable TextLayout m_Layout;
    mutable bool m_Stale = true;
};
