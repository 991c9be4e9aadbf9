#pragma once

#include "engine/reflect/enum.h"

// The state of a cell of a merge grid: it can be picked, it is picked, or it cannot be picked now.
GV_ENUM(ItemFuseStatus, Default, OnCheck, OnLock);
