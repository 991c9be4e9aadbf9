#pragma once

#include "engine/scene/component.h"

// What every scene does first when it starts: it reads the session token, so that the scene's requests carry the
// current one.
class MyScene : public Component {
public:
    void OnStart() override;
    // Notes the scene now shown in the engine's log.
    void TrackView();
};
