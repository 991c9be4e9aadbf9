#pragma once

#include "engine/scene/component.h"

class UiGroup;

// A tab that can be locked: greyed, under a lock, though still tappable so that its owner can say why.
class TabButton : public Component {
public:
    Ref<UiGroup> mask;  // Greys the tab while it is enabled.
    Ref<Node> lockMask;
    Action<> onClick;

    void OnClick() { CallIfSet(onClick); }
    void SetActive(bool isActive);
};
