#pragma once

#include "foundation/singletons/singleton_object.h"

// Keeps idle objects in named groups, across scenes. A group's objects come from the template "Prefabs/" + its name.
class Pooling : public SingletonObject<Pooling> {
public:
    static Pooling& Instance() { return getInstance("Pooling"); }

    Node& SpawnObject(std::string_view name, bool enabled = true, std::optional<Vec2> position = {});
    // After `delay` real seconds. An object that has been destroyed by then is left out.
    void ReturnObject(std::string_view name, Ref<Node> object, float delay);
    void ReturnImmediately(std::string_view name, Ref<Node> object);

private:
    Node& Group(std::string_view name);
    Routine ReturnLater(std::string name, Ref<Node> object, float delay);
};
