#pragma once

#include <string>
#include <vector>

#include "data/mini_event/mini_event_types.h"
#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Rig;
class UiLabel;
struct DBMiniEventWhackAMoleHole;

// One hole of the whack-a-mole field. It shows an orc of a kind for the time its level gives, takes the hammer's hits
// until the orc's health is gone, then tells the field to score it, or sends the orc back into the pit when its time
// runs out. The hit is decided at the hammer's strike, and the hole stays taken until its hiding animation has ended.
class MoleHole : public Component {
public:
    void Show(const Shared<DBMiniEventWhackAMoleHole>& row);
    void SetupHole(const Shared<DBMiniEventWhackAMoleHole>& row);
    void ReloadSkin();
    void ResetTimer();
    void PlayAppearSound();
    void UpdateUI();
    void SetLevel(int fieldLevel);
    void Hide();
    // A tap: the hammer comes down over this hole; its strike event hits.
    void OnClickHole(Node& hammer, Rig& animHammer, std::string_view smashAnimation);
    void OnHammerSmashDown(Node& hammer);
    bool CheckHit(Node& hammer) const;
    void OnHit();
    void OnDie();
    void GetMoleReward();

    Ref<Node> hitbox;
    Ref<Rig> animHole;
    Ref<UiLabel> txtHealth;
    Ref<Node> healthTag;  // the tag that holds txtHealth
    MoleHoleType holeType = MoleHoleType::Normal;
    int health = 1;
    bool isShowing = false;
    int level = 1;
    std::vector<float> showTimes;
    Shared<DBMiniEventWhackAMoleHole> dbWhackAMoleHole;
    double showTimer = 0;
    Action<Vec2> onDie;
    Action<MoleHoleType> onGetMoleReward;

private:
    Routine Timer();
    RoutineHandle m_Timer;
};
