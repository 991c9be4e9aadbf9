#pragma once

#include "engine/scene/component.h"

// Shows its object only in test mode, as the switch stood when the object was made.
class UITest : public Component {
public:
    void OnCreate() override;
};
