#pragma once

#include "engine/reflect/enum.h"

// The weapons whose name code alone gives their hits a kind of damage of their own.
GV_ENUM(GunType, Electric, Laser, Fire);
