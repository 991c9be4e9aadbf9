#pragma once

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// One tab button of a screen with tabs: its image takes the active or inactive colour, and a tap hands its id on.
class DailyQuestTab : public Component {
public:
    int tabId = 0;
    Color colorActive = Color::White(), colorInactive = Color::Hex(0x8a7fa0);
    Ref<UiImage> imgtab;
    Ref<UiLabel> txtName;
    Ref<Node> iconNotice;
    Action<int> onClick;

    void SetActive(bool active);
    void OnClick() { CallIfSet(onClick, tabId); }
};
