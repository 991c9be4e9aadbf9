#include "engine/ui/ui_label.h"

#include "engine/render/draw_list.h"

namespace {

// A label given exactly the room it asked for must not wrap or shrink over a rounding error.
constexpr float kSlack = 0.1f;

}  // namespace

void UiLabel::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    Invalidate();
}

void UiLabel::SetStyle(const TextStyle& style) {
    m_Style = style;
    SetColor(style.color);
    Invalidate();
}

void UiLabel::SetFontSize(float size) {
    m_Style.size = size;
    m_Style.minSize = std::min(m_Style.minSize, size);
    Invalidate();
}

void UiLabel::Invalidate() {
    m_LinesBox = m_NaturalSize = m_WrappedSize = std::nullopt;
    GetRect().MarkContentDirty();
}

const TextLayout& UiLabel::Lines() {
    const Vec2 box = GetRect().Size() + kSlack;
    if (m_LinesBox != box) {
        m_Lines.Set(m_Text, m_Style, box);
        m_LinesBox = box;
    }
    return m_Lines;
}

float UiLabel::MeasureWidth() {
    if (!m_NaturalSize) m_NaturalSize = MeasureText(m_Text, m_Style);
    return m_NaturalSize->x;
}

float UiLabel::MeasureHeight(float width) {
    // An empty label keeps a line's height, so that the layout does not jump when the text arrives.
    if (MeasureWidth() <= width + kSlack || !m_Style.wrap)
        return std::max(m_NaturalSize.value_or(Vec2{0, 0}).y, m_Style.size * m_Style.lineHeight);
    if (!m_WrappedSize || m_WrappedSize->x != width) {
        m_WrappedSize = Vec2{width, MeasureText(m_Text, m_Style, {width + kSlack, 0}).y};
    }
    return m_WrappedSize->y;
}

void UiLabel::Draw(DrawList& list, const Rect& area, const UiDrawState& state) {
    if (m_Text.empty() || Alpha() <= 0) return;
    Lines();
    m_Lines.SetColors(GetColor().WithAlpha(1), m_Style.outlineColor);
    list.Text(m_Lines, area, state.transform, state.tint.WithAlpha(state.tint.a * Alpha()));
}
