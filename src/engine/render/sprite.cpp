/*
 * Keeps the app's pictures in one library and answers a sprite's questions from the picture it
 * points to. A path is looked up among the pictures already read, else read from the package as a
 * drawing or a bitmap; an id after '#' then picks a part. Pictures made at run time come in
 * through SetImage or AddDrawing instead. Sprites are bare pointers into the library, so a picture
 * must keep its address once handed out, and copies of a sprite see later changes to it.
 */
#include "engine/render/sprite.h"

#include <deque>
#include <unordered_map>

#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/render/backend/picture.h"

namespace {

// Owns every picture of the app.
class PictureLibrary {
public:
    PictureLibrary() : m_White(AddBitmap("White", Bitmap(4, 4, {255, 255, 255, 255}))) {
        m_White.GetPicture()->pixelsPerUnit = 4;
    }

    Sprite White() const { return m_White; }

    Sprite Find(std::string_view path) {
        std::string key = Package::Key(path);
        if (const auto known = m_Resources.find(key); known != m_Resources.end()) return known->second;
        // A miss is not remembered: a bundle mounted later may bring the picture.
        const Sprite sprite = Read(path);
        if (sprite) m_Resources.emplace(std::move(key), sprite);
        return sprite;
    }

    Sprite SetImage(std::string_view name, Bitmap bitmap) {
        Sprite& sprite = m_Images[std::string(name)];
        // operator[] leaves an empty sprite under a new name. A known name keeps its Picture, so
        // sprites handed out before show the new pixels too.
        if (!sprite) sprite = Sprite(&Add(name));
        SetPixels(*sprite.GetPicture(), std::move(bitmap));
        return sprite;
    }

    Sprite AddDrawing(std::string_view path, std::string_view text) {
        const auto drawing = std::make_shared<const SvgDrawing>(path, text);
        const pugi::xml_node root = drawing->Root();
        Picture& picture = Add(path);
        // Set before the readers below, which ask the drawing for their numbers.
        picture.drawing = drawing;
        picture.size = drawing->Size();
        ReadPivot(picture, root);
        ReadPositive(*drawing, "data-ppu", picture.pixelsPerUnit);
        ReadPositive(*drawing, "data-max-scale", picture.maxScale);
        if (std::vector<float> edges = drawing->Numbers(root, "data-border", {1, 4}); !edges.empty()) {
            // One number fills all four edges; four stay as they are. They are then scaled to art
            // pixels: at a scale of 2, an edge of 20 becomes 40.
            edges.resize(4, edges[0]);
            const Vec2 scale = drawing->Scale();
            picture.border = {edges[0] * scale.x, edges[1] * scale.y, edges[2] * scale.x, edges[3] * scale.y};
        }
        // Last, because parts copy the size, units and pivot read above.
        for (const pugi::xml_node group : drawing->Groups()) AddPart(picture, group);
        return Sprite(&picture);
    }

private:
    static void ReadPivot(Picture& picture, pugi::xml_node element) {
        const std::vector<float> pivot = picture.drawing->Numbers(element, "data-pivot", {2});
        if (!pivot.empty()) picture.pivot = picture.drawing->Normalize({pivot[0], pivot[1]});
    }

    static void ReadPositive(const SvgDrawing& drawing, const char* attribute, float& value) {
        for (const float number : drawing.Numbers(drawing.Root(), attribute, {1})) value = number;
        if (value <= 0) drawing.Fail(fmt::format("{} must be above 0", attribute));
    }

    static Sprite PartAround(const Picture& whole, pugi::xml_node group) {
        // Climbs from the nearest element outwards, so the innermost named group wins. It can find
        // only groups already in whole.parts: an outer group has to be added before those inside
        // it.
        for (pugi::xml_node outer = group.parent(); outer; outer = outer.parent()) {
            for (const Sprite part : whole.parts) {
                if (part.GetPicture()->group == outer) return part;
            }
        }
        return {};
    }

    Sprite Read(std::string_view path) {
        const std::string name = fmt::format("art/{}", path);
        if (path.starts_with('/')) return {};
        // The first file found decides: .svg, then .png, then .jpg. A bitmap that does not decode
        // throws and does not fall through to the next extension.
        if (const auto text = Package::Find(name + ".svg")) return AddDrawing(path, *text);
        for (const char* extension : {".png", ".jpg"}) {
            const auto bytes = Package::Find(name + extension);
            if (!bytes) continue;
            std::optional<Bitmap> bitmap = Bitmap::Decode(*bytes);
            if (!bitmap) throw FatalError(fmt::format("Malformed picture {}: it is no PNG or JPEG file", path));
            return AddBitmap(path, std::move(*bitmap));
        }
        return {};
    }

    void AddPart(Picture& whole, pugi::xml_node group) {
        Picture& part = Add(fmt::format("{}#{}", whole.path, group.attribute("id").value()));
        part.drawing = whole.drawing;
        part.group = group;
        part.size = whole.size;
        part.pixelsPerUnit = whole.pixelsPerUnit;
        part.maxScale = whole.maxScale;
        part.parentPart = PartAround(whole, group);
        // The inherited pivot goes in first; ReadPivot replaces it only if the group has its own.
        part.pivot = part.parentPart ? part.parentPart.Pivot() : whole.pivot;
        ReadPivot(part, group);
        // Pivots are shares of the size. From 0.5 to 0.75 across 200 art pixels at 100 to the unit
        // is 0.25 * 200 / 100 = 0.5 units.
        part.partOffset = (part.pivot - whole.pivot) * whole.size / whole.pixelsPerUnit;
        whole.parts.emplace_back(&part);
    }

    Sprite AddBitmap(std::string_view path, Bitmap bitmap) {
        Picture& picture = Add(path);
        SetPixels(picture, std::move(bitmap));
        return Sprite(&picture);
    }

    void SetPixels(Picture& picture, Bitmap bitmap) {
        // New pixels get a new id, even in a picture that had one, so one id does not stand for
        // two sets of pixels.
        picture.id = m_NextId++;
        picture.size = Vec2(bitmap.width, bitmap.height);
        picture.bitmap = std::move(bitmap);
    }

    Picture& Add(std::string_view path) {
        return m_Pictures.emplace_back(Picture{.id = m_NextId++, .path = std::string(path)});
    }

    // A deque, since sprites and parts point at its elements, and AddPart holds a reference to one
    // while adding another: a vector would move them as it grows.
    std::deque<Picture> m_Pictures;
    std::unordered_map<std::string, Sprite> m_Resources;
    std::unordered_map<std::string, Sprite> m_Images;
    int m_NextId = 0;
    // Declared last: its initialiser calls AddBitmap, which needs m_Pictures and m_NextId already
    // set up.
    Sprite m_White;
};

// Stands in for the picture of an empty sprite, so the getters need no null checks and Path can
// return a reference that stays valid.
const Picture kNoPicture;

const Picture& Of(Sprite sprite) {
    return sprite ? *sprite.GetPicture() : kNoPicture;
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    const Sprite sprite = Find(path);
    if (!sprite) Log::Error("Missing asset: picture {}", path);
    return sprite;
}

Sprite Sprite::Find(std::string_view path) {
    // For Heroes/Knight#head the '#' is at 13: the first 13 characters are the picture, head is
    // the part. Without one, npos makes substr take the whole path. A missing picture has no
    // parts, so the result is empty.
    const size_t hash = path.find('#');
    const Sprite whole = Services::Get<PictureLibrary>().Find(path.substr(0, hash));
    return hash == path.npos ? whole : whole.Part(path.substr(hash + 1));
}

Sprite Sprite::FromImage(std::string_view name, std::string_view bytes) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? FromBitmap(name, std::move(*bitmap), Sprite()) : Sprite();
}

Sprite Sprite::FromBitmap(std::string_view name, Bitmap bitmap, Sprite like) {
    const Sprite sprite = Services::Get<PictureLibrary>().SetImage(name, std::move(bitmap));
    // Without like, a name used before keeps the border and units it had.
    if (like) {
        sprite.m_Picture->border = like.Border();
        sprite.m_Picture->pixelsPerUnit = like.PixelsPerUnit();
    }
    return sprite;
}

Sprite Sprite::FromSvg(std::string_view name, std::string_view svg) {
    return Services::Get<PictureLibrary>().AddDrawing(name, svg);
}

Sprite Sprite::White() {
    return Services::Get<PictureLibrary>().White();
}

const std::string& Sprite::Path() const {
    return Of(*this).path;
}

std::string_view Sprite::Name() const {
    const Picture& picture = Of(*this);
    if (picture.group) return picture.group.attribute("id").value();
    return std::string_view(picture.path).substr(picture.path.rfind('/') + 1);
}

Vec2 Sprite::Size() const {
    return Of(*this).size;
}

Vec2 Sprite::Pivot() const {
    return Of(*this).pivot;
}

float Sprite::PixelsPerUnit() const {
    return Of(*this).pixelsPerUnit;
}

SpriteBorder Sprite::Border() const {
    return Of(*this).border;
}

Rect Sprite::Bounds() const {
    const Picture& picture = Of(*this);
    const Vec2 size = picture.size / picture.pixelsPerUnit;
    return {-picture.pivot * size, (1.0f - picture.pivot) * size};
}

std::string_view Sprite::Attribute(std::string_view name) const {
    const Picture& picture = Of(*this);
    if (!picture.drawing) return {};
    // pugixml wants a terminated string, hence the copy; the view returned points into the
    // document, not into that copy.
    return (picture.group ? picture.group : picture.drawing->Root()).attribute(std::string(name).c_str()).value();
}

Sprite Sprite::Part(std::string_view id) const {
    for (const Sprite part : Parts()) {
        if (part.Name() == id) return part;
    }
    return {};
}

std::span<const Sprite> Sprite::Parts() const {
    return Of(*this).parts;
}

Sprite Sprite::ParentPart() const {
    return Of(*this).parentPart;
}

Vec2 Sprite::PartOffset() const {
    return Of(*this).partOffset;
}
