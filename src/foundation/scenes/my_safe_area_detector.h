#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class UiRect;

// Shrinks a panel that covers the screen to the part that no notch or rounded corner hides. It does so once, as soon
// as the panel has a rectangle; a later turn of the device leaves it as it was.
class MySafeAreaDetector : public Component {
public:
    Ref<UiRect> m_RectTransform;
    Rect lastSafeArea;  // In pixels.
    bool m_AppliedSafeArea = false;

    void OnCreate() override;
    void Update() override { ApplySafeArea(); }

private:
    void ApplySafeArea();
};
