#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// One tab of a bar. A tap reports its id to the holder of the bar, which decides what is selected.
class ButtonTab : public Component {
public:
    int tabId = 0;
    Action<int> ClickTab;  // Set by the holder.
    Ref<Node> img_selected, img_non_selected;
    Ref<UiLabel> txtTitle;
    Ref<UiImage> icon;
    Color color_selected = Color::White(), color_not_select = Color::White();

    void OnStart() override;
    void OnClick();

    void SetValue(const std::string& text, int id);
    void SetSelected(bool isSelected);
    // Hides the whole tab.
    void SetDisable(bool isDisable);
    void SetIcon(std::string_view name, std::string_view path);
};

// The page that a tab of a TabHolder shows.
class TabView : public Component {
public:
    int tabId = 0;
};
