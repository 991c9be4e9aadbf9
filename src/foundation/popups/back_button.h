#pragma once

#include "engine/scene/component.h"

namespace Utils {

// On a popup's close button: the back key presses it, 0.05 s later, when its canvas lies at the top order of the
// popup stack or above and nothing in front of it takes the key (UiKeys).
class BackButton : public Component {
public:
    void OnStart() override;
    void Update() override;
};

// On a screen's one way on (a result's Continue): Enter or Space presses it as the back key presses a BackButton.
class EnterButton : public Component {
public:
    void Update() override;
};

}  // namespace Utils
