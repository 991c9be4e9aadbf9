#pragma once

#include "events/season/panels/season_event_spin_panel.h"

class ParticleSystem;

// A slot of the board of lights: its prize, and the sparks that burst from it as the running light passes.
class SeasonEventSpinRewardItem2 : public SeasonEventSpinRewardItem {
public:
    // Plays the sparks with true and stops them with false; a slot without them does nothing.
    void ShowSpinEffect(bool on);

    Ref<ParticleSystem> spinEffect;
};
