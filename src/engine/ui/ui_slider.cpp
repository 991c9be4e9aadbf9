/*
 * Keeps a number within its bounds and shows it as the fill of an image and the anchors of a
 * handle. Pointer input goes through SetValue, which notifies; changes of range or parts do not.
 */
#include "engine/ui/ui_slider.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_space.h"

void UiSlider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so dragging within one whole step stays silent.
    if (m_Value != before) m_OnChanged(m_Value);
}

void UiSlider::SetValueWithoutNotify(float value) {
    m_Value = std::isnan(value) ? m_Min : Clamp(m_WholeNumbers ? std::round(value) : value, m_Min, m_Max);
    const float fraction = InverseLerp(m_Min, m_Max, m_Value);
    if (m_Fill) m_Fill->SetFillAmount(fraction);
    if (m_Handle) m_Handle->SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

void UiSlider::SetRange(float min, float max, bool wholeNumbers) {
    m_Min = min;
    m_Max = max;
    m_WholeNumbers = wholeNumbers;
    SetValueWithoutNotify(m_Value);
}

void UiSlider::SetParts(Ref<UiImage> fill, Ref<UiRect> handle) {
    m_Fill = fill;
    m_Handle = handle;
    SetValueWithoutNotify(m_Value);
}

void UiSlider::OnPointerMove(const UiPointer& pointer) {
    Node& rail = m_Handle ? *m_Handle->GetNode().Parent() : GetNode();
    const Rect area = UiRect::Of(rail).LocalRect();
    // On a rail from -100 to 100, x = 50 is 0.75, or 7.5 in a range of 0 to 10.
    SetValue(Lerp(m_Min, m_Max, InverseLerp(area.min.x, area.max.x, Ui::ScreenToLocal(rail, pointer.position).x)));
}
