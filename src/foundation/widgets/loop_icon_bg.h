#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class RemoteImage;
class UiImage;

// A faint pattern of icons drifting slowly behind a screen. The configuration can give it another picture by address;
// a struggling device keeps it still.
class LoopIconBG : public Component {
public:
    Ref<RemoteImage> m_RemoteImage;
    Color m_MainColor = Color{1, 1, 1, 0.06f};
    // The image on the same node unless set; its picture is repeated at its own size.
    Ref<UiImage> m_MainTexture;
    // Tiles a second, times m_ScrollSpeed.
    Vec2 m_ScrollDirect{0.5f, 0.5f};
    float m_ScrollSpeed = 1;
    bool m_UpdateEffect = true;

    void OnStart() override;
    void Update() override;

    void UpdateUI();
};
