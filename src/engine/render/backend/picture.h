#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/backend/svg_drawing.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

// What a Sprite stands for: a drawing, one group of a drawing, or a bitmap.
struct Picture {
    // Small, and never used for other pixels: the atlas files its entries under it.
    int id = 0;
    std::string path;
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    SpriteBorder border;
    // The most pixels to an art pixel that are worth making.
    float maxScale = 16;

    std::shared_ptr<const SvgDrawing> drawing;
    Bitmap bitmap;
    std::vector<Sprite> parts;

    // Of a part.
    pugi::xml_node group;
    Sprite parentPart;
    Vec2 partOffset{0, 0};
};
