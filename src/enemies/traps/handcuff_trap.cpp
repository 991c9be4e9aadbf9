/*
 * Locks the hero's weapons for a configured time at the first touch, then plays the closing
 * animation that ends the trap.
 */
#include "enemies/traps/handcuff_trap.h"

#include "combat/hero/player_hero_alignment.h"
#include "data/config/game_config_manager.h"

void HandcuffTrap::OnCreate() {
    AnimatedTrap::OnCreate();
    BindAnimation(m_HandcuffAnimation, m_AnimationIdle, m_AnimationDie);
}

void HandcuffTrap::OnTriggerEnter(Collider& other) {
    if (!Victim(other)) return;
    PlayerHeroAlignment::getInstance().Inflict(AlignmentStatus::LockWeapon,
                                               GameConfigManager::getInstance().CF_TIME_EFFECT_TRAP_HANDCUFF);
    // Disarmed before the animation, so touching the closing shackles inflicts nothing more.
    m_CanTrap = false;
    PlayEnd();
}
