/*
 * Sets a button's command and label text, and passes the command to listeners on a tap.
 */
#include "foundation/tabs/action_button.h"

#include "engine/ui/ui_label.h"

void ActionButton::SetAction(const std::string& command, const std::string& label) {
    action = command;
    if (txtLabel) txtLabel->SetText(label);
}

void ActionButton::OnClick() {
    if (!action.empty() && buttonAction.HasListeners()) buttonAction(action);
}
