#pragma once

#include "engine/scene/component.h"

class MapControllerGenerate;

// The round controller that every mission template carries: it plays the mission's rounds one after another.
// TODO(run): the rounds themselves.
class MissionStoryModeController : public Component {
public:
    // Goes on from that round, after the delay.
    void ContinueLevel(float delay, int round) {
        (void)delay;
        currentRound = round;
    }

    int currentRound = 0;  // from 0
    Ref<MapControllerGenerate> m_MapController;
};
