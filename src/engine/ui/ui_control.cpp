/*
 * Works out whether a control may answer, from its own switch and every enabled group at or above
 * it, and greys one whose own switch is off.
 */
#include "engine/ui/ui_control.h"

#include "engine/ui/ui_group.h"
#include "engine/ui/ui_tree.h"

bool UiControl::IsInteractable() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const UiGroup* group = UiTree::FindEnabled<UiGroup>(*node);
        if (group && !group->IsInteractable()) return false;
    }
    return m_Interactable;
}

void UiControl::DecorateDisabled(UiDrawState& state) const {
    if (m_Interactable) return;
    state.grey = true;
    state.tint = state.tint * Color{0.8f, 0.8f, 0.8f};
}
