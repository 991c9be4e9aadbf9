#pragma once

#include "engine/scene/component.h"

class ZombieTargetAttack;

// The area round a mushroom that draws mobs to it: a mob walking in goes for the mushroom's target point, and one
// walking out while still after it picks a target afresh. Elites and bosses pay it no mind.
class ShroomProvoke : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<ZombieTargetAttack> m_TargetAttack;
};
