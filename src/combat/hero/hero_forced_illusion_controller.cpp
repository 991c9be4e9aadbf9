#include "combat/hero/hero_forced_illusion_controller.h"

#include "run/core/in_game_manager.h"

// Decoys shown outside a run have no manager to tell.
void HeroForcedIllusionController::OnEnable() {
    if (!InGameManager::HasInstance()) return;
    InGameManager::AddHeroForcedIllusion(*this);
    InGameManager::NotifyChangeEnemiesTarget();
}

void HeroForcedIllusionController::OnDisable() {
    if (!InGameManager::HasInstance()) return;
    InGameManager::RemoveHeroForcedIllusion(*this);
    InGameManager::NotifyChangeEnemiesTarget();
}
