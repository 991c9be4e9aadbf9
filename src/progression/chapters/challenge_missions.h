#pragma once

#include "engine/async/task.h"
#include "engine/core/shared.h"

struct DBChallengeMode;
struct DBUserProperty;
struct PlayerChallengeMission;

// The missions of the challenge chapters: up to three of rising difficulty per story world, each with a reward that is
// claimed once the mission has been won. The first mission of a chapter is always open; each later one opens when the
// one before it has been won.
namespace ChallengeMissions {

inline constexpr int kMaxChapters = 40;

// What the mission's entry shows.
struct MissionStatus {
    bool unlocked = false;
    bool complete = false;
    bool claimed = false;  // only ever true while unlocked
};

MissionStatus GetMissionStatus(const DBUserProperty& progress, int chapter, int number);
// A mission that was won and whose reward was not taken yet.
bool CanClaim(const DBUserProperty& progress, int chapter, int number);
// Pays the mission's first reward row once: the mission is marked claimed and saved before the grant, then revealed.
// Anything else does nothing. Posts "UpdateChallengeTab" once paid.
Task<> ClaimReward(Shared<DBChallengeMode> row);

}  // namespace ChallengeMissions
