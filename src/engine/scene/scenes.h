#pragma once

#include "engine/scene/template.h"

// A scene load under way.
struct SceneLoad {
    std::string name;
    float progress = 0;  // Holds at 0.9 until activation is allowed.
    bool allowActivation = true;
    bool isDone = false;
};

// A scene is a template under "Scenes/". Loading one destroys every node that is not kept across scenes, drops the
// scene's pools and builds the new one, always between frames.
namespace Scenes {

// At the start of the next frame. An unknown name logs an error and changes nothing.
void Load(std::string_view name);
// Over a few frames, so that a loading screen can show.
Shared<SceneLoad> LoadAsync(std::string_view name);
bool Exists(std::string_view name);
// Empty before the first load.
const std::string& Current();
// Raised with the name once the new scene's creation hooks have run.
Event<const std::string&>& OnLoaded();

// For the world's loop.
void AdvanceLoads();

}  // namespace Scenes

// GV_SCENE("SceneHome", BuildHome): the builder is a template's.
#define GV_SCENE(name, ...) GV_TEMPLATE(std::string("Scenes/") + name, __VA_ARGS__)
