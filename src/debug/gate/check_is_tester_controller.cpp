/*
 * Counts a tester's taps and, once there are enough, turns cheat mode on and toggles the debug
 * panel. With kTapsToOpen at 1, each tap does so.
 */
#include "debug/gate/check_is_tester_controller.h"

#include "debug/panel/ui_test_game.h"
#include "foundation/constants.h"
#include "foundation/util/game_utils.h"

void CheckIsTesterController::OnClickAva() {
    if (!GameUtils::IsTester()) return;
    m_CountClickAva = std::min(m_CountClickAva + 1, kTapsToOpen);
    if (m_CountClickAva >= kTapsToOpen) {
        Constants::Get().CHEAT_MODE = true;
        m_CountClickAva = 0;
        UITestGame& panel = UITestGame::getInstance();
        if (panel.IsActive()) {
            panel.Hide();
        } else {
            panel.Show();
            panel.Expand();
        }
    }
    // Each tap replaces the pending reset, so the two seconds run from the last tap.
    CancelInvoke("ResetCountClick");
    Invoke("ResetCountClick", kCountReset, [this] { ResetCountClick(); });
}
