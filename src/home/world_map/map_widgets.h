#pragma once

#include <string>

#include "engine/scene/component.h"
#include "home/tutorial/action_string.h"

class UiImage;
class UiLabel;

// "Floor 12": how far the player has climbed in endless.
class EndlessInfo : public Component {
public:
    void SetUp();

    Ref<UiLabel> txtFloor;
};

// A button of one section of the map. A section other than "campaign" opens at the level that its
// "<name>_unlock_level" setting gives, and stays shut while that setting is missing.
class ItemMapSection : public Component {
public:
    void UpdateUI();
    // The named section stands out, the others fade back.
    void SetSelected(const std::string& sectionName);
    void ShowNotice(bool isShow);
    void OnClick();

    std::string name_code;
    bool ignore_lock = false;
    bool isLock = false;
    Ref<Node> m_ImgLock;
    Ref<UiLabel> txtName;
    Ref<UiImage> imgMap;
    ActionString OnClickSection;
};
