#pragma once

#include "engine/scene/component.h"

// A button of the run screen that offers a blessing and shows whether it is held.
// TODO(run): its picture, level and price.
class BlessingButton : public Component {
public:
    // Redraws from the run's blessings.
    void UpdateUI() {}
};
