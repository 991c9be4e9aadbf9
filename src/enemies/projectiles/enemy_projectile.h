#pragma once

#include "engine/scene/component.h"

// The base of every enemy projectile.
class EnemyProjectile : public Component {};
