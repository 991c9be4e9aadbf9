#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// The game's typeface, with a plainer one behind it for the characters it lacks; what neither has shows as the
// replacement character. Lengths are shares of the font size.
class Font {
public:
    struct GlyphImage {
        Bitmap bitmap;
        // Where the bitmap lies from the pen on the baseline.
        Rect area;
    };

    // Lines are centred on their capitals, so that a label sits in the middle of its button.
    static constexpr float kCapHeight = 0.73f;

    Font();
    ~Font();

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    // White. With an outline width, the outline alone.
    GlyphImage Rasterize(char32_t code, int pixelSize, int outlinePixels);

private:
    struct Face;
    struct Glyph {
        Face* face;
        char32_t code;
        float advance;
    };

    const Glyph& Find(char32_t code);

    std::vector<std::unique_ptr<Face>> m_Faces;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    std::unordered_map<uint64_t, float> m_Kerning;
};
