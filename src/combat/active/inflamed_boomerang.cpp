/*
 * Moves a pair of boomerangs outward on a turning whirl, and sets such whirls down from a skill.
 * The skill gives a whirl its hero, source and damage ratio, and StartMoving hands these on to
 * both boomerangs before launching them. From then on a boomerang changes only its local x while
 * the whirl turns its own node, and the two motions together draw the spiral. The whirl alone
 * keeps the lifetime: its End halts both boomerangs and despawns the node, so every start has to
 * reset what an earlier use left behind.
 */
#include "combat/active/inflamed_boomerang.h"

#include <algorithm>

#include "combat/active/skill_looks.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/active_projectile.h"
#include "combat/skills/hero_hit.h"
#include "combat/skills/skill_aim.h"
#include "combat/skills/skill_template.h"
#include "combat/skills/wait_to_call.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/pool.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/run_field.h"

void InflamedBoomerang::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
    m_TrailChildRenderers = SkillLooks::Ribbons(GetNode());
}

void InflamedBoomerang::ResetData() {
    // All hits of one launch share this ID, which is how an enemy is hurt once a whirl by this
    // boomerang. The other boomerang draws an ID of its own.
    m_DmgIDInstance = RunField::NewHitID();
    m_Speed = 0;
    if (m_BoomerangParticle) m_BoomerangParticle->Play();
}

void InflamedBoomerang::DoIdle() {
    if (m_BoomerangSprite) m_BoomerangSprite->GetNode().SetLocalRotation(0);
}

void InflamedBoomerang::StartMove(float speed) {
    ResetData();
    DoIdle();
    UpdateRenderOrder();
    if (m_BoomerangParticle) {
        m_BoomerangParticle->Clear();
        m_BoomerangParticle->Play();
    }
    SkillLooks::RestartRibbons(m_TrailChildRenderers);
    // Set after ResetData, which zeroes the speed.
    m_Speed = speed;
    IS_ACTIVE = true;
}

void InflamedBoomerang::EndTrails() {
    SkillLooks::EndRibbons(m_TrailChildRenderers);
    if (m_BoomerangParticle) m_BoomerangParticle->Stop();
}

void InflamedBoomerang::Update() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    if (m_BoomerangSprite) m_BoomerangSprite->GetNode().Rotate(m_SpinSpeed * Time::Delta());
    Node& node = GetNode();
    // The step is along the local x axis, so the whirl's rotation bends the path. Only half the
    // speed counts: a speed of 6 moves it 3 local units a second.
    node.SetLocalPosition(node.LocalPosition() + Vec2{m_Speed * Time::Delta() * 0.5f, 0});
}

void InflamedBoomerang::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    DamModel hit = RollHeroHit(*this, m_DmgRatio, true, m_DmgEffect);
    hit.m_InstanceID = m_DmgIDInstance;
    enemy->DoHitted(hit);
}

void InflamedBase::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
}

void InflamedBase::WaitToEnd(float time, bool isRealTime) {
    // End stops all routines, so a wait still pending when the whirl ends early cannot cut short
    // the node's next use.
    StartRoutine(WaitToCall(time, isRealTime, [self = Ref<InflamedBase>(*this)] {
        if (self) self->End();
    }));
}

void InflamedBase::ResetData() {
    for (InflamedBoomerang* boomerang : {m_Boomerang.Get(), m_Boomerang2.Get()}) {
        if (boomerang) boomerang->GetNode().SetLocalPosition({0, 0});
    }
    currentAngle = 0;
    GetNode().SetRotation(0);
}

void InflamedBase::StartMoving(float speed, float size) {
    ResetData();
    SoundConfig::getInstance().PlaySoundBoomerang2();
    IS_ACTIVE = true;
    m_Speed = speed;
    // A range bonus of 0.2 and a size of 1.5 give a scale of 1.8.
    const float scale = m_Hero ? (1 + m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange) * size : size;
    for (InflamedBoomerang* boomerang : {m_Boomerang.Get(), m_Boomerang2.Get()}) {
        if (!boomerang) continue;
        boomerang->GetNode().SetLocalScale(scale);
        boomerang->m_Hero = m_Hero;
        boomerang->m_Source = m_Source;
        boomerang->m_DmgRatio = m_DmgRatio;
    }
    if (m_Boomerang) m_Boomerang->StartMove(speed);
    // The opposite sign sends the second boomerang down the other side of the arm, so the pair
    // stays symmetric about the middle.
    if (m_Boomerang2) m_Boomerang2->StartMove(-speed);
    m_StartTime = Time::Now();
    // A negative bonus counts as none, so the whirl never lasts less than m_Duration: 3 seconds
    // with a bonus of 0.5 become 4.5, with -0.5 they stay 3.
    const float longer = m_Hero ? std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration) : 0;
    m_LifeTime = m_Duration * (longer + 1);
}

void InflamedBase::Update() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    // At the default m_RotateSpeed of 1.5 this is 1.5 * 360 * 0.5 = 270 degrees a second, and the
    // minus sign makes it clockwise.
    currentAngle += m_RotateSpeed * -360 * Time::Delta() * 0.5f;
    GetNode().SetRotation(currentAngle);
}

void InflamedBase::LateUpdate() {
    if (RunField::IsPaused() || !IS_ACTIVE) return;
    if (Time::Now() >= m_StartTime + m_LifeTime) End();
}

void InflamedBase::End() {
    StopAllRoutines();
    IS_ACTIVE = false;
    // The boomerangs have no lifetime of their own, so the whirl must clear their flags here; that
    // stops both their movement and their hits.
    for (InflamedBoomerang* boomerang : {m_Boomerang.Get(), m_Boomerang2.Get()}) {
        if (!boomerang) continue;
        boomerang->IS_ACTIVE = false;
        boomerang->GetNode().SetLocalPosition({0, 0});
        boomerang->EndTrails();
    }
    Pool::Despawn(GetNode());
}

void InflamedBoomerangSkill::LoadPrefabs() {
    LoadSkillTemplate(m_WhirlPrefab, kWhirlPath, 6);
}

void InflamedBoomerangSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    UseSkill();
}

void InflamedBoomerangSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (m_Hero && m_Hero->m_HeroData->m_Stat_Boomerang_Count > 0) {
        // Added once the base class has taken the row, so a row of 1 with 2 extra boomerangs gives
        // 3 whirls.
        m_CurrentSkillStat.projectileCount += m_Hero->m_HeroData->m_Stat_Boomerang_Count;
    }
}

void InflamedBoomerangSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Hero->IS_ALIVE || !m_Active) return;
    // A frozen hero skips the round but still pays the cooldown, so the whirls are lost rather
    // than postponed.
    if (!m_Hero->m_OnFreezing) SpawnInflamedBoomerang();
    EnterCooldown();
}

void InflamedBoomerangSkill::SpawnInflamedBoomerang() {
    if (!m_WhirlPrefab) return;
    const float speed = m_CurrentSkillStat.speed * (1 + m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletSpeed);
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) {
        const std::optional<Vec2> at = i == 0 ? m_Hero->Position() : PointInViewWithinWalls();
        // Without a point the rest of the round is dropped, whereas a failed spawn below costs
        // only that one whirl.
        if (!at) break;
        const Ref<InflamedBase> whirl = m_WhirlPrefab.Spawn(*at);
        if (!whirl) continue;
        whirl->m_Hero = m_Hero;
        whirl->m_Source = perkName;
        whirl->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
        whirl->StartMoving(speed, m_CurrentSkillStat.size);
    }
}

GV_SKILL(InflamedBoomerangSkill, InflamedBoomerang);
