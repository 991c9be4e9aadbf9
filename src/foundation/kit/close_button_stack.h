#pragma once

#include "engine/scene/component.h"

namespace kit {

// On a close button: while a close button on a canvas drawn over its own shows, it steps aside, so that a popup over
// another offers one way to close. It comes back once none lies over it; a popup that hides it itself stays in charge.
class StackedCloseButton final : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class CloseButtonLayer;

    // Shows the close buttons of the frontmost layer that has any, and steps the others aside.
    static void Arrange();

    bool m_SteppedAside = false;
};

}  // namespace kit
