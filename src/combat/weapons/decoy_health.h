#pragma once

#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

class BloodBar;
class ZombieTargetAttack;
struct DamModel;

// The hit points of a weapon's summon that enemies may strike: each hit that lands costs whole points, shows its
// number and leaves the summon out of reach for 0.2 s, in which further hits are absorbed. At 0 it reports that it
// is down, once.
class DecoyHealth : public Component {
public:
    static constexpr float kImmortalAfterHit = 0.2f;

    // Full, with the bar full.
    void SetHP(float hp);
    // True once the hit is dealt with, absorbed or taken.
    bool TakeHit(const DamModel& hit);
    void DoImmortal(float seconds);
    void EndImmortal();

    float currentHP = 0, maxHP = 0;
    bool IS_IMMORTAL = false;
    Ref<BloodBar> m_HPBar;
    Ref<Node> m_TextDamSpawner;
    Ref<ZombieTargetAttack> m_ZombieTargetAttack;  // enemies may not pick it while it is out of reach
    Action<> m_OnDown;

private:
    Routine IImmortal(float seconds);

    RoutineHandle m_Immortal;
};
