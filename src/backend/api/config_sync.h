#pragma once

#include "engine/core/callback.h"

namespace APIHelper {

// Downloads the tables whose versions have changed, and says whether they were stored.
// TODO(backend): run the sync, over data/store/synced_tables.h.
inline void CheckUpdateGameConfig(Action<bool> onFinish = {}) {
    CallIfSet(onFinish, false);
}

// Every table arrives with the sync, so none is left for later.
inline void UpdateLowPriorityConfig() {}

}  // namespace APIHelper
