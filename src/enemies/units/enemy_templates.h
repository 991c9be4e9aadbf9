#pragma once

#include "engine/scene/component.h"

struct DBEnemyLook;

// Builds an enemy of one look row on `root`, as the row's registered template does. False, building nothing, for a
// class that does not exist.
bool BuildEnemy(Node& root, const DBEnemyLook& row);
