/*
 * Sets a text into lines that can be measured and drawn. Set first turns the text into glyphs with
 * advances for a size of 1, so Break can then try one font size after another without asking the
 * font again. If the least size is still too big, Ellipsize cuts glyphs and breaks the lines once
 * more; Place then gives the glyphs their positions. Glyphs and advances run in parallel and must
 * change together, and line ranges are indices into both, stale once either is edited.
 */
#include "engine/render/text.h"

#include <algorithm>
#include <array>
#include <iterator>

#include <utf8.h>

#include "engine/core/services.h"
#include "engine/render/backend/font.h"
#include "engine/render/backend/rich_text.h"

namespace {

// A box that was sized from a measured text must hold that text, rounding or not.
constexpr float kSlack = 1.0005f;
constexpr int kShrinkSteps = 7;
// Outlined letters stand a little apart, or their outlines would run into one blot.
constexpr float kTrackingPerOutline = 0.25f;

// The colour tags that are open. Those nested deeper than anyone would write share the last place.
class ColorStack {
public:
    void Apply(const RichTag& tag) {
        if (tag.kind == RichTag::Kind::CloseColor && m_Depth > 0) --m_Depth;
        if (tag.kind != RichTag::Kind::OpenColor) return;
        // An open tag without a colour repeats the current one, so that its closing tag has a
        // place of its own to close.
        const std::optional<Color> color = tag.color ? tag.color : Top();
        m_Depth = std::min(m_Depth + 1, m_Colors.size() - 1);
        m_Colors[m_Depth] = color;
    }
    std::optional<Color> Top() const { return m_Colors[m_Depth]; }

private:
    std::array<std::optional<Color>, 8> m_Colors;
    size_t m_Depth = 0;
};

// Takes the first character off `text`. Names come from other players, so broken bytes are expected.
char32_t TakeCharacter(std::string_view& text) {
    const char* next = text.data();
    try {
        const char32_t code = utf8::next(next, text.data() + text.size());
        text.remove_prefix(next - text.data());
        return code;
    } catch (const utf8::exception&) {
        // One byte goes and a replacement character comes, so the caller's loop moves on even
        // through broken bytes.
        text.remove_prefix(1);
        return 0xfffd;
    }
}

float ShareOfRoomBefore(TextAlign align) {
    return align == TextAlign::Left ? 0.0f : align == TextAlign::Center ? 0.5f : 1.0f;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    m_Style = style;
    m_Glyphs.clear();
    m_Advances.clear();

    Font& font = Services::Get<Font>();
    ColorStack colors;
    while (!text.empty()) {
        if (const std::optional<RichTag> tag = style.richText ? RichTag::Read(text) : std::nullopt) {
            colors.Apply(*tag);
            text.remove_prefix(tag->length);
            continue;
        }
        char32_t code = TakeCharacter(text);
        if (code == '\t') code = ' ';
        // Drops other control characters, so a carriage return before a line feed makes no second
        // break.
        if (code < ' ' && code != '\n') continue;
        if (code > ' ' && !m_Glyphs.empty() && m_Glyphs.back().code > ' ') {
            // Kerning goes into the advance of the glyph before, and not across spaces or breaks.
            m_Advances.back() += font.Kerning(m_Glyphs.back().code, code);
        }
        m_Glyphs.push_back({.code = code, .color = colors.Top()});
        m_Advances.push_back(code == '\n' ? 0 : font.Advance(code) + style.outline * kTrackingPerOutline);
    }

    float size = style.size;
    // Halves the range between a size taken to fit and one known not to: from 12 and 28 it tries
    // 20, then 24 or 16. The last try may have failed, hence the final Break at the size kept.
    if (!Break(size, box) && style.minSize > 0 && style.minSize < size) {
        float tooLarge = size;
        size = style.minSize;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (size + tooLarge) / 2;
            (Break(middle, box) ? size : tooLarge) = middle;
        }
        Break(size, box);
    }
    Ellipsize(box);
    Place();
}

void TextLayout::Ellipsize(Vec2 box) {
    m_Shortened = false;
    const float size = m_FontSize;
    size_t kept = m_Lines.size();
    if (m_Style.wrap && box.y > 0 && m_Size.y > box.y * kSlack) {
        // A box 100 high with lines of 1.15 * 28 = 32.2 has room for 100.05 / 32.2, so 3 lines;
        // one stays even if none fits.
        const auto room = static_cast<size_t>(box.y * kSlack / (m_Style.lineHeight * size));
        kept = std::clamp<size_t>(room, 1, m_Lines.size());
    }
    const bool tooWide = !m_Style.wrap && box.x > 0 && m_Size.x > box.x * kSlack;
    if (kept == m_Lines.size() && !tooWide) return;
    m_Shortened = true;
    if (kept < m_Lines.size()) {
        // The lines that the box has no height for go, and the last one that stays ends in the ellipsis.
        const size_t end = m_Lines[kept - 1].end;
        m_Glyphs.resize(end);
        m_Advances.resize(end);
        m_Lines.resize(kept);
        EndInEllipsis(m_Lines.back(), box.x);
    } else {
        // From the last line up, so that the lines above keep their places in the glyphs.
        for (size_t number = m_Lines.size(); number-- > 0;) {
            if (m_Lines[number].width > box.x * kSlack) EndInEllipsis(m_Lines[number], box.x);
        }
    }
    Break(size, box);
}

void TextLayout::EndInEllipsis(const Line& line, float width) {
    constexpr char32_t kEllipsis = 0x2026;
    const float size = m_FontSize;
    const float dots = Services::Get<Font>().Advance(kEllipsis) + m_Style.outline * kTrackingPerOutline;
    size_t cut = line.end;
    float used = line.width;
    // With a width of 100, an ellipsis of 12 and a line of 104 in letters of 8, two letters go: 88
    // + 12 is just 100.
    while (cut > line.begin && ((width > 0 && used + dots * size > width) || m_Glyphs[cut - 1].code == ' ')) {
        --cut;
        used -= m_Advances[cut] * size;
    }
    const std::optional<Color> color = cut > line.begin ? m_Glyphs[cut - 1].color : std::nullopt;
    const auto at = static_cast<std::ptrdiff_t>(cut);
    m_Glyphs.erase(m_Glyphs.begin() + at, m_Glyphs.begin() + static_cast<std::ptrdiff_t>(line.end));
    m_Advances.erase(m_Advances.begin() + at, m_Advances.begin() + static_cast<std::ptrdiff_t>(line.end));
    m_Glyphs.insert(m_Glyphs.begin() + at, {.code = kEllipsis, .color = color});
    m_Advances.insert(m_Advances.begin() + at, dots);
}

void TextLayout::SetColors(Color color, Color outlineColor) {
    m_Style.color = color;
    m_Style.outlineColor = outlineColor;
}

// Leaves the lines, size and m_Fits of this attempt behind. A split word makes it return false
// although the box may hold the lines, so Set goes on shrinking.
bool TextLayout::Break(float size, Vec2 box) {
    const bool wraps = m_Style.wrap && box.x > 0;
    bool wordsWhole = true;
    m_Lines.clear();
    m_Size = {0, 0};

    const auto addLine = [&](const Line& line) {
        m_Lines.push_back(line);
        m_Size.x = std::max(m_Size.x, line.width);
    };
    Line line;
    // The line as it would be if it ended before its latest spaces, and where the next one would then begin.
    Line beforeSpace;
    size_t afterSpace = 0;
    for (size_t i = 0; i < m_Glyphs.size();) {
        const char32_t code = m_Glyphs[i].code;
        const float advance = m_Advances[i] * size;
        // A line takes its first glyph whatever the width, or a box narrower than a letter would
        // never let the loop advance. Spaces do not overflow; they hang over the edge.
        const bool overflows = wraps && code > ' ' && i > line.begin && line.width + advance > box.x * kSlack;
        if (code == '\n' || overflows) {
            const bool atSpace = overflows && afterSpace > line.begin;
            if (overflows && !atSpace) wordsWhole = false;
            addLine(atSpace ? beforeSpace : line);
            // For "ab cd" overflowing at d, the line ends at 2, before the space, and the next
            // begins at 3, so c is walked again. With no space to break at, the next line begins
            // at i; a line feed is stepped over.
            i = atSpace ? afterSpace : overflows ? i : i + 1;
            line = {i, i, 0};
            continue;
        }
        if (code == ' ') {
            // Only the first space of a run marks where the line ends; at a later one afterSpace
            // already equals i.
            if (afterSpace != i || i == line.begin) beforeSpace = line;
            afterSpace = i + 1;
        }
        line.width += advance;
        line.end = ++i;
    }
    if (wraps && afterSpace == m_Glyphs.size() && afterSpace > line.begin && line.width > box.x) line = beforeSpace;
    // A text ending in a line feed gets an empty last line; one without glyphs gets no line.
    if (!m_Glyphs.empty()) addLine(line);

    m_FontSize = size;
    m_Size.y = m_Lines.size() * m_Style.lineHeight * size;
    m_Fits = (box.x <= 0 || m_Size.x <= box.x * kSlack) && (box.y <= 0 || m_Size.y <= box.y * kSlack);
    return m_Fits && wordsWhole;
}

void TextLayout::Place() {
    const float pitch = m_Style.lineHeight * m_FontSize;
    // Centres the capitals in the height of the line.
    Vec2 pen{0, -(pitch + Font::kCapHeight * m_FontSize) / 2};
    size_t i = 0;
    for (size_t number = 0; number < m_Lines.size(); ++number) {
        const Line& line = m_Lines[number];
        pen.x = (m_Size.x - line.width) * ShareOfRoomBefore(m_Style.align);
        // The spaces and the break at the end of a line stay with it, and take no room.
        const size_t next = number + 1 < m_Lines.size() ? m_Lines[number + 1].begin : m_Glyphs.size();
        for (; i < next; ++i) {
            m_Glyphs[i].position = pen;
            m_Glyphs[i].advance = i < line.end ? m_Advances[i] * m_FontSize : 0;
            pen.x += m_Glyphs[i].advance;
        }
        pen.y -= pitch;
    }
}

std::string TextLayout::SetText() const {
    std::string text;
    for (const Glyph& glyph : m_Glyphs) utf8::append(glyph.code, std::back_inserter(text));
    return text;
}

Vec2 TextLayout::OriginIn(const Rect& box) const {
    // Room is negative when the text is larger than the box; centred, it then sticks out equally
    // on both sides.
    const Vec2 room = box.Size() - m_Size;
    const float above = m_Style.valign == TextVAlign::Top ? 0.0f : m_Style.valign == TextVAlign::Middle ? 0.5f : 1.0f;
    return {box.min.x + room.x * ShareOfRoomBefore(m_Style.align), box.max.y - room.y * above};
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, Vec2 box) {
    TextLayout layout;
    layout.Set(text, style, box);
    return layout.Size();
}
