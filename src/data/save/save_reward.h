#pragma once

#include "engine/async/task.h"
#include "engine/core/shared.h"

struct BaseRewardData;

namespace DBHelper {

// Stores the pieces, stones and heroes that a grant created, announces them, and queues their uploads. The save row
// is the caller's to save.
void SaveBaseReward(const Shared<BaseRewardData>& data);
// The same without the uploads.
Task<> SaveBaseRewardAsync(Shared<BaseRewardData> data);

}  // namespace DBHelper
