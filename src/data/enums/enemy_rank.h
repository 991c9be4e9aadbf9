#pragma once

#include "engine/reflect/enum.h"

GV_ENUM(EnemyRank, Mob, Boss, Elite);

// Stable never moves and takes no knock-back, Chase re-aims at its target, Dive keeps its first direction.
GV_ENUM(EnemyMoveType, Stable, Chase, Dive);

GV_ENUM(FireType, None, SpreadShoot, RoundShoot);
