#pragma once

#include "engine/scene/component.h"

// What every scene does first when it starts: it reads the session token, so that the scene's requests carry the
// current one. The backend registers that read before main, so that the scenes sit below it.
class MyScene : public Component {
public:
    using StartHook = void (*)();
    static void SetStartHook(StartHook hook);

    void OnStart() override;
    // Notes the scene now shown in the engine's log.
    void TrackView();
};
