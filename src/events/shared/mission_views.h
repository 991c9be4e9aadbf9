#pragma once

#include "data/mini_event/mini_event_types.h"
#include "foundation/kit/view.h"

class MiniEventMissionPanel;

namespace kit {

// An event's missions tab, for its popup's template: the easy and hard sections, each under its title and timer, and
// the special row.
View MissionPanel(MiniEventType type);

}  // namespace kit
