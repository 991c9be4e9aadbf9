/*
 * Decides which touches count as hits and whether the bolt flies on, and rolls the damage, which
 * the bolt and the star do differently.
 */
#include "combat/weapons/crossbow_projectile.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

void CrossbowProjectile::OnCreate() {
    SkillProjectile::OnCreate();
    // Set after the base call, so nothing done there can undo it.
    m_IsSkill = false;
}

void CrossbowProjectile::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    if (Strike(*enemy, m_DmgIDInstance) && !m_IsPiercing) End();
}

void CrossbowProjectile::UpdateRenderOrder() {
    if (m_Look) {
        if (const Ref<SpriteRenderer> sprite = m_Look->Get<SpriteRenderer>()) sprite->SetSortingOrder(156);
    }
    if (m_ArrowParticle) m_ArrowParticle->SetSortingOrder(80);
}

DamModel CrossbowProjectile::RollHit() const {
    // A bonus of 0.2 turns a ratio of 1.5 into 1.8; zero or a negative bonus leaves the ratio
    // alone.
    const float bonus = m_Hero->m_HeroData->m_CrossbowDmgBonus;
    DamModel hit = RollHeroHit(*this, m_DmgRatio * (bonus > 0 ? 1 + bonus : 1), false, m_DmgEffect);
    hit.m_DamType = DamType::Bullet;
    return hit;
}

DamModel Shuriken::RollHit() const {
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    // Changed after the roll, which is made with true where the bolt passes false.
    hit.m_DamBySkill = false;
    hit.m_DamType = DamType::Bullet;
    return hit;
}
