/*
 * Starts the action on a detached thread; an empty one is ignored.
 */
#include "rules/frame/offline_logic.h"

#include <thread>

namespace OfflineLogic {

void DoOnNewThread(std::function<void()> action) {
    if (action) std::thread(std::move(action)).detach();
}

}  // namespace OfflineLogic
