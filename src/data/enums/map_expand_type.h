#pragma once

#include "engine/reflect/enum.h"

// How a run's map grows around the hero: without end, not at all, or upwards and downwards only.
GV_ENUM(MapExpandType, Infinity, Square, OnlyVertical);
