/*
 * Measures and rasterises single characters with SDL_ttf. Each font file is opened twice: one copy
 * stays at a fixed large size for advances and kerning, the other is resized for each raster, so
 * drawing does not disturb the measures. Find picks the face for a character and remembers it, and
 * the other lookups start from there. Measures are divided by the font size, so one stored value
 * serves text of any size.
 */
#include "engine/render/backend/font.h"

#include <SDL_ttf.h>
#include <utf8.h>

#include "engine/assets/package.h"
#include "engine/core/log.h"

namespace {

// In order of preference: Find takes the first face that has the character, and the last one
// supplies the replacement character.
constexpr const char* kFaceFiles[] = {"Dosis-ExtraBold.otf", "DejaVuSans-Bold.ttf"};
constexpr char32_t kReplacement = 0xfffd;
// Large enough that rounding to whole pixels does not show in the spacing.
constexpr int kMeasuringSize = 512;

using FontPointer = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontPointer Open(const char* file) {
    const std::filesystem::path path = Package::Folder() / "fonts" / file;
    FontPointer font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!font) throw FatalError(fmt::format("Cannot open the font {}: {}", path.native(), TTF_GetError()));
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

int WidthOf(TTF_Font* font, std::u32string_view text) {
    std::string bytes;
    utf8::utf32to8(text.begin(), text.end(), std::back_inserter(bytes));
    int width = 0;
    TTF_SizeUTF8(font, bytes.c_str(), &width, nullptr);
    return width;
}

}  // namespace

struct Font::Face {
    FontPointer measuring;
    FontPointer drawing;
};

Font::Font() {
    if (TTF_Init() != 0) throw FatalError(fmt::format("Cannot start the font library: {}", TTF_GetError()));
    for (const char* file : kFaceFiles) m_Faces.push_back(std::make_unique<Face>(Open(file), Open(file)));
}

Font::~Font() {
    // The fonts must close before TTF_Quit. Left to the member's own destruction, they would close
    // after it.
    m_Faces.clear();
    TTF_Quit();
}

float Font::Advance(char32_t code) {
    return Find(code).advance;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so "AV" and "VA" are stored apart. The 0 entered
    // here stays as the answer for pairs that are not measured below.
    const auto [slot, isNew] = m_Kerning.try_emplace(uint64_t{left} << 32 | right, 0.0f);
    if (!isNew) return slot->second;

    // The library's own kerning call knows only the old kind of table, so shape the pair and see what it saves. The
    // bars keep the letters' overhangs out of the measure; an f would melt into a ligature.
    const Glyph first = Find(left);
    const Glyph second = Find(right);
    if (first.face == second.face && left != 'f') {
        TTF_Font* font = first.face->measuring.get();
        const char32_t pair[] = {'|', first.code, second.code, '|'};
        const float shaped = WidthOf(font, {pair, 4}) - WidthOf(font, U"||");
        // With advances of 0.5 and 0.6, a pair that adds 540 pixels between the bars gives 540 /
        // 512 - 1.1, about -0.045.
        slot->second = shaped / kMeasuringSize - first.advance - second.advance;
    }
    return slot->second;
}

Font::GlyphImage Font::Rasterize(char32_t code, int pixelSize, int outlinePixels) {
    const Glyph& glyph = Find(code);
    TTF_Font* font = glyph.face->drawing.get();
    // The font keeps the outline of the previous call. It is measured without one, because the
    // outline is added to the corner by hand.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelSize);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font, glyph.code, &minX, nullptr, nullptr, &maxY, nullptr);
    // The library draws into a cell one line high, and widens it for whatever sticks out.
    const Vec2 topLeft(std::min(minX, 0) - outlinePixels, std::max(TTF_FontAscent(font), maxY) + outlinePixels);

    TTF_SetFontOutline(font, outlinePixels);
    Bitmap bitmap = Bitmap::FromSurface(TTF_RenderGlyph32_Blended(font, glyph.code, {255, 255, 255, 255}));
    const float size = pixelSize;
    // Here y runs upwards from the baseline. At size 100, a corner at (0, 95) and a bitmap of 60
    // by 120 give an area from (0, -0.25) to (0.6, 0.95).
    const Rect area{(topLeft - Vec2(0, bitmap.height)) / size, (topLeft + Vec2(bitmap.width, 0)) / size};
    return {std::move(bitmap), area};
}

const Font::Glyph& Font::Find(char32_t code) {
    if (const auto known = m_Glyphs.find(code); known != m_Glyphs.end()) return known->second;

    Glyph glyph{m_Faces.back().get(), kReplacement, 0};
    for (const auto& face : m_Faces) {
        if (!TTF_GlyphIsProvided32(face->measuring.get(), code)) continue;
        glyph = {face.get(), code, 0};
        break;
    }
    int advance = 0;
    TTF_GlyphMetrics32(glyph.face->measuring.get(), glyph.code, nullptr, nullptr, nullptr, nullptr, &advance);
    glyph.advance = static_cast<float>(advance) / kMeasuringSize;
    // Filed under the character asked for, even when the replacement stands in, so the faces are
    // searched once. References to it outlast later insertions, as an unordered_map does not move
    // its elements.
    return m_Glyphs.emplace(code, glyph).first->second;
}
