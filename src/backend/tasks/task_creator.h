#pragma once

#include <string>

#include "engine/core/shared.h"

struct BaseRewardData;

// Queues the uploads that tell the backend what changed on the device.
namespace TaskCreator {

void AddTaskUpdateGameData();
void AddTaskUpdateHeroId(const std::string& heroUid);
// The saved game, and each piece, stone and hero that the grant created.
void UpdateReward(const Shared<BaseRewardData>& reward);

}  // namespace TaskCreator
