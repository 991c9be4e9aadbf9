/*
 * Turns pictures and glyphs into textures on demand and remembers where each one lies. Get and
 * GetGlyph settle on a size from a coarse scale, look it up, and on a miss rasterize and call
 * Store, which pads, premultiplies and uploads the pixels to the place Allocate finds. Small
 * rasters share pages cut into horizontal shelves, and large ones get a texture each. Clear drops
 * everything at once, so references given out must not be kept past the next BeginFrame.
 */
#include "engine/render/backend/atlas.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/backend/font.h"
#include "engine/render/backend/picture.h"

namespace {

// Pages are made as they are needed; a frame of a busy run fits on one or two.
constexpr int kWantedPageSize = 2048;
constexpr int kLongestRaster = 2048;
// Backdrops get textures of their own, and leave the pages to the many small things that are drawn in turns.
constexpr int kLargeRasterPixels = 700 * 700;
// Filtering blurs a raster that is drawn at just its own size, so small things are made a little finer.
constexpr float kSpriteOversampling = 1.15f;
constexpr float kOversampledUpTo = 400;
constexpr float kGlyphOversampling = 1.4f;

constexpr size_t kMostPages = 8;
constexpr int64_t kMostLargePixels = 32 << 20;
constexpr int kScatteredDrawCalls = 100;
constexpr int kFramesBetweenClears = 600;

struct PixelBox {
    int left, top, right, bottom;
};

// Around everything that shows, with a clear rim so that the edge still fades out.
std::optional<PixelBox> InkOf(const Bitmap& bitmap) {
    PixelBox box{bitmap.width, bitmap.height, -1, -1};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y).a == 0) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    if (box.right < 0) return std::nullopt;
    // right and bottom turn from the last inked pixel into one past the rim: a lone pixel at (5,
    // 5) gives 4, 4, 7, 7. At an edge the rim lies outside the bitmap.
    return PixelBox{box.left - 1, box.top - 1, box.right + 2, box.bottom + 2};
}

Pixel Premultiplied(Pixel p, Atlas::Variant variant) {
    if (variant == Atlas::Variant::Silhouette) return {p.a, p.a, p.a, p.a};
    // The weights add up to 256, so white stays 255 after the shift.
    if (variant == Atlas::Variant::Grey) p.r = p.g = p.b = (p.r * 77 + p.g * 150 + p.b * 29) >> 8;
    const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * p.a + 127) / 255); };
    return {scaled(p.r), scaled(p.g), scaled(p.b), p.a};
}

// The exponent of the least power of two that is at least `value`.
int CeilLog2(float value) {
    int exponent = 0;
    // frexp gives a fraction from 0.5 up to 1. 8 is 0.5 * 2^4 and gives 3, while 9 is 0.5625 * 2^4
    // and gives 4.
    return std::frexp(value, &exponent) == 0.5f ? exponent - 1 : exponent;
}

}  // namespace

Atlas::Atlas(SDL_Renderer& device) : m_Device(device), m_PageSize(kWantedPageSize) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&device, &info);
    if (info.max_texture_width > 0) m_PageSize = std::min(m_PageSize, info.max_texture_width);
}

Atlas::~Atlas() = default;

const AtlasEntry& Atlas::Get(const Picture& picture, float resolution, Variant variant) {
    const float longestSide = std::max(picture.size.x, picture.size.y);
    int exponent = 0;
    if (picture.drawing) {
        if (resolution * longestSide < kOversampledUpTo) resolution *= kSpriteOversampling;
        const float wanted = std::min({resolution, picture.maxScale, kLongestRaster / longestSide});
        // Powers of two keep the number of rasters small. With a side of 100 and a resolution of
        // 1, a scale of 1.15 is wanted if maxScale allows it, which gives exponent 1 and a raster
        // 200 pixels long.
        exponent = Clamp(CeilLog2(std::max(wanted, 16 / longestSide)), -kLevels / 2, kLevels / 2);
    }

    // Resized before slot is taken, since slot refers into it.
    if (picture.id >= std::ssize(m_ByPicture)) m_ByPicture.resize(picture.id + 1);
    const AtlasEntry*& slot = m_ByPicture[picture.id][(exponent + kLevels / 2) * kVariants + static_cast<int>(variant)];
    if (slot) return *slot;

    const Rect whole{{0, 0}, {1, 1}};
    if (picture.drawing) {
        // Rounding up can pass the longest raster: a side of 1500 is held to a scale of 1.37
        // above, gets exponent 1, and is brought back from 2 to 1.37 here.
        const Vec2 size = picture.size * std::min(std::ldexp(1.0f, exponent), kLongestRaster / longestSide);
        const Bitmap raster =
            picture.drawing->Rasterize(std::max(1, RoundToInt(size.x)), std::max(1, RoundToInt(size.y)), picture.group);
        slot = &m_Entries.emplace_back(Store(raster, whole, !picture.group.empty(), variant));
    } else {
        slot = &m_Entries.emplace_back(Store(picture.bitmap, whole, false, variant));
    }
    return *slot;
}

const AtlasEntry& Atlas::GetGlyph(char32_t code, float pixelSize, float outline) {
    // Sizes go up by half octaves: 16, 23, 32, 45 and so on.
    const float wanted = Clamp(pixelSize * kGlyphOversampling, 16.0f, 256.0f);
    // Squaring doubles the logarithm, so each step is half an octave: a wanted 19.6 squares to
    // 384, gives 9, and makes size 23.
    const int halfOctaves = CeilLog2(wanted * wanted);
    const int size = RoundToInt(std::ldexp(halfOctaves % 2 ? 1.41421f : 1.0f, halfOctaves / 2));
    const int outlinePixels = outline > 0 ? Clamp(RoundToInt(outline * size), 1, size) : 0;

    // size is at most 256 and the outline at most size, so each fits its 16 bits.
    const uint64_t key = uint64_t{code} << 32 | size << 16 | outlinePixels;
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end()) return known->second;
    const Font::GlyphImage glyph = Services::Get<Font>().Rasterize(code, size, outlinePixels);
    return m_Glyphs[key] = Store(glyph.bitmap, glyph.area, true, Variant::Silhouette);
}

void Atlas::BeginFrame(int lastDrawCalls) {
    const bool full = m_Pages.size() > kMostPages || m_LargePixels > kMostLargePixels;
    const bool scattered = m_Pages.size() > 1 && lastDrawCalls > kScatteredDrawCalls;
    // Even full pages wait 600 frames from the last clear, so a scene that needs more than the
    // limits is not rasterized anew in each frame.
    m_FramesSinceClear = std::min(m_FramesSinceClear + 1, kFramesBetweenClears);
    if (m_FramesSinceClear == kFramesBetweenClears && (full || scattered)) Clear();
}

void Atlas::Clear() {
    m_Glyphs.clear();
    m_ByPicture.clear();
    m_Entries.clear();
    m_Pages.clear();
    m_LargeTextures.clear();
    m_LargePixels = 0;
    m_FramesSinceClear = 0;
}

AtlasEntry Atlas::Store(const Bitmap& bitmap, const Rect& area, bool trim, Variant variant) {
    const std::optional<PixelBox> box = trim ? InkOf(bitmap) : PixelBox{0, 0, bitmap.width, bitmap.height};
    // Nothing shows, as in a space, so no place is taken; the callers remember the empty entry
    // like any other.
    if (!box) return {};

    // One more pixel all round keeps the neighbours out. It repeats the edge, so that tiles and slices meet seamlessly.
    Bitmap padded(box->right - box->left + 2, box->bottom - box->top + 2);
    for (int y = 0; y < padded.height; ++y) {
        const int fromY = Clamp(box->top + y - 1, box->top, box->bottom - 1);
        // The rim from InkOf may lie outside the bitmap, where there is nothing to copy.
        if (fromY < 0 || fromY >= bitmap.height) continue;
        for (int x = 0; x < padded.width; ++x) {
            const int fromX = Clamp(box->left + x - 1, box->left, box->right - 1);
            if (fromX >= 0 && fromX < bitmap.width) padded.At(x, y) = Premultiplied(bitmap.At(fromX, fromY), variant);
        }
    }
    const Place place = Allocate(padded.width, padded.height);
    const SDL_Rect target{place.x, place.y, padded.width, padded.height};
    SDL_UpdateTexture(place.texture, &target, padded.pixels.data(), padded.width * sizeof(Pixel));

    const Vec2 pixel = area.Size() / Vec2(bitmap.width, bitmap.height);
    // Bitmap rows run down and the area runs up, so its lower edge comes from box->bottom and
    // uvMin from the last row. The padding is left out: an untrimmed 64 by 64 bitmap in the corner
    // of a page has uvMin (1, 65) and uvMax (65, 1), divided by the page size.
    return {.texture = place.texture,
            .area = {area.min + pixel * Vec2(box->left, bitmap.height - box->bottom),
                     area.min + pixel * Vec2(box->right, bitmap.height - box->top)},
            .uvMin = Vec2(target.x + 1, target.y + target.h - 1) / place.textureSize,
            .uvMax = Vec2(target.x + target.w - 1, target.y + 1) / place.textureSize};
}

Atlas::Place Atlas::Allocate(int width, int height) {
    // With sides of at most half a page, whatever gets past this fits on an empty page.
    if (width * height > kLargeRasterPixels || std::max(width, height) > m_PageSize / 2) {
        m_LargePixels += width * height;
        return {m_LargeTextures.emplace_back(MakeTexture(width, height)).get(), Vec2(width, height)};
    }

    const auto takeFrom = [&](Page& page, Shelf& shelf) {
        shelf.used += width;
        return Place{page.texture.get(), Vec2(m_PageSize), shelf.used - width, shelf.y};
    };
    // Rounded up to 8 so that things of nearly equal height share shelves: a height of 33 makes a
    // shelf of 40, and may also go on one of up to 60.
    const int shelfHeight = (height + 7) / 8 * 8;
    for (Page& page : m_Pages) {
        for (Shelf& shelf : page.shelves) {
            const bool snug = shelf.height >= height && shelf.height <= shelfHeight * 3 / 2;
            if (snug && shelf.used + width <= m_PageSize) return takeFrom(page, shelf);
        }
    }
    if (m_Pages.empty() || m_Pages.back().used + shelfHeight > m_PageSize) {
        m_Pages.push_back({MakeTexture(m_PageSize, m_PageSize)});
    }
    // Taken only now, as push_back may move the pages.
    Page& page = m_Pages.back();
    page.shelves.push_back({page.used, shelfHeight});
    page.used += shelfHeight;
    return takeFrom(page, page.shelves.back());
}

Atlas::Texture Atlas::MakeTexture(int width, int height) {
    Texture texture(SDL_CreateTexture(&m_Device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                    SDL_DestroyTexture);
    // Colours already carry their alpha, so the source is added as it is, and filtering draws no
    // dark fringe from clear pixels.
    const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // A driver may make textures but refuse custom blending; both failures end here.
    if (!texture || SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0) {
        throw FatalError(fmt::format("The graphics driver cannot make a texture: {}", SDL_GetError()));
    }
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}
