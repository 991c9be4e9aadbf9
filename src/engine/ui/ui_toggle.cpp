/*
 * Keeps a button's on or off state, shows the node that goes with it, and turns off the other
 * toggles under the same group.
 */
#include "engine/ui/ui_toggle.h"

void UiToggle::SetOn(bool on) {
    Set(on, true);
}

void UiToggle::SetLooks(Ref<Node> on, Ref<Node> off) {
    m_OnLook = on;
    m_OffLook = off;
    ShowState();
}

void UiToggle::Clicked() {
    if (!m_On || !GetNode().GetInParents<UiToggleGroup>()) SetOn(!m_On);
    UiButton::Clicked();
}

void UiToggle::Set(bool on, bool notify) {
    // The new state is stored before any look or event, and setting the state it already has
    // raises no event.
    if (std::exchange(m_On, on) == on) return;
    ShowState();
    if (const Ref<UiToggleGroup> group = GetNode().GetInParents<UiToggleGroup>(); group && on) {
        for (const Ref<UiToggle>& other : group->GetNode().GetAllInChildren<UiToggle>(Inactive::Include)) {
            if (other && other != this) other->Set(false, notify);
        }
    }
    if (notify) m_OnChanged(on);
}

void UiToggle::ShowState() {
    if (m_OnLook) m_OnLook->SetActive(m_On);
    if (m_OffLook) m_OffLook->SetActive(!m_On);
}
