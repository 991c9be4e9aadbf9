/*
 * Keeps the chosen index within the options, mirrors its text in the caption, and owns the list
 * node from the click that builds it until Close destroys it. The count of open lists and the
 * frame of the last back key are shared by all dropdowns.
 */
#include "engine/ui/ui_dropdown.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/ui_label.h"

namespace {

int g_OpenLists = 0;
int64_t g_BackTakenFrame = -1;

}  // namespace

void UiDropdown::SetOptions(std::vector<std::string> options) {
    // An open list was built from the old options.
    Close();
    m_Options = std::move(options);
    SetValueWithoutNotify(m_Value);
}

void UiDropdown::SetValue(int index) {
    const int before = m_Value;
    SetValueWithoutNotify(index);
    if (m_Value != before) m_OnChanged(m_Value);
}

void UiDropdown::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2; with none, the index rests at 0.
    m_Value = Clamp(index, 0, std::max(0, static_cast<int>(m_Options.size()) - 1));
    if (m_Caption) m_Caption->SetText(SelectedText());
}

std::string UiDropdown::SelectedText() const {
    return m_Options.empty() ? std::string() : m_Options[m_Value];
}

void UiDropdown::SetParts(Ref<UiLabel> caption, ListBuilder buildList) {
    m_Caption = caption;
    m_BuildList = std::move(buildList);
    SetValueWithoutNotify(m_Value);
}

void UiDropdown::Choose(int index) {
    // Closed first, so that listeners to the change find no list open.
    Close();
    SetValue(index);
}

void UiDropdown::Close() {
    // Emptying m_List first lets Close be called again without counting the same list down twice.
    if (const Ref<Node> list = std::exchange(m_List, {})) {
        --g_OpenLists;
        list->SetActive(false);
        list->Destroy();
    }
}

bool UiDropdown::HoldsBackKey() {
    // The frame still answers for a list that Update has already closed on this same key,
    // whichever of the two runs first.
    return Input::BackReleased() && (g_OpenLists > 0 || g_BackTakenFrame == Time::FrameCount());
}

void UiDropdown::Clicked() {
    if (!m_List && m_BuildList && !m_Options.empty()) {
        m_List = m_BuildList(*this);
        ++g_OpenLists;
    }
    UiButton::Clicked();
}

void UiDropdown::Update() {
    UiButton::Update();
    if (!m_List || !Input::BackReleased()) return;
    g_BackTakenFrame = Time::FrameCount();
    Close();
}

void UiDropdown::OnDisable() {
    UiButton::OnDisable();
    Close();
}
