#pragma once

#include <fmt/core.h>

#include <stdexcept>

#include "foundation/loaders/templates.h"
#include "foundation/singletons/singleton_object.h"

// The single instance of a screen made from a template: the one there is, or a new one from the template at `path`,
// whose node is called `name`. A missing template is a fault of the game and throws.
template <class T>
T& InstanceFromTemplate(std::string_view path, std::string_view name) {
    Ref<T>& instance = InstanceOf<T>();
    if (instance) return *instance;
    const Prefab<T> prefab = GameUtils::LoadPrefabUI(name, path).template As<T>();
    if (!prefab) throw std::runtime_error(fmt::format("There is no popup template {}", path));
    T& made = prefab.Instantiate();
    made.GetNode().SetName(name);
    instance = made;
    return made;
}
