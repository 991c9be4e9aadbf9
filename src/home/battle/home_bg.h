#pragma once

#include "engine/scene/component.h"

class RemoteImage;

// The home's background, which the configuration may replace with a picture from an address ("home_bg").
class HomeBg : public Component {
public:
    void OnStart() override { UpdateUI(); }
    void UpdateUI();

    Ref<RemoteImage> m_RemoteImage;
    // An effect over the background, replayed a moment after the start; optional.
    Ref<Node> m_HomeFX;
};
