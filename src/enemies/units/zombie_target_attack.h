#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class BoxCollider;

// What an enemy aims at: one on the hero, one on each decoy and on each defended object.
class ZombieTargetAttack : public Component {
public:
    void OnCreate() override;

    bool IS_HERO = true;
    bool IS_FORCED_DISTANCE = true;
    bool CAN_ATTACK = true;  // kept by the hero's side; no enemy reads it
    Ref<BoxCollider> m_BoxCollider;
    Ref<Node> m_CacheTransform;
};
