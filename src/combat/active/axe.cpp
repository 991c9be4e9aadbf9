/*
 * Runs one axe from its growth to its return to the pool. StartAxe takes a hit identity, starts
 * the growth and sets IS_ACTIVE; from then on Update renews the identity on a timer and
 * OnTriggerEnter turns touches into hits that carry it. End and ForceEnd clear the flag first, so
 * a shrinking axe still spins but no longer hurts.
 */
#include "combat/active/axe.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/skills/active_projectile.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/run_field.h"

void Axe::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
}

void Axe::ResetData() {
    m_DmgIDInstance = RunField::NewHitID();
    currentTime = 0;
}

void Axe::StartAxe(float size) {
    ResetData();
    UpdateRenderOrder();
    Node& node = GetNode();
    // A tween left on the node would fight the growth over the same scale.
    Tweens::Kill(node);
    node.SetLocalScale(0);
    // A negative bonus counts as none. With a bonus of 0.5 and a size of 1.2 the axe grows to 1.8.
    const float range = m_Hero ? std::max(m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange, 0.0f) : 0;
    Tweens::Scale(node, (range + 1) * size, 0.5f);
    if (m_AxeParticle) m_AxeParticle->Play();
    IS_ACTIVE = true;
}

void Axe::Update() {
    if (m_AxeSprite) m_AxeSprite->GetNode().Rotate(m_SpinSpeed * Time::Delta());
    if (!IS_ACTIVE) return;
    currentTime += Time::Delta();
    if (currentTime >= m_TimeBeforeRefreshDMG) ResetData();
}

void Axe::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    SoundConfig::getInstance().PlaySoundAxeImpact();
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    hit.m_DamType = DamType::Melee;
    hit.m_InstanceID = m_DmgIDInstance;
    // Pushes away from the hero, not from the axe, which may touch the enemy from any side.
    hit.m_ImpactDirect = Normalized(enemy->Position() - m_Hero->Position());
    hit.m_Knockback = m_Knockback;
    enemy->DoHitted(hit);
}

void Axe::End() {
    IS_ACTIVE = false;
    Node& node = GetNode();
    Tweens::Kill(node);
    // The node can be gone before the second is over, hence the checked reference.
    Tweens::Scale(node, 0, 1).OnComplete([ref = Ref<Node>(node)] {
        if (ref) Pool::Despawn(*ref);
    });
}

void Axe::ForceEnd() {
    IS_ACTIVE = false;
    Tweens::Kill(GetNode());
    Pool::Despawn(GetNode());
}
