#pragma once

#include <span>
#include <string>

#include "engine/core/ref.h"

class UiButton;

// A button that a screen shows or hides by name.
struct NamedButton {
    std::string name;
    Ref<UiButton> button;

    // Shows the buttons whose names are listed, and hides the others.
    static void Show(std::span<const std::string> buttonNames, std::span<const NamedButton> listButtons);
};
