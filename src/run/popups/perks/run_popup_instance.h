#pragma once

#include "foundation/singletons/template_instance.h"
#include "run/core/in_game_manager.h"

// The one instance of a popup of the run: made from its template on first use and gone with the run's scene. The
// run scenes hide it when a run ends, and the home scene destroys it.
template <class T>
struct RunPopupInstance {
    static T& Get(std::string_view path, std::string_view name) { return InstanceFromTemplate<T>(path, name); }

    static void ForceHide() {
        if (const Ref<T>& instance = InstanceOf<T>()) instance->ForceHideSelf();
        InGameManager::IS_SHOWING_POPUP_PERK = false;
    }

    static void ForceDestroy() {
        if (const Ref<T> instance = std::exchange(InstanceOf<T>(), {})) instance->GetNode().Destroy();
        InGameManager::IS_SHOWING_POPUP_PERK = false;
    }
};
