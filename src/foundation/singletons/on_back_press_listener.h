#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

// Carries the back-key action of its node. Every active listener answers the key on its own: which popup lies on top
// is for the close buttons to settle (BackButton).
class OnBackPressListener : public Component {
public:
    // The node's listener, added if it has none, now with `onBackPress` in place of any earlier action.
    static OnBackPressListener& AddListenerForObject(Node& node, Action<> onBackPress);

    void Update() override;

    Action<> m_OnBackPress;
};
