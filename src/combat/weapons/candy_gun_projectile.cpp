/*
 * Adds a growth tween at launch and a burst at the end to the bolt's flight.
 */
#include "combat/weapons/candy_gun_projectile.h"

#include "combat/effects/gun_effect.h"
#include "engine/tween/tweens.h"

void CandyGunProjectile::StartMove(Vec2 direction, float speed) {
    SkillProjectile::StartMove(direction, speed);
    Tweens::Kill(GetNode());
    Tweens::Scale(GetNode(), m_Scale, 0.5f);
}

void CandyGunProjectile::End() {
    // A candy that is already inactive ends without a burst.
    if (IS_ACTIVE) DoAnimBoom();
    Tweens::Kill(GetNode());
    CrossbowProjectile::End();
}

void CandyGunProjectile::DoAnimBoom() {
    GunEffect::SpawnImpact(m_ImpactEffect, Position());
}
