#pragma once

#include <string>

#include "enemies/traps/trap_controller.h"

class Rig;
class TrackEntry;

// A trap that a rig shows: it idles until the hero touches it, plays its last animation once, and ends when that
// completes. A rig without that animation ends the trap at once, so that a missing look never leaves it standing.
class AnimatedTrap : public TrapController {
public:
    void ActiveTrap() override;
    void EndTrap() override;

    bool m_CanTrap = false;

protected:
    // At creation: the rig, the animation it idles in, and the one whose end ends the trap.
    void BindAnimation(const Ref<Rig>& rig, std::string idle, std::string end);
    // A hero touching the armed trap for the first time; none after that.
    HeroController* Victim(const Collider& other) const { return m_CanTrap ? TouchingHero(other) : nullptr; }
    void PlayEnd();
    virtual void OnEndAnimation() { EndTrap(); }

private:
    void OnComplete(const TrackEntry& entry);

    Ref<Rig> m_Rig;
    std::string m_Idle, m_End;
};
