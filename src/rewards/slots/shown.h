#pragma once

#include "engine/scene/component.h"

// Switches the node of an optional part of a template on or off; a part that the template lacks is skipped.
inline void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

template <std::derived_from<Component> T>
void SetShown(const Ref<T>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}
