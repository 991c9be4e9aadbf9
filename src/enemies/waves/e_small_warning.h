#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class ParticleSystem;
class Rig;

// A mark on the ground where something is about to strike: it shows for its life, and at its event time tells its
// creator, which then makes the strike happen there. A warning that ends before its event time never tells.
class E_SmallWarning : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Gameplay/Characters/Enemy/SmallWarning";

    // Starts over; the particles run `timeScale` times as fast.
    void Deploy(float timeScale);
    void ClearCallback() { m_OnEventPlay = nullptr; }
    // Back to the pool, with nothing pending.
    void End();

    Action<Node&> m_OnEventPlay;
    Ref<ParticleSystem> m_EffectParticle;
    Ref<Rig> m_Look;  // plays "warning", timed to fill up as the event comes
    float m_LifeTime = 1.2f;
    float m_TimeToPlayEvent = 1;

protected:
    // What happens at the event time; a plain warning only tells its creator.
    virtual void PlayEvent();

private:
    Routine ILife();
};
