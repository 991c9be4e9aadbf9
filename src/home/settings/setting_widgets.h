#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "foundation/text/language_category.h"

class UiDropdown;
class UiImage;
class UiLabel;
class UiToggle;

// An on/off switch stored as 1 or 0 in the integer preference `prefKey`; `onTouch` applies each new state.
class ItemSetting : public Component {
public:
    void OnStart() override;
    void OnClickSwitch();
    void SetStatus(bool on);

    Ref<UiToggle> toggle;
    Ref<Node> iconOn, iconOff, layoutOn, LayoutOff;
    Ref<UiLabel> txtSetting;
    Action<bool> onTouch;
    std::string prefKey;
    int defaultValue = 1;
    bool is_enable = false;
};

// A toggle bound to the integer preference `prefKey`, stored reversed with `isReverse`.
class ToggleSetting : public Component {
public:
    void OnStart() override;
    void OnValueChange(bool isOn);

    std::string prefKey;
    Ref<UiToggle> toggle;
    int defaultValue = 1;
    bool isReverse = false;
    bool isImageToggle = false;
    Ref<UiImage> imageToggle;
};

// A drop-down list whose options are text keys, translated each time the list is built.
class DroplistSetting : public Component {
public:
    struct MyDropListData {
        std::string text;
        Sprite sprite;
        LanguageCategory translationCategory = LanguageCategory::Settings;
    };

    void OnCreate() override;
    void InitializeDroplist();
    void SetValue(int option);
    void OnValueChanged(int option);

    Ref<UiDropdown> m_ControlDropdown;
    Action<int> onValueChanged;
    std::vector<MyDropListData> m_MyOptionDataList;
};
