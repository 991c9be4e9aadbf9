/*
 * Finds the colliders on the hero hit box layer that overlap the area and passes the same hit to
 * the hero behind each trigger box.
 */
#include "enemies/boss_attacks/hero_blast.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"

void BlastHeroes(EnemyController& owner, const Collider& area, int most) {
    DamModel hit;
    hit.m_Dam = owner.m_DMGShoot;
    hit.m_DamType = DamType::Bullet;
    // The limit goes to the query, so a collider that the loop then skips may still use up a
    // place.
    for (const Ref<Collider>& collider : Physics::Overlap(area, Layers::HeroHitBox, most)) {
        if (!collider || !collider->IsTrigger() || !collider->HasTag(GameTag::HERO_HITBOX)) continue;
        const Ref<HeroHitboxController> box = collider->Get<HeroHitboxController>();
        if (box && box->m_Hero) box->m_Hero->DoHittedByEnemies(hit, &owner);
    }
}
