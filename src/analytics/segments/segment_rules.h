#pragma once

#include <string>

#include "data/save/my_user_segment.h"

struct DBUserProperty;

// The rules that sort a player into a segment, and tune the game for it.
namespace SegmentRules {

struct Outcome {
    MyUserSegment segment;
    std::string changeType;
};

// From what the player has spent, watched and played; `oldSegment` decides the tables after the first week.
Outcome ByBehaviour(const DBUserProperty& progress, MyUserSegment oldSegment);
// True for Unknow and the four ad segments.
bool IsNonSpender(MyUserSegment segment);

}  // namespace SegmentRules
