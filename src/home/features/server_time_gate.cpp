/*
 * Runs an action once the server's time is known, at once if it already is. Otherwise it loads the
 * time behind the loading popup and passes through Run again; without a connection or after a
 * failed load, the player is told and the action is dropped.
 */
#include "home/features/server_time_gate.h"

#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/platform_utils.h"

namespace ServerTimeGate {

void Run(Action<> action) {
    if (MyTimeManager::IsSynced()) return CallIfSet(action);
    if (!MyUtils::CheckInternet()) return PopupMessage::ShowNoInternet();
    PopupLoading::Show("Loading");
    MyTimeManager::LoadServerTime([action](bool success, DateTime) {
        PopupLoading::Hide();
        if (success) return Run(action);
        PopupMessage::ShowNoInternet();
    });
}

}  // namespace ServerTimeGate
