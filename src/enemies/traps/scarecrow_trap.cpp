/*
 * Catches the hero in two steps: the touch sets m_TrapHero and starts the end animation, and
 * OnEndAnimation inflicts the status before it ends the trap.
 */
#include "enemies/traps/scarecrow_trap.h"

#include "combat/hero/player_hero_alignment.h"
#include "data/config/game_config_manager.h"

void ScarecrowTrap::OnCreate() {
    AnimatedTrap::OnCreate();
    BindAnimation(m_ScarecrowAnimation, m_AnimationIdle, m_AnimationDie);
}

void ScarecrowTrap::ActiveTrap() {
    AnimatedTrap::ActiveTrap();
    // A pooled trap may still hold the catch of its last life.
    m_TrapHero = false;
}

void ScarecrowTrap::OnTriggerEnter(Collider& other) {
    if (!Victim(other)) return;
    // Lowered before the animation starts, as the trap has had its catch.
    m_CanTrap = false;
    m_TrapHero = true;
    PlayEnd();
}

// The blackout comes when the scarecrow has fallen, not at the touch.
void ScarecrowTrap::OnEndAnimation() {
    if (m_TrapHero)
        PlayerHeroAlignment::getInstance().Inflict(AlignmentStatus::ScarecrowTrapPoison,
                                                   GameConfigManager::getInstance().CF_TIME_EFFECT_TRAP_SCARECROW);
    EndTrap();
}
