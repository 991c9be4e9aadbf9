/*
 * Runs the registered hook when a scene starts, and logs the scene shown.
 */
#include "foundation/scenes/my_scene.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace {

// Set once, before main, by the backend.
constinit MyScene::StartHook gStartHook = nullptr;

}  // namespace

void MyScene::SetStartHook(StartHook hook) {
    gStartHook = hook;
}

// A scene that overrides this must call it, or the hook does not run.
void MyScene::OnStart() {
    if (gStartHook) gStartHook();
}

void MyScene::TrackView() {
    Log::Info("MyScene: TrackView {}", Scenes::Current());
    Log::Info("MyScene: TrackView {} Done", Scenes::Current());
}
