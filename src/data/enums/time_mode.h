#pragma once

#include "engine/reflect/enum.h"

// A mission's length. It picks the curve along which enemies grow, and caps the survived time.
GV_ENUM(TimeMode, None = -1, Minutes15, Minutes8, Minutes3, Minutes6, Minutes9, Other = 100);
