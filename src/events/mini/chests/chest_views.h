#pragma once

#include "data/mini_event/mini_event_types.h"
#include "foundation/kit/view.h"

namespace kit {

// An event's progress chests over their bar, for a play panel's template.
View RewardProgressBar(MiniEventType type);

}  // namespace kit
