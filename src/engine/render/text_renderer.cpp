/*
 * Draws a text at its node, setting its lines only when they are needed: setters mark the layout
 * stale, and Layout, through which measuring and drawing go, sets it again.
 */
#include "engine/render/text_renderer.h"

#include "engine/render/draw_list.h"

TextRenderer::TextRenderer(const TextStyle& style, int order) : m_Style(style) {
    SetSortingOrder(order);
}

void TextRenderer::SetText(std::string_view text) {
    m_Stale |= text != m_Text;
    m_Text = text;
}

void TextRenderer::SetStyle(const TextStyle& style) {
    // The colours are given to the lines as they are drawn: a fade alone sets no lines again.
    TextStyle uncoloured = style;
    uncoloured.color = m_Style.color;
    uncoloured.outlineColor = m_Style.outlineColor;
    m_Stale |= uncoloured != m_Style;
    m_Style = style;
}

void TextRenderer::SetFontSize(float size) {
    m_Style.size = size;
    m_Stale = true;
}

Rect TextRenderer::LocalBounds() const {
    const TextLayout& layout = Layout();
    // An empty box at the node: a centred text 80 wide has -80 of room and starts at -40.
    const Vec2 topLeft = layout.OriginIn({});
    const float rim = m_Style.outline * layout.FontSize();
    return {topLeft - Vec2{0, layout.Size().y} - rim, topLeft + Vec2{layout.Size().x, 0} + rim};
}

void TextRenderer::Draw(DrawList& list, const Affine& world) {
    Layout().SetColors(m_Style.color, m_Style.outlineColor);
    list.Text(Layout(), {}, world);
}

TextLayout& TextRenderer::Layout() const {
    // Called without a box, so the text neither wraps nor shrinks.
    if (std::exchange(m_Stale, false)) m_Layout.Set(m_Text, m_Style);
    return m_Layout;
}
