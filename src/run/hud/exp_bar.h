#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class UiImage;

// The experience bar. It blinks at every gain, and runs through the rainbow while it is full.
class EXPBar : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/UI/EXPBar";

    Ref<UiImage> m_ImgMainProgress;
    Ref<UiImage> m_ImgCompletedProgress;
    Ref<UiImage> m_ImgBlink;
    float m_Value = 1;

    void OnCreate() override;

    void SetValue(float value);
    void Show();
    void Hide();

private:
    void StartColorCycle();
    void Blink();

    Vec2 m_FirstScale{1, 1};
    Tween tweeningColor;
    Tween tweeningBlink;
};
