#include "combat/active/thornvines.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_hit.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "rules/field/run_field.h"

void Thornvines::OnCreate() {
    ActiveProjectile::OnCreate();
    InitAnim();
}

void Thornvines::InitAnim() {
    if (!m_ThornvineAnimation) return;
    m_ThornvineAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        if (entry.Name() == m_AnimationName) End();
    });
}

void Thornvines::UpdateRenderOrder() {
    if (m_ThornvineAnimation) m_ThornvineAnimation->SetSortingOrder(kFrontOrder);
}

// One identity for the whole patch, shared by all its boxes.
void Thornvines::ResetData() {
    m_DmgIDInstance = RunField::NewHitID();
}

void Thornvines::PlayAnim() {
    for (const Ref<Rig>& rig : {m_ThornvineAnimation, m_ThornvineAnimation2}) {
        if (!rig) continue;
        rig->Restart(0, m_AnimationName);
    }
}

void Thornvines::Deploy() {
    UpdateRenderOrder();
    ResetData();
    IS_ACTIVE = true;
    PlayAnim();
}

void Thornvines::HurtEnemy(EnemyController& enemy) {
    if (!m_Hero) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    hit.m_InstanceID = m_DmgIDInstance;
    hit.m_DamBySkill = false;  // the skill attack, with a plain hit's number
    enemy.DoHitted(hit);
}

// The boxes stay on until the patch is back in its pool, and still hurt whoever it has not hurt yet.
void Thornvines::End() {
    CancelInvokes();
    StopAllRoutines();
    for (const Ref<Rig>& rig : {m_ThornvineAnimation, m_ThornvineAnimation2})
        if (rig) rig->ClearTracks();
    IS_ACTIVE = false;
    WaitToCallFunc(kReturnDelay, false, [this] { Pool::Despawn(GetNode()); });
}

void ThornvinesDmgBox::OnCreate() {
    if (!m_Collider) m_Collider = GetNode().Get<Collider>();
}

void ThornvinesDmgBox::OnTriggerEnter(Collider& other) {
    if (!m_ThornvinesHost || !other.HasTag("Enemy")) return;
    const Ref<EnemyController> enemy = other.Get<EnemyController>();
    if (enemy && enemy->CanHitted()) m_ThornvinesHost->HurtEnemy(*enemy);
}
