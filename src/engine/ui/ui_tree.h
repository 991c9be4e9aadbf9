#pragma once

#include <vector>

#include "engine/ui/ui_canvas.h"

// Walks over the UI nodes in the order that they are drawn.
namespace UiTree {

// An active node, as it lies on the screen.
struct Entry {
    Node* node = nullptr;
    Rect area;
    Affine toScreen;
    // What the screen and the masks above it leave open, in pixels.
    Rect clip;
    float alpha = 1;
    // False inside a group that lets the pointer through.
    bool solid = true;
};

// Every UI node of every canvas, back to front.
std::vector<Entry> Flatten();
// Whether a node that Flatten would walk bears one of the names, found without measuring any. It lays the UI out
// first, as Flatten does.
bool HasNamed(std::string_view name, std::string_view other);
// The node in front that stops the pointer there.
Node* Hit(const std::vector<Entry>& entries, Vec2 point);

void DrawLayer(DrawList& list, UiCanvas& canvas);
// `state` is the node's own, before its elements decorate it.
void Draw(DrawList& list, Node& node, UiDrawState state);

// Calls `visit` on each enabled T of the node. It may add components.
template <class T, class Visit>
void ForEachEnabled(const Node& node, Visit&& visit) {
    for (size_t i = 0; i < node.Components().size(); ++i) {
        T* found = dynamic_cast<T*>(node.Components()[i].get());
        if (found && found->IsEnabled() && found->GetLife().IsAlive()) visit(*found);
    }
}

template <class T>
T* FindEnabled(const Node& node) {
    T* found = node.FindComponent<T>();
    return found && found->IsEnabled() ? found : nullptr;
}

}  // namespace UiTree
