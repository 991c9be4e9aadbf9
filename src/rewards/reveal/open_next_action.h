#pragma once

#include "engine/reflect/enum.h"

// How the player left a reward reveal; its caller decides what follows.
GV_ENUM(OpenNextAction, None, GoToChest, ChangeItem);
