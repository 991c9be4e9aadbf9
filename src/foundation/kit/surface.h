#pragma once

#include "foundation/kit/view.h"

// What the kit's own views share.
namespace kit {

// Tells the texts below a node whether they are on paper.
struct Surface final : Component {
    bool m_IsPaper = false;
};

inline View WithSurface(const View& view, bool isPaper) {
    return view.With<Surface>([isPaper](Surface& surface) { surface.m_IsPaper = isPaper; });
}

// Fills the parent along an axis until the view is given a size or a place.
inline View FillingByDefault(const View& view, bool width, bool height) {
    return view.With<UiRect>([=](UiRect& rect) {
        rect.SetAnchors({width ? 0 : rect.AnchorMin().x, height ? 0 : rect.AnchorMin().y},
                        {width ? 1 : rect.AnchorMax().x, height ? 1 : rect.AnchorMax().y});
    });
}

// For a cap that lies over the top of its parent: keeps the parent's other children clear of it.
inline View ReservingTop(const View& view, float room) {
    return view.Do([room](Node& node) {
        const Ref<UiLayout> layout = node.Parent() ? node.Parent()->Get<UiLayout>() : nullptr;
        if (!layout) return;
        UiLayoutStyle style = layout->Style();
        style.padding.top = std::max(style.padding.top, room);
        layout->SetStyle(style);
    });
}

// A row with a picture behind it, on which text is white whatever lies beneath.
inline View Plate(std::string_view name, Sprite sprite, UiInsets padding, float gap = 8) {
    return WithSurface(View(name), false).Background(sprite).With<UiLayout>([=](UiLayout& layout) {
        layout.Set(UiLayout::Kind::Row, {.gap = gap, .padding = padding});
    });
}

}  // namespace kit
