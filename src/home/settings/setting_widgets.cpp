/*
 * Ties switches and drop-down lists to stored preferences and to the handlers their owners set.
 * ItemSetting keeps its state in is_enable and sends each change through SetStatus, which updates
 * the picture and calls onTouch. ToggleSetting takes the new state from its toggle, while
 * DroplistSetting stores nothing itself and passes the chosen option to onValueChanged.
 */
#include "home/settings/setting_widgets.h"

#include "data/config/game_player_prefs.h"
#include "engine/ui/ui_dropdown.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/simple_log.h"

void ItemSetting::OnStart() {
    if (toggle) toggle->m_OnChanged.Set(this, [this](bool) { OnClickSwitch(); });
    // Without a key the state is left to the owner, which sets it through SetStatus.
    if (prefKey.empty()) return;
    is_enable = GamePlayerPrefs::GetInt(prefKey, defaultValue) > 0;
    SetStatus(is_enable);
    CallIfSet(onTouch, is_enable);
}

void ItemSetting::OnClickSwitch() {
    is_enable = !is_enable;
    GamePlayerPrefs::SetInt(prefKey, is_enable ? 1 : 0);
    SetStatus(is_enable);
}

void ItemSetting::SetStatus(bool on) {
    // A notification here would reach OnClickSwitch, which would flip the state back and call
    // SetStatus again.
    if (toggle) toggle->SetOnWithoutNotify(on);
    for (const Ref<Node>& node : {iconOn, layoutOn})
        if (node) node->SetActive(on);
    for (const Ref<Node>& node : {iconOff, LayoutOff})
        if (node) node->SetActive(!on);
    CallIfSet(onTouch, on);
}

void ToggleSetting::OnStart() {
    if (prefKey.empty() || !toggle) return;
    const int stored = GamePlayerPrefs::GetInt(prefKey, defaultValue);
    // With isReverse a stored 0 shows as on and a stored 1 as off; OnValueChange stores by the
    // same rule.
    toggle->SetOnWithoutNotify(isReverse ? stored < 1 : stored > 0);
    if (isImageToggle && imageToggle) imageToggle->SetEnabled(isReverse ? stored > 0 : stored < 1);
    toggle->m_OnChanged.Set(this, [this](bool on) { OnValueChange(on); });
}

void ToggleSetting::OnValueChange(bool isOn) {
    if (prefKey.empty()) return;
    SimpleLog::Log("Setting", prefKey, isOn);
    const int stored = (isReverse ? !isOn : isOn) ? 1 : 0;
    GamePlayerPrefs::SetInt(prefKey, stored);
    if (isImageToggle && imageToggle) imageToggle->SetEnabled(stored == 1);
}

void DroplistSetting::OnCreate() {
    if (m_ControlDropdown) m_ControlDropdown->m_OnChanged.Set(this, [this](int option) { OnValueChanged(option); });
}

void DroplistSetting::InitializeDroplist() {
    std::vector<std::string> options;
    for (const MyDropListData& option : m_MyOptionDataList)
        options.push_back(LanguageUtils::GetLocalizeString(option.text, option.text, option.translationCategory));
    // Read before the options are replaced and put back silently, so that translating the list
    // again neither loses the choice nor reports a change.
    const int value = m_ControlDropdown->Value();
    m_ControlDropdown->SetOptions(std::move(options));
    m_ControlDropdown->SetValueWithoutNotify(value);
}

void DroplistSetting::SetValue(int option) {
    m_ControlDropdown->SetValue(option);
}

void DroplistSetting::OnValueChanged(int option) {
    CallIfSet(onValueChanged, option);
}
