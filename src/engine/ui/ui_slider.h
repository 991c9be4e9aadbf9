#pragma once

#include "engine/ui/ui_control.h"

class UiImage;

// A value between two bounds, set by pressing or dragging along the rectangle from left to right.
class UiSlider final : public UiControl {
public:
    Event<float> m_OnChanged;

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Min() const { return m_Min; }
    float Max() const { return m_Max; }
    void SetRange(float min, float max, bool wholeNumbers = false);
    // The handle travels the width of its parent. Either may be none.
    void SetParts(Ref<UiImage> fill, Ref<UiRect> handle);

    void OnPointerDown(const UiPointer& pointer) override { OnPointerMove(pointer); }
    void OnPointerMove(const UiPointer& pointer) override;
    bool TakesDrag(Vec2) const override { return true; }
    void Decorate(UiDrawState& state) override { DecorateDisabled(state); }

private:
    float m_Value = 0, m_Min = 0, m_Max = 1;
    bool m_WholeNumbers = false;
    Ref<UiImage> m_Fill;
    Ref<UiRect> m_Handle;
};
