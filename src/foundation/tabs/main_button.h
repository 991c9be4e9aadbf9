#pragma once

#include "engine/scene/component.h"

class RemoteImage;

// The home screen's big button. Its picture can be changed from the server without a new build.
class MainButton : public Component {
public:
    Ref<RemoteImage> m_RemoteImage;

    void OnStart() override { UpdateUI(); }
    // Keeps the template's picture unless "main_button_img" gives an address.
    void UpdateUI();
};
