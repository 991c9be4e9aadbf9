#include "home/settings/tester_tools.h"
#include "debug/gate/check_is_tester_controller.h"
#include "debug/panel/ui_test_game.h"
#include "engine/ui/ui_button.h"

namespace {

// A tap on the settings' version label reaches the gate's count; a new tester's message opens the panel, unfolded.
[[maybe_unused]] const bool kTesterTools =
    (TesterTools::Register({
         .gate =
             [](Node& node) {
                 CheckIsTesterController& gate = node.GetOrAdd<CheckIsTesterController>();
                 node.GetOrAdd<UiButton>().m_OnClick.Add(&gate, [&gate] { gate.OnClickAva(); });
             },
         .openPanel =
             [] {
                 UITestGame& panel = UITestGame::getInstance();
                 panel.Show();
                 panel.Expand();
             },
     }),
     true);

}  // namespace
