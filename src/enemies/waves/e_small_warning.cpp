/*
 * Runs a warning mark taken from the pool: deploying it restarts its effects and one timed
 * routine, which tells the creator at the event time and gives the node back when its life is
 * over.
 */
#include "enemies/waves/e_small_warning.h"

#include <algorithm>

#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/async/waits.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"

void E_SmallWarning::Deploy(float timeScale) {
    StopAllRoutines();
    if (m_EffectParticle) {
        m_EffectParticle->Stop();
        m_EffectParticle->SetSimulationSpeed(timeScale);
        m_EffectParticle->Play();
    }
    if (m_Look && m_Look->HasAnimation("warning")) {
        // The animation is stretched or squeezed to the lead time: one of 2 seconds with a lead of
        // 1 plays at double speed. Without an event time it fills the whole life.
        const float lead = m_TimeToPlayEvent > 0 ? m_TimeToPlayEvent : m_LifeTime;
        TrackEntry& entry = m_Look->Play("warning");
        if (lead > 0) entry.SetSpeed(m_Look->DurationOf("warning") / lead);
    }
    StartRoutine(ILife());
}

// The event and the end on one clock, so that an event due at the end or after it never comes.
Routine E_SmallWarning::ILife() {
    const bool tells = static_cast<bool>(m_OnEventPlay);
    const float eventAt = std::max(m_TimeToPlayEvent, 0.0f);
    if (tells && eventAt <= 0) PlayEvent();
    if (tells && eventAt > 0 && eventAt < m_LifeTime) {
        co_await Seconds(eventAt);
        PlayEvent();
        // Only the rest of the life: 0.2 seconds when the life is 1.2 and the event comes at 1.
        co_await Seconds(m_LifeTime - eventAt);
    } else if (m_LifeTime > 0) {
        co_await Seconds(m_LifeTime);
    }
    End();
}

void E_SmallWarning::PlayEvent() {
    CallIfSet(m_OnEventPlay, GetNode());
}

void E_SmallWarning::End() {
    StopAllRoutines();
    Pool::Despawn(GetNode());
}
