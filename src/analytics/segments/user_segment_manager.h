#pragma once

#include "data/save/my_user_segment.h"

// Sorts the player into a segment, and tunes the game for it.
class UserSegmentManager {
public:
    // TODO(analytics): work the segment out, store it and report it.
    static MyUserSegment CheckMyUserSegment() { return MyUserSegment::Ad_NonValue; }
    static MyUserSegment GetUserSegment(const struct DBGameData&) { return MyUserSegment::Ad_NonValue; }
};
