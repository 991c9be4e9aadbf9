#pragma once

#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// The pass's level and points: the level in a badge and the points towards the next level on a bar.
class BPPoint : public Component {
public:
    // The bar fills from the level's own threshold to the next one; a level with no next one shows full.
    void SetBPPoint(int level, int startPoint, int currentPoint, int goalPoint);
    // From the stored season's points.
    void UpdateBPPoint();

    Ref<UiLabel> txtLevel;
    Ref<UiLabel> txtPoint;  // none where there is no room for the figures
    Ref<UiImage> imgProgress;
};
