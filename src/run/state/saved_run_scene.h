#pragma once

#include "run/state/saved_run_record.h"

// The hero in control, its party, the defended target and the pickups of the run scene that is playing. No hero when
// no run scene is playing.
SavedRunScene CaptureSavedRunScene();
