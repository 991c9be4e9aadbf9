#pragma once

#include "engine/reflect/enum.h"

// The four kinds of wave in a round. A big wave is the huge wave that the banner announces.
GV_ENUM(WaveType, Normal, Big, Elite, Boss);
