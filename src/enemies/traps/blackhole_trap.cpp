/*
 * Starts one countdown at the hero's first touch and ends the trap when it runs out; activating
 * the trap again clears the request.
 */
#include "enemies/traps/blackhole_trap.h"

#include "data/config/game_config_manager.h"
#include "engine/render/particle_system.h"

void BlackholeTrap::ActiveTrap() {
    TrapController::ActiveTrap();
    if (m_BlackholeEffect) m_BlackholeEffect->Play();
    m_RequestToDespawn = false;
}

void BlackholeTrap::OnTriggerEnter(Collider& other) {
    if (m_RequestToDespawn || !TouchingHero(other)) return;
    // Further touches are ignored from here on, so they cannot restart the countdown.
    m_RequestToDespawn = true;
    Invoke("EndTrap", GameConfigManager::getInstance().CF_DURATION_TRAP_BLACKHOLE, [this] { EndTrap(); });
}

void BlackholeTrap::EndTrap() {
    CancelInvoke("EndTrap");
    FinishTrap();
}
