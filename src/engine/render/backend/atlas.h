#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

struct Picture;
struct SDL_Renderer;
struct SDL_Texture;

// Where one raster of a picture or glyph lies on a texture.
struct AtlasEntry {
    // None when there is nothing to see.
    SDL_Texture* texture = nullptr;
    // The piece that was kept: of a picture in 0..1 across it, of a glyph in shares of its size from the pen.
    Rect area;
    // The texture coordinates of area.min and area.max.
    Vec2 uvMin{0, 0};
    Vec2 uvMax{0, 0};

    Vec2 UvAt(Vec2 point) const { return uvMin + (uvMax - uvMin) * (point - area.min) / area.Size(); }
};

// Rasterises pictures and glyphs when they are first drawn, at about the size they are drawn, and packs them onto a
// few large textures. Alpha is premultiplied, so edges have no dark fringe and adding light needs no other blend mode.
class Atlas {
public:
    enum class Variant { Plain, Grey, Silhouette };

    explicit Atlas(SDL_Renderer& device);
    ~Atlas();

    // `resolution` is in screen pixels to the art pixel. Entries stay valid until the next frame begins.
    const AtlasEntry& Get(const Picture& picture, float resolution, Variant variant);
    // `outline` is a share of the size; above 0 the entry is the outline alone.
    const AtlasEntry& GetGlyph(char32_t code, float pixelSize, float outline);

    // Starts afresh once leftovers from earlier screens fill the pages, or scatter a frame over several of them.
    void BeginFrame(int lastDrawCalls);
    void Clear();

private:
    // Rasters are made at scales that are powers of two, from 1/16 to 16.
    static constexpr int kLevels = 9;
    static constexpr int kVariants = 3;

    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct Page {
        Texture texture;
        std::vector<Shelf> shelves;
        int used = 0;
    };
    struct Place {
        SDL_Texture* texture;
        Vec2 textureSize;
        int x = 0, y = 0;
    };

    AtlasEntry Store(const Bitmap& bitmap, const Rect& area, bool trim, Variant variant);
    Place Allocate(int width, int height);
    Texture MakeTexture(int width, int height);

    SDL_Renderer& m_Device;
    int m_PageSize;
    std::vector<Page> m_Pages;
    std::vector<Texture> m_LargeTextures;
    int64_t m_LargePixels = 0;
    int m_FramesSinceClear = 0;
    std::deque<AtlasEntry> m_Entries;
    std::vector<std::array<const AtlasEntry*, kLevels * kVariants>> m_ByPicture;
    std::unordered_map<uint64_t, AtlasEntry> m_Glyphs;
};
