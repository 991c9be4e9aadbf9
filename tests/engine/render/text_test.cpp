/*
 * Checks how text is broken into lines, shrunk, shortened and coloured inside a box. Each test
 * sets a TextLayout and reads its glyphs back, mostly through the Lines helper, which turns them
 * into a plain string. Box widths are measured from sample words, so the expectations do not hang
 * on the font's exact metrics.
 */
#include "engine/render/text.h"

#include "support/engine_test.h"

namespace {

using TextTest = EngineTest;

// The letters as they were set, with a bar between lines.
std::string Lines(const TextLayout& layout) {
    std::string text;
    // There must be at least one glyph to take the first height from.
    float y = layout.Glyphs().front().position.y;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        // Glyphs without an advance are skipped before the height is compared, so they neither
        // appear nor start a line.
        if (glyph.advance == 0) continue;
        // The exchange hands back the previous height and stores the new one in the same step, so
        // a bar is added once per change.
        if (std::exchange(y, glyph.position.y) != glyph.position.y) text += '|';
        text += glyph.code < 128 ? static_cast<char>(glyph.code) : '?';
    }
    return text;
}

TEST_F(TextTest, WrapsAtSpacesAndCutsOnlyWordsThatAreTooLong) {
    const TextStyle style{.wrap = true};
    // The box is exactly as wide as "ooo ooo", and its height of 0 sets no limit, as each case is
    // expected to fit.
    const Vec2 box{MeasureText("ooo ooo", style).x, 0};
    // Spaces at a break or at the end vanish. Eight letters are too wide for a line, so they are
    // cut after six and the rest shares its line with the next word. Each stray byte that is not
    // valid UTF-8 becomes one character, just as the accented letter does.
    const std::pair<const char*, const char*> cases[] = {
        {"ooo ooo", "ooo ooo"},          {"ooo ooo   oo", "ooo ooo|oo"},
        {"o\noo ooo oo", "o|oo ooo|oo"}, {"o oooooooo o", "o|oooooo|oo o"},
        {"ooo ooo  ", "ooo ooo"},        {"\xc3\xa9 \xff\xc3", "? ??"}};
    TextLayout layout;
    for (const auto& [text, lines] : cases) {
        layout.Set(text, style, box);
        EXPECT_EQ(Lines(layout), lines);
        EXPECT_TRUE(layout.Fits()) << text;
    }
    // Even a box narrower than a letter gets one letter to a line, so setting always moves
    // forward.
    layout.Set("oo", style, {1, 0});
    EXPECT_EQ(Lines(layout), "o|o");
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndBeforeCuttingAWord) {
    const TextStyle style{.size = 40, .wrap = true, .minSize = 10};
    const float width = MeasureText("Thunderstorm", style).x;
    TextLayout layout;
    layout.Set("Thunderstorm", style, {width / 2, 500});
    EXPECT_EQ(layout.LineCount(), 1);
    // Half the width asks for half of size 40. The word is shrunk to 20 and stays whole, although
    // wrapping could have cut it.
    EXPECT_NEAR(layout.FontSize(), 20, 0.5f);

    layout.Set("Thunderstorm", style, {width, 500});
    EXPECT_EQ(layout.FontSize(), 40);
    layout.Set("Thunderstorm", style, {width, 5});
    // A height of 5 is too little even for the least size, so shrinking stops at 10 and the text
    // is reported as not fitting.
    EXPECT_EQ(layout.FontSize(), 10);
    EXPECT_FALSE(layout.Fits());
}

// Text that its box cannot hold even at the least size ends in an ellipsis where the room runs out, and text that fits
// is left alone. The Lines helper shows the ellipsis as "?".
TEST_F(TextTest, WhatTheBoxCannotHoldEndsInAnEllipsis) {
    const TextStyle line{.minSize = 28};
    const TextStyle wrapped{.wrap = true, .minSize = 28};
    const float pitch = wrapped.lineHeight * wrapped.size;
    // Room for "ooo oo" and the ellipsis, which is wider than an "o".
    const float room = MeasureText("ooo oo\u2026", line).x + 1;
    const struct {
        const char* what;
        const char* text;
        TextStyle style;
        Vec2 box;
        const char* lines;
    } cases[] = {
        {"a line that fits", "ooo ooo", line, {room, 0}, "ooo ooo"},
        {"a line too long", "ooo ooo ooo", line, {room, 0}, "ooo oo?"},
        {"no space before the ellipsis", "ooo oooooo", line, {MeasureText("ooo \u2026", line).x + 1, 0}, "ooo?"},
        {"each line of its own", "ooo ooo ooo\nooo", line, {room, 0}, "ooo oo?|ooo"},
        {"wrapped lines that fit", "ooo ooo ooo", wrapped, {room, 2 * pitch}, "ooo ooo|ooo"},
        {"wrapped lines too many", "ooo ooo ooo ooo ooo", wrapped, {room, 2 * pitch}, "ooo ooo|ooo oo?"},
        {"one line at least", "ooo ooo ooo", wrapped, {room, pitch / 2}, "ooo oo?"},
    };
    TextLayout layout;
    for (const auto& [what, text, style, box, lines] : cases) {
        layout.Set(text, style, box);
        EXPECT_EQ(Lines(layout), lines) << what;
        EXPECT_LE(layout.Size().x, box.x * 1.001f) << what;
        // The layout must say it was shortened exactly when an ellipsis is expected.
        EXPECT_EQ(layout.Shortened(), std::string_view(lines).find('?') != std::string_view::npos) << what;
    }
}

TEST_F(TextTest, ColourTagsNestAndWhatIsNoTagStays) {
    // The second tag differs in case, in its quotes and in carrying an alpha of 0x80. One closing
    // tag too many is ignored, the bold tags are dropped, and "<3>" is kept because it is no known
    // tag.
    const char* text = "<color=#ff0000>a<COLOR=\"#00ff0080\">b</color>c</color></color><b>d</b><3>";
    TextLayout layout;
    layout.Set(text, {});
    EXPECT_EQ(Lines(layout), "abcd<3>");
    EXPECT_EQ(PlainText(text), "abcd<3>");
    EXPECT_EQ(layout.Glyphs()[0].color, Color::Hex(0xff0000));
    EXPECT_EQ(layout.Glyphs()[1].color, Color::Hex(0x00ff00, 128 / 255.0f));
    EXPECT_EQ(layout.Glyphs()[2].color, Color::Hex(0xff0000));
    // Outside every colour tag a glyph has no colour of its own, which is different from being
    // white.
    EXPECT_EQ(layout.Glyphs()[3].color, std::nullopt);

    layout.Set("<b>", {.richText = false});
    EXPECT_EQ(Lines(layout), "<b>");
}

}  // namespace
