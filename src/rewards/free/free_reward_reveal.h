#pragma once

#include "engine/async/task.h"
#include "engine/core/shared.h"

struct BaseRewardData;

// What every free reward does once granted.
namespace FreeRewards {

// Tells the currency header and every wallet on screen that balances changed.
void RefreshCurrencyHeader();
// Shows the whole reward at once, with no way to the chest; completes once the reveal has closed.
Task<> RevealGranted(Shared<BaseRewardData> reward);

}  // namespace FreeRewards
