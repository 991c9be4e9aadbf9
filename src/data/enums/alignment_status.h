#pragma once

#include "engine/reflect/enum.h"

// The timed statuses that traps and side effects put on a hero.
GV_ENUM(AlignmentStatus, None, LockWeapon, LockMovement, ReverseMovement, ScarecrowTrapPoison, IceSlow, Burn);
