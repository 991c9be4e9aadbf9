#include "enemies/boss_attacks/skyfall_attack.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/world/layers.h"
#include "foundation/world/tags.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"

void SkyfallAttack::PlayEvent() {
    const InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase();
    if (scene && scene->IS_ENDED_GAME) return;
    Detonate();
    E_SmallWarning::PlayEvent();
}

void SkyfallAttack::Detonate() {
    if (m_Look && m_Look->HasAnimation("boom")) m_Look->Play("boom");
    if (!m_Owner || !m_ExplosionCollider) return;
    DamModel hit;
    hit.m_Dam = m_Owner->m_DMGShoot;
    hit.m_DamType = DamType::Bullet;
    for (const Ref<Collider>& collider : Physics::Overlap(*m_ExplosionCollider, Layers::HeroHitBox, kMostHits)) {
        if (!collider || !collider->m_IsTrigger || !collider->HasTag(GameTag::HERO_HITBOX)) continue;
        const Ref<HeroHitboxController> box = collider->Get<HeroHitboxController>();
        if (box && box->m_Hero) box->m_Hero->DoHittedByEnemies(hit, m_Owner.Get());
    }
}
