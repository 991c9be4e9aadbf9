#pragma once

#include "engine/scene/component.h"

// The account provider's own wrapper. Its sign-in goes through the platform's game service (PlayGameServices), so it
// has nothing to do when it starts or in a frame.
class MyGoogleUtils : public Component {
public:
    void OnStart() override {}
    void Update() override {}
};
