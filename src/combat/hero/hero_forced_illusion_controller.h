#pragma once

#include "engine/scene/component.h"

class ZombieTargetAttack;

// A decoy that every mob must attack while it is switched on, in place of the hero.
class HeroForcedIllusionController : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<ZombieTargetAttack> m_ZombieTargetAttack;
};
