#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

struct Bitmap;
struct Picture;

// The edges of a nine-slice picture that keep their size, in art pixels.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

// A picture, or none: a pointer-sized handle, valid as long as the app. Everything here works without a window; pixels
// are made only when the sprite is first drawn, at the size it is drawn. An empty sprite has no size and draws nothing.
//
// The SVG's root element may declare, in the drawing's own coordinates (y down):
//   data-pivot="64 120"      the point that sits on the node; the middle by default
//   data-ppu="100"           art pixels to a world unit; 100 by default
//   data-border="20 20 20 28"    left, top, right and bottom of a nine-slice, or one number for all
//   data-max-scale="1"       for soft pictures, which gain nothing from more than one pixel to the art pixel
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(Picture* picture) : m_Picture(picture) {}

    // "Images/Perk/Crossbow" is assets/art/Images/Perk/Crossbow.svg (or .png, .jpg), case ignored; "Heroes/Knight#head"
    // is a part. Find is quiet about a missing picture; Load logs an error. A malformed one is a FatalError.
    static Sprite Load(std::string_view path);
    static Sprite Find(std::string_view path);
    // From the bytes of a PNG or JPEG file; empty when they are neither. The same name again replaces the pixels.
    static Sprite FromImage(std::string_view name, std::string_view bytes);
    // With the border and the pixels to a unit of `like`, if there is one.
    static Sprite FromBitmap(std::string_view name, Bitmap bitmap, Sprite like);
    // From the text of an SVG file.
    static Sprite FromSvg(std::string_view name, std::string_view svg);
    // A white square, one world unit wide.
    static Sprite White();

    explicit operator bool() const { return m_Picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const;
    // The last piece of the path; a part's id.
    std::string_view Name() const;
    // In art pixels, which are also the units of the UI.
    Vec2 Size() const;
    // (0, 0) is the bottom left corner, (1, 1) the top right.
    Vec2 Pivot() const;
    float PixelsPerUnit() const;
    SpriteBorder Border() const;
    // In world units, around the pivot.
    Rect Bounds() const;
    // Any attribute of the root element, or of a part's group; empty when it has none.
    std::string_view Attribute(std::string_view name) const;

    // One `<g id="...">` of the drawing, without the named groups inside it, shown even if it says display="none".
    // A part keeps the drawing's size and its own place in it; its pivot is the group's data-pivot, else that of the
    // named group around it, else the drawing's. Empty when there is no such group.
    Sprite Part(std::string_view id) const;
    // Every part, back to front.
    std::span<const Sprite> Parts() const;
    // Of a part: the named group around it, if any.
    Sprite ParentPart() const;
    // Of a part: where its pivot lies from the drawing's pivot, in world units. Drawn there, it is in its place.
    Vec2 PartOffset() const;

    Picture* GetPicture() const { return m_Picture; }

private:
    Picture* m_Picture = nullptr;
};
