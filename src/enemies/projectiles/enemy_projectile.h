#pragma once

#include "engine/scene/component.h"

class EnemyController;

// The base of every enemy projectile: it knows who fired it, so that a hit on the hero names its attacker.
class EnemyProjectile : public Component {
public:
    Ref<EnemyController> m_Owner;
};
