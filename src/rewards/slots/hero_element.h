#pragma once

#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// An element crystal or the medal with a count, as a reward icon shows it.
class HeroElement : public Component {
public:
    Ref<UiImage> imgElement, bgBorder;
    Ref<UiLabel> txtCount;
    Ref<Node> imgLbCountBG;  // may be missing

    void SetElement(int elementId, int count, bool hideCount);
    void SetMedal(int medal, bool hideCount);

private:
    void ShowCount(int count, bool hideCount);
};
