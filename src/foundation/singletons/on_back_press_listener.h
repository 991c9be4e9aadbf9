#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

// Carries the back-key action of its node, which offers it for the key: of the listeners and close buttons
// (BackButton) up, the front-most takes it.
class OnBackPressListener : public Component {
public:
    // The node's listener, added if it has none, now with `onBackPress` in place of any earlier action.
    static OnBackPressListener& AddListenerForObject(Node& node, Action<> onBackPress);

    void Update() override;

    Action<> m_OnBackPress;
};
