/*
 * Reuses objects by name: returned ones wait, inactive, under a child node of the pool, and
 * SpawnObject takes the first of them or instantiates the prefab when none waits.
 */
#include "foundation/pools/pooling.h"

#include "engine/scene/prefab.h"

Node& Pooling::Group(std::string_view name) {
    const Ref<Node> group = GetNode().FindChild(name);
    return group ? *group : GetNode().AddChild(name);
}

Node& Pooling::SpawnObject(std::string_view name, bool enabled, std::optional<Vec2> position) {
    Node& group = Group(name);
    Node& object =
        group.ChildCount() > 0 ? group.Child(0) : Prefab<>::Load(fmt::format("Prefabs/{}", name)).Instantiate();
    object.SetName(name);
    // Takes the object out of its group, or the next spawn would hand it out again.
    object.SetParent(nullptr);
    if (position) object.SetPosition(*position);
    object.SetActive(enabled);
    return object;
}

void Pooling::ReturnObject(std::string_view name, Ref<Node> object, float delay) {
    if (delay <= 0) return ReturnImmediately(name, object);
    StartRoutine(ReturnLater(std::string(name), object, delay));
}

// Owns its name, as the caller's view may be gone after the wait.
Routine Pooling::ReturnLater(std::string name, Ref<Node> object, float delay) {
    co_await RealSeconds(delay);
    ReturnImmediately(name, object);
}

void Pooling::ReturnImmediately(std::string_view name, Ref<Node> object) {
    if (!object) return;
    object->SetName(name);
    object->SetParent(&Group(name));
    object->SetActive(false);
}
