#pragma once

#include "engine/scene/component.h"

class BPPoint;
class UiLabel;

// What the home's Battle Pass button shows beyond its picture: the stored season's number, its level in a badge and its
// points on a bar, redrawn when it comes up and whenever the points or the pass's notice change, and its red dot, which
// the home has it refresh.
class ButtonBattlePass : public Component {
public:
    // Adds the badge and the bar to the home's button.
    static void Decorate(Node& button);
    // A reached level of the stored season waits to be claimed while that season runs.
    static bool HasNoti();

    // The dot, then the level and the points; answers whether the dot is lit.
    bool UpdateNoti();
    void UpdateValue();

    Ref<BPPoint> bpPoint;
    Ref<UiLabel> seasonName;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
