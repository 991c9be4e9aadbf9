#pragma once

#include "foundation/kit/view.h"

// Whole screens. Each turns the node of a template's component (or a plain node) into a canvas with the children
// "Backdrop" and "Content", the latter inside the safe area, and builds the views into the content.
namespace kit {

struct ScreenStyle {
    // Popups and dialogs 500, pages 100 and a HUD 0, unless set.
    std::optional<int> order;
    float gap = 20;
    // Of a dialog's box.
    float width = 580;
    // In place of the dimming of a popup or the pattern of a page.
    std::string_view backdrop;
    // Bind it to its owner.
    Action<> onTapOutside;
    // Receives the dialog's box, or else the content: what to animate.
    Ref<Node>* content = nullptr;
};

// The node that a screen is built on.
struct ScreenRoot {
    ScreenRoot(Node& root) : node(root) {}
    ScreenRoot(Component& owner) : node(owner.GetNode()) {}
    Node& node;
};

enum class ScreenKind { Dialog, Popup, Reveal, Page, Hud };
void BuildScreen(ScreenKind kind, Node& root, const ScreenStyle& style, const Views& children);

// A framed box over the dimmed game. Give it a Heading and a CloseButton; the other children make a column.
void Dialog(ScreenRoot root, const ScreenStyle& style, const ViewOrList auto&... children) {
    BuildScreen(ScreenKind::Dialog, root.node, style, Flatten(children...));
}
void Dialog(ScreenRoot root, const ViewOrList auto&... children) {
    Dialog(root, {}, children...);
}

// A centred column over the dimmed game, with no box.
void Popup(ScreenRoot root, const ScreenStyle& style, const ViewOrList auto&... children) {
    BuildScreen(ScreenKind::Popup, root.node, style, Flatten(children...));
}
void Popup(ScreenRoot root, const ViewOrList auto&... children) {
    Popup(root, {}, children...);
}

// News that takes the whole screen (a new world, a new feature, what a chest gave): a centred column like a Popup's,
// over the one deep dim that all of them share, which lets nothing behind read through.
void Reveal(ScreenRoot root, const ScreenStyle& style, const ViewOrList auto&... children) {
    BuildScreen(ScreenKind::Reveal, root.node, style, Flatten(children...));
}

// A column from the top of an opaque screen.
void Page(ScreenRoot root, const ScreenStyle& style, const ViewOrList auto&... children) {
    BuildScreen(ScreenKind::Page, root.node, style, Flatten(children...));
}
void Page(ScreenRoot root, const ViewOrList auto&... children) {
    Page(root, {}, children...);
}

// Views placed with At over whatever lies behind, which can still be seen and touched.
void Hud(ScreenRoot root, const ScreenStyle& style, const ViewOrList auto&... children) {
    BuildScreen(ScreenKind::Hud, root.node, style, Flatten(children...));
}
void Hud(ScreenRoot root, const ViewOrList auto&... children) {
    Hud(root, {}, children...);
}

// A dialog's box on its own, for a Popup with more around it.
View Boxed(const Views& children);
View DialogBox(const ViewOrList auto&... children) {
    return Boxed(Flatten(children...));
}
// The title ribbon across the top edge of the box that it is a child of. Its text is the part "Title".
View Heading(std::string_view text = {}, Tone tone = Tone::Reward);

}  // namespace kit
