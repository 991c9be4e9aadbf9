#include "combat/damage/dam_fx.h"

// TODO(combat): the ticks, their timing, the status icons on the hero and the return to the pool.

void DamFX::StartDamFXHero(HeroController&, EnemyController*, const DamEffectModel&, bool) {}

void DamFX::StartDamFX(EnemyController&, const DamEffectModel&) {}

void DamFX::EndFX() {}
