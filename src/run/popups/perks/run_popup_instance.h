#pragma once

#include <fmt/core.h>

#include <stdexcept>

#include "foundation/loaders/templates.h"
#include "foundation/singletons/singleton_object.h"
#include "run/core/in_game_manager.h"

// The one instance of a popup of the run: made from its template on first use and gone with the run's scene. The
// run scenes hide it when a run ends, and the home scene destroys it.
template <class T>
struct RunPopupInstance {
    static T& Get(std::string_view path, std::string_view name) {
        Ref<T>& instance = InstanceOf<T>();
        if (instance) return *instance;
        const Prefab<T> prefab = GameUtils::LoadPrefabUI(name, path).template As<T>();
        if (!prefab) throw std::runtime_error(fmt::format("There is no popup template {}", path));
        T& made = prefab.Instantiate();
        made.GetNode().SetName(name);
        instance = made;
        return made;
    }

    static void ForceHide() {
        if (const Ref<T>& instance = InstanceOf<T>()) instance->ForceHideSelf();
        InGameManager::IS_SHOWING_POPUP_PERK = false;
    }

    static void ForceDestroy() {
        if (const Ref<T> instance = std::exchange(InstanceOf<T>(), {})) instance->GetNode().Destroy();
        InGameManager::IS_SHOWING_POPUP_PERK = false;
    }
};
