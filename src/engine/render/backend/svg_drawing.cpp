/*
 * Parses an SVG document, checks that it can be drawn and rasterises it, whole or one named group
 * at a time. The constructor settles the size and view box, lists the groups that have an id, and
 * refuses a drawing without a size or with elements from the unsupported list. Rasterize leaves
 * the parsed document alone: it builds a second one, gives it the size in pixels, prints it and
 * hands the text to SDL_image. Failures end in Fail, which throws with the drawing's name.
 */
#include "engine/render/backend/svg_drawing.h"

#include <algorithm>
#include <sstream>

#include <SDL_image.h>

#include "engine/core/log.h"

namespace {

// The rasteriser would skip these without a word.
constexpr std::string_view kUnsupported[] = {"text", "use", "filter", "mask", "clipPath", "pattern", "image"};

bool IsNamedGroup(pugi::xml_node element) {
    return std::string_view(element.name()) == "g" && element.attribute("id");
}

pugi::xml_node CopyEmpty(pugi::xml_node element, pugi::xml_node into) {
    pugi::xml_node copy = into.append_child(element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) copy.append_copy(attribute);
    return copy;
}

// Only the children are tested, so the group asked for may itself be named. Named groups inside it
// are left out with all they hold, as they are listed as groups of their own.
void CopyWithoutNamedGroups(pugi::xml_node from, pugi::xml_node into) {
    for (const pugi::xml_node child : from.children()) {
        if (child.type() != pugi::node_element || IsNamedGroup(child)) continue;
        CopyWithoutNamedGroups(child, CopyEmpty(child, into));
    }
}

// A part may paint with a gradient that is defined anywhere in the drawing.
void CopyGradients(pugi::xml_node from, pugi::xml_node into) {
    for (const pugi::xml_node child : from.children()) {
        // Matches linearGradient and radialGradient. A match is copied whole, with its stops, and
        // not searched further.
        if (std::string_view(child.name()).ends_with("Gradient")) {
            into.append_copy(child);
        } else {
            CopyGradients(child, into);
        }
    }
}

// Empty copies of the groups from the root down to `group`, so that it inherits their styles and transforms.
pugi::xml_node CopyAncestry(pugi::xml_node group, pugi::xml_node root, pugi::xml_node rootCopy) {
    if (group == root) return rootCopy;
    pugi::xml_node copy = CopyEmpty(group, CopyAncestry(group.parent(), root, rootCopy));
    // A group that is hidden in the drawing, or lies in a hidden one, would otherwise come out
    // blank when drawn alone.
    copy.remove_attribute("display");
    return copy;
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // Appending alone would leave two attributes of the same name when the drawing already has
    // one.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

}  // namespace

SvgDrawing::SvgDrawing(std::string_view name, std::string_view text) : m_Name(name) {
    if (const pugi::xml_parse_result parsed = m_Document.load_buffer(text.data(), text.size()); !parsed) {
        Fail(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    }
    if (std::string_view(Root().name()) != "svg") Fail("its root is not <svg>");

    const std::vector<float> box = Numbers(Root(), "viewBox", {4});
    const Vec2 boxSize = box.empty() ? Vec2{0, 0} : Vec2{box[2], box[3]};
    // A missing width or height comes from the view box, and a missing view box from these two.
    // With viewBox "0 0 40 20" and a width of 80, the size is 80 by 20.
    m_Size = {Root().attribute("width").as_float(boxSize.x), Root().attribute("height").as_float(boxSize.y)};
    m_ViewBox = box.empty() ? Rect{{0, 0}, m_Size} : Rect{{box[0], box[1]}, Vec2{box[0], box[1]} + boxSize};
    for (const float length : {m_Size.x, m_Size.y, m_ViewBox.Size().x, m_ViewBox.Size().y}) {
        // Put as a negation so that NaN, which fails every comparison, is refused as well.
        // Normalize divides by the box's size and relies on this.
        if (!(length > 0 && std::isfinite(length))) Fail("it has no size");
    }
    Survey(Root());
}

void SvgDrawing::Survey(pugi::xml_node element) {
    for (const pugi::xml_node child : element.children()) {
        if (std::ranges::count(kUnsupported, std::string_view(child.name()))) {
            Fail(fmt::format("<{}> cannot be drawn; use paths, basic shapes and gradients", child.name()));
        }
        if (IsNamedGroup(child)) m_Groups.push_back(child);
        Survey(child);
    }
}

std::vector<float> SvgDrawing::Numbers(pugi::xml_node element, const char* attribute,
                                       std::initializer_list<size_t> counts) const {
    std::vector<float> numbers;
    // An absent attribute gives an empty list; one that is present but unreadable throws.
    if (!element.attribute(attribute)) return numbers;
    std::string text = element.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    for (float number = 0; stream >> number;) numbers.push_back(number);
    // The loop ends at the first thing that is no number, so only a stream at its end was read in
    // full. "0,0,24,24" gives four numbers; "0 0 24" is readable but refused for its count.
    if (!stream.eof() || !std::ranges::count(counts, numbers.size())) {
        Fail(fmt::format("cannot read {}=\"{}\"", attribute, text));
    }
    return numbers;
}

Vec2 SvgDrawing::Normalize(Vec2 point) const {
    const Vec2 share = (point - m_ViewBox.min) / m_ViewBox.Size();
    // SVG counts y downwards, the result upwards. In a view box of 200 by 100 at the origin, (50,
    // 25) becomes (0.25, 0.75).
    return {share.x, 1 - share.y};
}

Bitmap SvgDrawing::Rasterize(int width, int height, pugi::xml_node group) const {
    pugi::xml_document document;
    pugi::xml_node root = group ? CopyEmpty(Root(), document) : document.append_copy(Root());
    if (group) {
        // The gradients are gathered from the entire drawing, since the copied branch may refer to
        // one outside itself.
        CopyGradients(Root(), root.append_child("defs"));
        CopyWithoutNamedGroups(group, CopyAncestry(group, Root(), root));
    }
    const Vec2 box = m_ViewBox.Size();
    // Written even if the drawing has none: without it, the new width and height would crop the
    // drawing instead of scaling it.
    SetAttribute(root, "viewBox", fmt::format("{} {} {} {}", m_ViewBox.min.x, m_ViewBox.min.y, box.x, box.y));
    SetAttribute(root, "width", std::to_string(width));
    SetAttribute(root, "height", std::to_string(height));
    // Whole pixels rarely keep the exact proportions. This stretches the drawing to fill the
    // bitmap, where the default would centre it with margins, and points from Normalize would no
    // longer match.
    SetAttribute(root, "preserveAspectRatio", "none");

    std::ostringstream printed;
    root.print(printed, "", pugi::format_raw);
    const std::string text = std::move(printed).str();
    // The stream reads the text in place, so the text must live until the stream is closed.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    Bitmap bitmap = Bitmap::FromSurface(IMG_LoadSVG_RW(stream));
    // The loader leaves the stream open. It is closed before the check, because Fail throws.
    SDL_RWclose(stream);
    if (bitmap.pixels.empty()) Fail(IMG_GetError());
    return bitmap;
}

void SvgDrawing::Fail(std::string_view reason) const {
    throw FatalError(fmt::format("Malformed picture {}: {}", m_Name, reason));
}
