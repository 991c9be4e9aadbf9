/*
 * Deals m_Dam on each contact that the base class reports and stays armed afterwards, so the blows
 * repeat until EndTrap.
 */
#include "enemies/traps/spike_trap.h"

#include "data/config/game_config_manager.h"
#include "engine/physics/collider.h"
#include "rules/field/run_field.h"

void SpikeTrap::CalcDam() {
    // TrapDPS::OnCreate calls this: a base of 40 at a scale of 1.5 gives 60.
    m_Dam = GameConfigManager::getInstance().CF_BASE_DMG_TRAP_SPIKE * RunField::State().m_EnemyDMGScaleStats;
}

void SpikeTrap::ActiveTrap() {
    TrapDPS::ActiveTrap();
    if (m_Collider) m_Collider->SetEnabled(true);
}

void SpikeTrap::OnTriggerEnter(Collider& other) {
    if (HeroController* hero = TouchingHero(other)) HitHero(*hero);
}

void SpikeTrap::EndTrap() {
    FinishTrap();
}
