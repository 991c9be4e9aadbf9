#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Rig;
class UiLabel;

// A token chest above a quest tab's bar: shut while its goal is not reached, shaking with a dot while it waits, open
// once claimed. A tap claims it only while it waits.
class QuestChest : public Component {
public:
    void SetChest(bool isCompleted, int goalPoint, bool isClaimed);
    void UpdateUI();
    void OnClickClaim();
    void ShowToolTip() {}

    std::string questId;
    bool isCompleted = false, isClaimed = false;
    int goalPoint = 0;
    Ref<UiLabel> txtGoal;
    Ref<Node> iconNotice;
    Ref<Rig> anim;
    Action<const std::string&> onClick;
};
