/*
 * Strikes each hittable enemy the ball touches and bursts it at its hit limit.
 */
#include "combat/gear/pirate_cannon_ball.h"

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"

void PirateCannonBall::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    DamModel hit = RollHit();
    if (m_Hero->m_HeroData->m_PirateCannonDMGx2) hit.m_Dam *= 2;
    // All strikes of one ball in passing carry the same id.
    hit.m_InstanceID = m_DmgIDInstance;
    hit.m_Knockback = m_Knockback;
    if (m_Knockback > 0) hit.m_ImpactDirect = m_MoveDirection;
    Deliver(*enemy, hit);
    // Counts this strike first: with a limit of 3, the third one bursts the ball.
    if (++currentHitCount >= m_MaxHitCount) DoBoom();
}
