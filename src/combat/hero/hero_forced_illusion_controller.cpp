#include "combat/hero/hero_forced_illusion_controller.h"

#include "rules/field/run_field.h"

// Decoys shown outside a run have no manager to tell.
void HeroForcedIllusionController::OnEnable() {
    if (!RunField::HasRun()) return;
    RunField::AddHeroForcedIllusion(*this);
    RunField::NotifyChangeEnemiesTarget();
}

void HeroForcedIllusionController::OnDisable() {
    if (!RunField::HasRun()) return;
    RunField::RemoveHeroForcedIllusion(*this);
    RunField::NotifyChangeEnemiesTarget();
}
