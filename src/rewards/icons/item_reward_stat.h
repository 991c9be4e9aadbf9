#pragma once

#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// The small boost row of a reward icon: the boost's picture and "+25%".
class ItemRewardStat : public Component {
public:
    Ref<UiImage> imgIcon;
    Ref<UiLabel> txtStat;

    // Energy is counted in points; any other boost is a fraction, written as a percentage.
    void SetStat(std::string_view boostName, float value);
};
