#pragma once

#include <vector>

#include "engine/core/ref.h"

// Calls `action` on each object of the list that still exists: the level tools may destroy waves, subwaves and
// groups under their controllers.
template <class T, class Action>
void ForEachExisting(const std::vector<Ref<T>>& list, Action&& action) {
    for (const Ref<T>& item : list) {
        if (item) action(*item);
    }
}
