#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// How a text is set. Lengths are in the units of whatever it is drawn in: UI units on a canvas, world units on the map.
struct TextStyle {
    float size = 28;
    Color color;
    // The outline's width as a share of the size; 0 for none.
    float outline = 0.12f;
    Color outlineColor = Color::Hex(0x23182e);
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = false;
    // Above 0, the text shrinks down to this size until it fits its box.
    float minSize = 0;
    // From baseline to baseline, as a share of the size.
    float lineHeight = 1.15f;
    // Reads <color=#rrggbb[aa]> (or a colour's name, quoted or not) and drops <b>, <i> and <size>.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

// A UTF-8 text set into lines, ready to be measured or drawn. Needs no window. Setting it again reuses its memory.
class TextLayout {
public:
    struct Glyph {
        char32_t code = 0;
        // The pen on the baseline, from the top left corner of the block of lines (so y is negative).
        Vec2 position{0, 0};
        float advance = 0;
        // Set by a tag, in place of the style's colour; it still fades with the style's alpha.
        std::optional<Color> color;
    };

    // Wraps and shrinks to `box`; a side of 0 sets no limit.
    void Set(std::string_view text, const TextStyle& style, Vec2 box = {0, 0});
    // Changes the colours without setting the lines again.
    void SetColors(Color color, Color outlineColor);

    // Of the block of lines.
    Vec2 Size() const { return m_Size; }
    // The size after shrinking.
    float FontSize() const { return m_FontSize; }
    int LineCount() const { return static_cast<int>(m_Lines.size()); }
    // False when the text is too big for its box even at its least size, and could not be shortened to fit.
    bool Fits() const { return m_Fits; }
    // Whether a line was cut short and ends in an ellipsis.
    bool Shortened() const { return m_Shortened; }
    // The characters as they are set, ellipses included, in UTF-8.
    std::string SetText() const;
    const TextStyle& Style() const { return m_Style; }
    const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }
    // Where the block's top left corner goes when it is aligned in `box`.
    Vec2 OriginIn(const Rect& box) const;

private:
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;
    };

    // Breaks the lines at one size, and tells whether they fit the box with every word whole.
    bool Break(float size, Vec2 box);
    // Text too big for the box even at the least size is cut short where it must be and ends in an ellipsis, so that a
    // long name or line reads as shortened rather than cut off: a line that does not wrap where it runs out of room, a
    // wrapped text after the last line that the box has height for.
    void Ellipsize(Vec2 box);
    // Cuts the line back, with the spaces before the cut, until the ellipsis fits after it in `width` (0: any).
    void EndInEllipsis(const Line& line, float width);
    void Place();

    TextStyle m_Style;
    std::vector<Glyph> m_Glyphs;
    std::vector<float> m_Advances;
    std::vector<Line> m_Lines;
    Vec2 m_Size{0, 0};
    float m_FontSize = 0;
    bool m_Fits = true;
    bool m_Shortened = false;
};

Vec2 MeasureText(std::string_view text, const TextStyle& style, Vec2 box = {0, 0});
// The text as it is read, without its tags.
std::string PlainText(std::string_view richText);
// "#rgb", "#rrggbb", "#rrggbbaa" or a common colour name.
std::optional<Color> ParseColor(std::string_view text);
