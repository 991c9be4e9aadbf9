#include "run/state/saved_run_scene.h"

SavedRunScene CaptureSavedRunScene() {
    // TODO(run): the hero in control of InGameManager (its hit points over its base ones, its place and name code),
    // the endless party, the defended targets and the live pickups of the run scene (InGameBase).
    return {};
}
