#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class UiImage;
class UiSlider;

// The bar over the hero that fills up while its weapon reloads. Hide only shrinks it away, so it keeps its place.
class CooldownBar : public Component {
public:
    static constexpr const char* kPath = "Prefabs/UI/CooldownBar";

    void OnCreate() override;
    // At most 1; below 0 is kept as it is. The second argument is not used.
    void SetValue(float value, bool subFX = false);
    void Show();
    void Hide();

    Color BAR_COLOR{49.0f / 255, 1, 0, 1};
    Ref<UiImage> m_ImgMainProgress;
    Ref<UiSlider> m_SliderMain;
    float m_Value = 1;
    Vec2 m_FirstScale{1, 1};
};
