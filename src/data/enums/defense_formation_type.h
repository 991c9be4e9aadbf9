#pragma once

#include "engine/reflect/enum.h"

// How the defended targets stand.
GV_ENUM(DefenseFormationType, Default, Horizontal2, Vertical2, Triangular, TriangularInvert, Square);
