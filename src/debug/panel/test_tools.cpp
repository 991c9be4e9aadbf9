/*
 * Passes the debug panel's switches on to their tools. Hiding the in-run panel, or asking whether
 * it shows, looks only for an instance already there and so never makes one.
 */
#include "debug/panel/test_tools.h"

#include "debug/run/ui_test_in_game.h"
#include "foundation/profiler/my_mini_profiler.h"

namespace TestTools {

void ShowInGamePanel() {
    UITestInGame::getInstance().Show();
}

void HideInGamePanel() {
    if (const Ref<UITestInGame>& panel = InstanceOf<UITestInGame>()) panel->Hide();
}

bool IsInGamePanelShown() {
    const Ref<UITestInGame>& panel = InstanceOf<UITestInGame>();
    return panel && panel->IsShowing();
}

void StartFrameProfiler() {
    MyMiniProfiler::getInstance().StartCollectData();
}

void HideFrameProfiler() {
    MyMiniProfiler::getInstance().Hide();
}

}  // namespace TestTools
