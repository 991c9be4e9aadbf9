#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// The needle gauge of the result screen: a needle sweeps to and fro over four bands, x2 to x5, and the band under it
// when the player takes the gold doubling is the multiplier. One set of labels serves the free doubling, one the
// doubling by advert; only the set of the offer in front of the player shows.
class MissionEndGoldMultiplier : public Component {
public:
    void OnDisable() override { StopSpin(); }

    void DoSpin(bool free);
    void DecideNumber(bool free);
    void StopSpin();
    void ResetState();
    void DoSpinTween();
    int CurrentMultiplier() const { return currentMultiplier; }

    // The band of a needle at that share of the bar.
    static int MultiplierAt(float ratio);
    // The needle's place over the bar's width.
    float NeedleRatio() const;

    Ref<Node> m_X2Text, m_X3Text, m_X4Text, m_X5Text;
    Ref<Node> m_X2Free, m_X3Free, m_X4Free, m_X5Free;
    Ref<Node> m_ProgressBG;
    Ref<Node> arrowOBJ;  // its anchored x runs from 0 at the bar's left edge to the bar's width at its right
    float m_MoveTime = 0.5f;
    int currentMultiplier = 2;

private:
    void ShowBand(bool free);
    Routine RewardCycle(bool free);

    RoutineHandle m_Cycle;
    Tween m_Sweep;
};
