/*
 * Plays one lightning strike and hurts the enemies in its area. Strike starts the animation and
 * schedules Zap, and the end of the animation calls End, which despawns the node. The spawner has
 * to fill in the hero, source and damage ratio first, since Zap and the patch left behind both
 * work from them.
 */
#include "combat/active/mjolnir.h"

#include "combat/active/stormbreaker_sub.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "foundation/sound/sound_config.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"

void Mjolnir::OnCreate() {
    ActiveProjectile::OnCreate();
    InitAnim();
}

void Mjolnir::InitAnim() {
    if (!m_LightningAnimation) return;
    // Added once at creation and kept through later uses of the object; the test ignores other
    // animations and a completion that arrives after End.
    m_LightningAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        if (IS_ACTIVE && entry.Name() == m_AnimationName) End();
    });
}

void Mjolnir::UpdateRenderOrder() {
    if (m_LightningAnimation) m_LightningAnimation->SetSortingOrder(156);
}

void Mjolnir::ResetData() {
    m_DmgIDInstance = RunField::NewHitID();
}

void Mjolnir::PlayAnim() {
    if (!m_LightningAnimation) return;
    m_LightningAnimation->Restart(0, m_AnimationName);
}

void Mjolnir::Strike() {
    UpdateRenderOrder();
    ResetData();
    IS_ACTIVE = true;
    PlayAnim();
    SoundConfig::getInstance().PlaySoundMjolnir();
    WaitToCallFunc(m_TimeBeforeZap, false, [this] { Zap(); });
}

void Mjolnir::Zap() {
    if (!m_ZapCollider || !m_Hero) return;
    // One enemy may turn up through several colliders, each taking one of the kMostHits places;
    // the shared hit ID marks them all as the same strike.
    for (const Ref<Collider>& collider : Physics::Overlap(*m_ZapCollider, Layers::Enemy, kMostHits)) {
        if (!collider || !collider->HasTag("Enemy")) continue;
        const Ref<EnemyController> enemy = collider->GetNode().GetInParents<EnemyController>();
        if (!enemy || !enemy->CanHitted()) continue;
        DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
        hit.m_DamType = DamType::Laser;
        hit.m_InstanceID = m_DmgIDInstance;
        enemy->DoHitted(hit);
    }
}

void Mjolnir::SpawnSecondStrike() {
    if (!m_SecondStrikePrefab || !m_Hero) return;
    const Ref<StormbreakerSub> patch = m_SecondStrikePrefab.Spawn(Position());
    if (!patch) return;
    patch->m_Hero = m_Hero;
    patch->m_Source = m_Source;
    // With a buffed skill damage of 100, a ratio of 2 and a second ratio of 0.2, the patch gets
    // 40.
    patch->m_Dmg = m_Hero->m_DmgSkillWithBuff * m_DmgRatio * m_SecondDmgRatio;
    patch->StartEffect();
}

void Mjolnir::End() {
    // A zap still waiting must not go off once the node is back in the pool.
    CancelInvokes();
    StopAllRoutines();
    // The patch copies this strike's position, hero and ratio, so it is spawned before the node is
    // given up.
    if (m_DamageAfterZap) SpawnSecondStrike();
    if (m_LightningAnimation) m_LightningAnimation->ClearTrack(0);
    IS_ACTIVE = false;
    Pool::Despawn(GetNode());
}
