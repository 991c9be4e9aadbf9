#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"

class Atlas;
class TextLayout;
struct AtlasEntry;
struct SDL_Renderer;
struct SDL_Texture;

// How a picture is coloured. None of it costs a draw call.
struct Paint {
    Color tint;
    // 0..1: how far the picture is washed out to `flashColor`.
    float flash = 0;
    Color flashColor;
    bool grey = false;
    bool additive = false;
};

struct MeshVertex {
    Vec2 position{0, 0};
    // Within the sprite: (0, 0) is its bottom left corner, (1, 1) its top right.
    Vec2 uv{0, 0};
    Color color;
};

// What one frame shows, back to front. Every shape is given in a space of its own, y up; `transform` takes that to the
// view (the world in a Renderer, the screen's pixels in an overlay). Shapes are batched until the clip changes.
class DrawList {
public:
    DrawList(SDL_Renderer& device, Atlas& atlas);

    // From the space that transforms lead to, to the screen's pixels.
    const Affine& View() const { return m_View; }
    void SetView(const Affine& view) { m_View = view; }

    // Multiplies the colour of everything drawn from now on: how a fading panel takes the figures on it along.
    void SetTint(Color tint) { m_Tint = tint; }

    // Draws only inside `area`, taken as an upright box on screen, and inside every clip before it.
    void PushClip(const Rect& area, const Affine& transform = {});
    void PopClip();
    // Whether any of the area would show.
    bool IsVisible(const Rect& area, const Affine& transform = {}) const;

    // At its own size in world units, with its pivot on the origin.
    void Draw(Sprite sprite, const Affine& transform, const Paint& paint = {});
    // Stretched over `area`; `uv` picks a piece of the sprite.
    void Quad(Sprite sprite, const Rect& area, const Affine& transform, const Paint& paint = {},
              const Rect& uv = {{0, 0}, {1, 1}});
    void Fill(const Rect& area, const Affine& transform, Color color);
    // Stretched over `area`, with borders `borderScale` units to the art pixel; they shrink where there is no room.
    void NineSlice(Sprite sprite, const Rect& area, const Affine& transform, const Paint& paint = {},
                   float borderScale = 1);
    // Repeated over `area` from its bottom left corner, shifted by `offset` tiles. Only visible tiles cost anything.
    void Tiled(Sprite sprite, const Rect& area, Vec2 tileSize, const Affine& transform, const Paint& paint = {},
               Vec2 offset = {0, 0});
    // Triangles, three indices each. `size` is about how large the whole sprite would be in the mesh's space, and
    // decides how finely it is rasterised.
    void Mesh(Sprite sprite, std::span<const MeshVertex> vertices, std::span<const int> indices, Vec2 size,
              const Affine& transform, const Paint& paint = {});
    // Aligned in `box` as its style says. `tint` multiplies the letters and their outline.
    void Text(const TextLayout& text, const Rect& box, const Affine& transform, Color tint = {});

    // For the window: a frame is everything between these two. End returns the number of draw calls.
    void Begin(Vec2 screenSize);
    int End();

private:
    struct Vertex {
        Vec2 position;
        uint32_t color;
        Vec2 uv;
    };

    void AddQuad(const AtlasEntry& entry, const Rect& area, const Rect& uv, const Affine& toScreen, uint32_t color);
    void AddPainted(Sprite sprite, float resolution, const Rect& area, const Rect& uv, const Affine& toScreen,
                    const Paint& paint);
    void Use(SDL_Texture* texture);
    void Flush();

    SDL_Renderer& m_Device;
    Atlas& m_Atlas;
    Affine m_View;
    Color m_Tint;
    Vec2 m_ScreenSize{0, 0};
    std::vector<Rect> m_Clips;
    std::vector<Vertex> m_Vertices;
    std::vector<int> m_Indices;
    SDL_Texture* m_Texture = nullptr;
    Rect m_BatchClip;
    int m_DrawCalls = 0;
};
