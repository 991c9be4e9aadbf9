#pragma once

#include "engine/scene/component.h"

class UiScroll;

// Holds the on-screen log for whoever shows it.
class UIState : public Component {
public:
    Ref<UiScroll> logScroller;
};
