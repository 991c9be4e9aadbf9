/*
 * Ties a trap's life to its rig: ActiveTrap arms it and loops the idle, PlayEnd plays the last
 * animation, and OnComplete then ends the trap.
 */
#include "enemies/traps/animated_trap.h"

#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"

void AnimatedTrap::BindAnimation(const Ref<Rig>& rig, std::string idle, std::string end) {
    m_Rig = rig;
    m_Idle = std::move(idle);
    m_End = std::move(end);
    if (m_Rig) m_Rig->m_OnComplete.Add(this, &AnimatedTrap::OnComplete);
}

void AnimatedTrap::ActiveTrap() {
    TrapController::ActiveTrap();
    m_CanTrap = true;
    if (!m_Rig) return;
    m_Rig->ClearTracks();
    m_Rig->Restart(0, m_Idle, true);
}

void AnimatedTrap::EndTrap() {
    FinishTrap();
}

void AnimatedTrap::PlayEnd() {
    if (m_Rig && m_Rig->HasAnimation(m_End)) {
        m_Rig->Set(0, m_End);
    } else {
        OnEndAnimation();
    }
}

void AnimatedTrap::OnComplete(const TrackEntry& entry) {
    // The looping idle can complete too, so the name must match m_End before the trap ends.
    if (IS_ACTIVE && entry.Name() == m_End) OnEndAnimation();
}
