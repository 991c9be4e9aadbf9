#pragma once

#include <string_view>

#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// One line of what a pass gives besides its rewards: a stat boost with its picture and amount, or the line that stands
// for the premium track's unlock.
class BPBoostItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/BattlePass/BPBoostItem";

    // An energy boost reads as a plain number, any other as a percentage; a picture that is missing keeps the
    // template's.
    void SetItem(std::string_view name_code, float value);

    Ref<UiLabel> txtBoost;
    Ref<UiImage> imgIcon;
};
