#pragma once

#include <string>

#include "engine/scene/component.h"

// A button's highlight: hidden from the start, shown while the button is active or in focus.
class ButtonFXController : public Component {
public:
    void OnCreate() override { SetActive(false); }

    void DoAnimActive() { SetActive(true); }
    void DoAnimFocus() { SetActive(true); }
    void DoAnimEnd() { SetActive(false); }
};

// Hears the events of the rig on its node; "AnimFinish" is noted in the debug log.
class AnimObserver : public Component {
public:
    void OnCreate() override;

    void AlertObservers(std::string_view message);
};
