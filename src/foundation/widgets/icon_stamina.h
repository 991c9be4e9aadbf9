#pragma once

#include "engine/scene/component.h"

struct DBStamina;
class UiImage;
class UiLabel;

// The stamina counter of the header and of the currency strips: "12/30" while it regrows, "∞" while it is unlimited.
class IconStamina : public Component {
public:
    Ref<UiLabel> txtValue;
    Ref<UiImage> img;

    // The held stamina against the maximum, white below it and green at or above it; "∞" in green for unlimited
    // stamina, and "∞" in the colour it had without a record.
    void SetValueWithMax(const DBStamina* stamina);
    // Both always show "∞".
    void SetValue(int value, std::string_view prefix);
    void SetValue(const DBStamina* stamina);
    void SetColor(float r, float g, float b, float a);
};
