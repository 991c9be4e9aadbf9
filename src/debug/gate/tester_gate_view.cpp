/*
 * Wires a control's click to a CheckIsTesterController on the same node.
 */
#include "debug/gate/tester_gate_view.h"

#include "debug/gate/check_is_tester_controller.h"
#include "engine/ui/ui_button.h"

kit::View TesterGate(const kit::View& control) {
    return control.Do([](Node& node) {
        // A gate or button already on the node is used again, not doubled.
        CheckIsTesterController& gate = node.GetOrAdd<CheckIsTesterController>();
        node.GetOrAdd<UiButton>().m_OnClick.Add(&gate, [&gate] { gate.OnClickAva(); });
    });
}
