#pragma once

#include <string>

#include "engine/scene/component.h"

class UiLabel;

// Carries the command that a tap on it gives.
using ActionButtonEvent = Event<const std::string&>;

// A button that sends a text command, such as a language code.
class ActionButton : public Component {
public:
    std::string action;
    ActionButtonEvent buttonAction;
    Ref<UiLabel> txtLabel;

    void SetAction(const std::string& command, const std::string& label);
    // Sends nothing while the command is empty.
    void OnClick();
};
