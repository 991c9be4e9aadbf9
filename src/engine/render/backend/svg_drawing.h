#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// A parsed SVG file. Whatever is wrong with it, or beyond the rasteriser, is a FatalError that names it.
class SvgDrawing {
public:
    SvgDrawing(std::string_view name, std::string_view text);

    pugi::xml_node Root() const { return m_Document.document_element(); }
    // In art pixels.
    Vec2 Size() const { return m_Size; }
    // Every `<g id>`, in document order.
    const std::vector<pugi::xml_node>& Groups() const { return m_Groups; }

    // The numbers of an attribute. Their count must be one of `counts`; an absent attribute gives none.
    std::vector<float> Numbers(pugi::xml_node element, const char* attribute,
                               std::initializer_list<size_t> counts) const;
    // From the drawing's own coordinates to 0..1 across it, y up.
    Vec2 Normalize(Vec2 point) const;
    // Art pixels to a unit of the drawing's own coordinates.
    Vec2 Scale() const { return m_Size / m_ViewBox.Size(); }

    // The whole drawing, or only `group` in its place, stretched over the given pixels.
    Bitmap Rasterize(int width, int height, pugi::xml_node group = {}) const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    void Survey(pugi::xml_node element);

    std::string m_Name;
    pugi::xml_document m_Document;
    Vec2 m_Size{0, 0};
    Rect m_ViewBox;
    std::vector<pugi::xml_node> m_Groups;
};
