#pragma once

#include "combat/hero/alignment_status.h"
#include "engine/scene/component.h"

// The statuses that a hero carries, each with its icon and its time.
class CharacterAlignmentManager : public Component {
public:
    void AddBuff(AlignmentStatus status, float time);
    void ClearAllBuff();
    // Settles the statuses of a hero that comes into play.
    void SetBuffOnTakingControl();
};
