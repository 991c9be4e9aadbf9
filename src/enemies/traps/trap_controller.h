#pragma once

#include "data/catalogue/enemies/dam_effect_model.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class Collider;
class HeroController;

// Something on the battlefield that acts on the hero once the hero's hit box touches it. The run places the spawned
// kinds on free places of the map, arms them after setting their end callbacks, and ends every live one when the run
// stops; each returns itself to its pool when it is done.
class TrapController : public Component {
public:
    void OnCreate() override;
    // Empties OnTrapEnd, so that a pooled trap never keeps the handlers of its last life.
    virtual void ClearCallback();
    virtual void ActiveTrap();
    virtual void DeActiveTrap();
    virtual void EndTrap() {}

    // The hero whose hit box `other` is, when the trap is armed and that is what touched it; else none.
    HeroController* TouchingHero(const Collider& other) const;

    bool IS_ACTIVE = false;
    Ref<Node> m_CacheTransform;
    int m_TrapID = 0;   // the map's place, for the spawner's handlers
    int m_GroupID = 0;  // the owner the spawner records
    Event<TrapController&> OnTrapEnd;

protected:
    // What every spawned kind does at its end: disarm, tell the spawner, and go back to the pool. Once per life.
    void FinishTrap();
};

// A trap that hits whoever stays inside it: its trigger is switched off and on every `timeUpdate` seconds of game
// time, which reports everything inside as a fresh contact.
class TrapDPS : public TrapController {
public:
    void OnCreate() override;
    virtual void CalcDam() {}
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    float m_Dam = 100;
    Ref<Collider> m_Collider;
    float timeCount = 0;
    float timeUpdate = 0.5f;
    DamEffectModel m_DmgEffect;

protected:
    // One blow of m_Dam to the hero, as the ground's poison and spikes deal it: melee, carrying m_DmgEffect when it has
    // a kind. A hero immune to ground poison takes nothing.
    void HitHero(HeroController& hero) const;
};
