/*
 * Runs an action at once while the server time is synced; otherwise it checks the connection,
 * fetches the time behind the loading box, and then either passes the gate again or reports no
 * internet.
 */
#include "foundation/time/server_time_gate.h"

#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/toast.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/platform_utils.h"

namespace ServerTimeGate {

namespace {

void Say(NoInternet say) {
    if (say == NoInternet::Toast) return Toast::ShowNoInternet("require_internet");
    PopupMessage::ShowNoInternet();
}

}  // namespace

void Run(Action<> action, NoInternet say) {
    if (MyTimeManager::IsSynced()) return CallIfSet(action);
    if (!MyUtils::CheckInternet()) return Say(say);
    PopupLoading::Show("Loading");
    MyTimeManager::LoadServerTime([action, say](bool success, DateTime) {
        PopupLoading::Hide();
        // Passes the gate again, so the action still depends on the IsSynced check.
        if (success) return Run(action, say);
        Say(say);
    });
}

}  // namespace ServerTimeGate
