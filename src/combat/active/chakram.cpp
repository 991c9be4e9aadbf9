/*
 * Moves a solid blade that steers itself by its contacts. StartMove sets direction, speed and
 * lifetime; OnCollisionEnter first lets ReflectOffEnemy choose the new course, then deals the hit.
 * While splits remain, that step also spawns copies, which go through StartMove themselves.
 * m_MoveDirection and m_Speed, not the body's velocity, are the record of the course.
 */
#include "combat/active/chakram.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/run_field.h"

void Chakram::OnCreate() {
    ActiveProjectile::OnCreate();
    if (!m_Rigidbody) m_Rigidbody = GetNode().Get<Body>();
    if (!m_ChakramCollider) m_ChakramCollider = GetNode().Get<Collider>();
}

void Chakram::ResetData() {
    // Drawn at launch and again at each contact, so a later strike on the same enemy counts as a
    // new hit.
    m_DmgIDInstance = RunField::NewHitID();
}

// Switches the flag and the collider together, so a blade that may not strike also passes through
// enemies instead of bouncing off them.
void Chakram::SetCanDamage(bool can) {
    m_CanDamage = can;
    if (m_ChakramCollider) m_ChakramCollider->SetEnabled(can);
}

void Chakram::StartMove(Vec2 direction, float speed, bool canDamageImmediately, float delayResetData) {
    ResetData();
    UpdateRenderOrder();
    IS_ACTIVE = true;
    if (canDamageImmediately) {
        SetCanDamage(true);
    } else {
        EnterCooldown(delayResetData);
    }
    // Unit length, so that m_Speed alone sets the pace here and after each rebound.
    m_MoveDirection = Normalized(direction);
    m_Speed = speed;
    if (m_ChakramParticle) m_ChakramParticle->Play();
    if (m_Rigidbody) m_Rigidbody->SetVelocity(m_MoveDirection * m_Speed);
    m_StartTime = Time::Now();
    const float longer = m_Hero ? std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration) : 0;
    m_LifeTime *= longer + 1;
}

void Chakram::EnterCooldown(float delay) {
    SetCanDamage(false);
    WaitToCallFunc(delay, false, [this] { SetCanDamage(true); });
}

void Chakram::Update() {
    // Not gated by IS_ACTIVE, so the picture keeps spinning while End shrinks the blade.
    if (m_ChakramSprite) m_ChakramSprite->GetNode().Rotate(m_SpinSpeed * Time::Delta());
}

void Chakram::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    if (Time::Now() >= m_StartTime + m_LifeTime) End();
}

void Chakram::OnCollisionEnter(const Collision& collision) {
    if (!IS_ACTIVE || !m_CanDamage || !collision.other.HasTag("Enemy")) return;
    const Ref<EnemyController> enemy = collision.other.GetNode().GetInParents<EnemyController>();
    // Comes before the checks below, so the blade also rebounds off an enemy that cannot be hurt
    // now. It draws the new hit identity as well, which the hit below carries. A contact that
    // causes a split still deals its damage, since m_CanDamage was tested above.
    ReflectOffEnemy(collision);
    if (!enemy || !enemy->CanHitted() || !m_Hero) return;
    SoundConfig::getInstance().PlaySoundChakramImpact();
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    hit.m_InstanceID = m_DmgIDInstance;
    enemy->DoHitted(hit);
}

void Chakram::ReflectOffEnemy(const Collision& collision) {
    if (m_CloneAttempt < 1) {
        // A blade flying (1, 0) into a normal of (-1, 0) leaves along (-1, 0). Setting the
        // velocity from this direction replaces whatever the collision did to the body, so no
        // speed is lost.
        m_MoveDirection = Reflect(m_MoveDirection, collision.normal);
        if (m_Rigidbody) m_Rigidbody->SetVelocity(m_MoveDirection * m_Speed);
    } else {
        const int copies = m_CloneAmount;
        // The blade itself takes one share of the circle: two copies give steps of 120 degrees,
        // with the original at 90 and the copies at 210 and 330.
        const float step = 360.0f / static_cast<float>(copies + 1);
        // Lowered before the copies are made, because they inherit it. From 2 splits and two
        // copies each, one blade becomes 3, then at most 9, and then they just rebound.
        --m_CloneAttempt;
        m_MoveDirection = {0, 1};
        if (m_Rigidbody) m_Rigidbody->SetVelocity(m_MoveDirection * m_Speed);
        ResetData();
        EnterCooldown(0.5f);
        const float range = m_Hero ? std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange) : 0;
        // m_Scale is the size without the range bonus, which is applied afresh here, so later
        // generations do not grow: 1.2 with a bonus of 0.5 is 1.8 each time.
        const float size = m_Scale * (range + 1);
        for (int i = 1; i <= copies; ++i) CloneChakram(FromAngle(90 + static_cast<float>(i) * step), {size, size});
    }
    ResetData();
}

void Chakram::CloneChakram(Vec2 direction, Vec2 sizeScale) {
    if (!m_ChakramPrefabRef) return;
    const Ref<Chakram> copy = m_ChakramPrefabRef.Spawn(Position());
    if (!copy) return;
    // Passed on so that the copy can split in its turn; without a template a split makes no
    // copies.
    copy->m_ChakramPrefabRef = m_ChakramPrefabRef;
    copy->GetNode().SetLocalScale(sizeScale);
    copy->m_Scale = m_Scale;
    copy->m_Hero = m_Hero;
    copy->m_Source = m_Source;
    copy->m_DmgRatio = m_DmgRatio;
    copy->m_LifeTime = m_LifeTime;
    copy->m_CloneAttempt = m_CloneAttempt;
    copy->StartMove(direction, m_Speed, false, 0.5f);
}

void Chakram::End() {
    StopAllRoutines();
    // Cleared before the shrink, so LateUpdate does not call End again each frame and contacts no
    // longer strike. The blade goes back to its pool at scale 0, and both places that spawn one
    // set the scale anew.
    IS_ACTIVE = false;
    Node& node = GetNode();
    Tweens::Kill(node);
    Tweens::Scale(node, 0, 0.5f).OnComplete([self = Ref<Chakram>(*this)] {
        if (!self) return;
        if (self->m_ChakramParticle) self->m_ChakramParticle->Stop();
        Pool::Despawn(self->GetNode());
    });
}

void Chakram::ForceEnd() {
    StopAllRoutines();
    IS_ACTIVE = false;
    // Also drops a shrink under way, whose completion would otherwise despawn the blade a second
    // time.
    Tweens::Kill(GetNode());
    Pool::Despawn(GetNode());
}
