/*
 * Keeps a queue of scene loads and carries them out one at a time, the oldest first. LoadAsync
 * puts a shared handle in the queue and gives the same one to the caller, so what the caller
 * writes to it steers the load. AdvanceLoads raises the front handle's progress and, once
 * activation is allowed, swaps the scenes.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_graph.h"

namespace Scenes {
namespace {

constexpr float kReady = 0.9f;
constexpr float kProgressPerFrame = 0.3f;

struct State {
    std::string current;
    std::deque<Shared<SceneLoad>> loads;
    Event<const std::string&> onLoaded;
};

State& GetState() {
    return Services::Get<State>();
}

const Template* FindScene(std::string_view name) {
    return Templates::Find(fmt::format("Scenes/{}", name));
}

void Activate(const std::string& name) {
    SceneGraph::Get().DestroyScene(false);
    Pool::DropScenePools();
    // Frees the old nodes before the new scene is built.
    SceneGraph::Get().Collect();

    // Set ahead of the build, so creation hooks already read the new name.
    GetState().current = name;
    Guarded(nullptr, name, [&] {
        FindScene(name)->Instantiate();
        GetState().onLoaded(name);
    });
}

}  // namespace

void Load(std::string_view name) {
    LoadAsync(name)->progress = kReady;
}

Shared<SceneLoad> LoadAsync(std::string_view name) {
    const auto load = ShareCopy(SceneLoad{.name = std::string(name)});
    if (Exists(name)) {
        GetState().loads.push_back(load);
    } else {
        Log::Error("missing scene \"{}\"", name);
    }
    return load;
}

bool Exists(std::string_view name) {
    return FindScene(name) != nullptr;
}

const std::string& Current() {
    return GetState().current;
}

Event<const std::string&>& OnLoaded() {
    return GetState().onLoaded;
}

void AdvanceLoads() {
    auto& loads = GetState().loads;
    if (loads.empty()) return;
    // This handle keeps the load alive past the pop below.
    const Shared<SceneLoad> load = loads.front();
    if (load->progress < kReady) {
        // From 0, three calls give 0.3, 0.6 and 0.9, and the fourth activates.
        load->progress = std::min(load->progress + kProgressPerFrame, kReady);
    } else if (load->allowActivation) {
        loads.pop_front();
        Activate(load->name);
        load->progress = 1;
        load->isDone = true;
    }
}

}  // namespace Scenes
