/*
 * Runs a mushroom from planting to blast. Deploy resets it and schedules Detonate, which a hit
 * that empties its hit points calls early; Detonate plays the animation whose "Explosion" event
 * calls Burst, with a timer in case the event never comes. Burst shows the effect, deals the
 * damage and calls End, which returns the node to the pool. IS_ACTIVE, IS_DETONATING and
 * IS_IMMORTAL decide which events and hits still count. The hero, hit points and duration must be
 * set before Deploy.
 */
#include "combat/active/shroom.h"

#include <algorithm>
#include <cmath>

#include "combat/damage/text_dmg_effect.h"
#include "combat/effects/gun_effect.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hud/blood_bar.h"
#include "combat/skills/hero_hit.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/game_setting.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"

namespace {

constexpr const char* kSelfDetonate = "Detonate";
constexpr const char* kFallbackBlast = "Burst";

}  // namespace

void Shroom::OnCreate() {
    if (!m_CacheTransform) m_CacheTransform = GetNode();
    if (m_HitboxController) {
        m_HitboxController->m_OnHitByEnemies.Add(
            this, [this](const DamModel& hit, EnemyController* enemy) { DoHittedByEnemies(hit, enemy); });
    }
    if (m_ShroomAnimation) {
        m_ShroomAnimation->m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
            // An event that arrives after End finds IS_ACTIVE false and sets off no second blast.
            if (IS_ACTIVE && event == "Explosion") Burst();
        });
    }
}

void Shroom::OnDestroy() {
    // The callback holds a plain `this`, so it must not outlive the mushroom.
    if (m_HitboxController) m_HitboxController->m_OnHitByEnemies.Remove(this);
}

void Shroom::ResetData() {
    // The blast's hits share this one identity, drawn afresh for each planting.
    m_DmgIDInstance = RunField::NewHitID();
    IS_DETONATING = false;
}

void Shroom::Deploy() {
    ResetData();
    // A mushroom that ended while it winced would come back out of reach for good.
    DoEndImmortal();
    IS_ACTIVE = true;
    PlayAnim();
    if (m_ExplosionVisual) {
        m_ExplosionVisual->Stop();
        m_ExplosionVisual->Clear();
        m_ExplosionVisual->Play();
    }
    // m_Duration is read here, so a later change to it does not move the detonation.
    Invoke(kSelfDetonate, m_Duration, [this] { Detonate(); });
}

void Shroom::PlayAnim() {
    if (!m_ShroomAnimation) return;
    m_ShroomAnimation->Play(m_AnimationAppearName);
    m_ShroomAnimation->Queue(0, m_AnimationName, true);
}

void Shroom::PlayAnimDetonate() {
    if (!m_ShroomAnimation) return;
    m_ShroomAnimation->ClearTrack(1);
    // The detonation plays on track 1, over the idle loop that goes on in track 0.
    m_ShroomAnimation->Set(1, m_AnimationDetonateName);
}

bool Shroom::DoHittedByEnemies(const DamModel& hit, EnemyController*) {
    if (IS_DETONATING || IS_IMMORTAL) return true;
    DoImmortal(kImmortalAfterHit);
    // Only the whole part of the damage is taken: a hit of 3.7 costs 3 points. What is left below
    // 1 counts as 0, so 10.5 points hit for 10.2 are gone and the mushroom detonates.
    currentHP -= std::trunc(hit.m_Dam);
    if (currentHP < 1) currentHP = 0;
    UpdateHP(true);
    const Vec2 numberAt = m_TextDamSpawner ? m_TextDamSpawner->Position() : Position();
    TextDMGEffect::Spawn(numberAt, -hit.m_Dam, hit.m_IsCrit, hit.m_DamBySkill);
    if (currentHP <= 0) Detonate();
    return true;
}

void Shroom::DoImmortal(float time) {
    // A window already running is dropped first, so a new one replaces it and the times do not add
    // up.
    DoEndImmortal();
    if (!IS_IMMORTAL) RestartRoutine(m_Immortal, IImmortal(time));
}

Routine Shroom::IImmortal(float time) {
    IS_IMMORTAL = true;
    if (m_ZombieTargetAttack) m_ZombieTargetAttack->CAN_ATTACK = false;
    co_await Seconds(time);
    // Keep this as the last step, as it stops the very routine that is running it.
    DoEndImmortal();
}

void Shroom::DoEndImmortal() {
    IS_IMMORTAL = false;
    if (m_ZombieTargetAttack) m_ZombieTargetAttack->CAN_ATTACK = true;
    StopRoutine(m_Immortal);
}

void Shroom::Detonate() {
    // The timer is cancelled so that a mushroom beaten down early does not detonate again when its
    // time runs out. From the next line on, further hits are ignored.
    CancelInvoke(kSelfDetonate);
    IS_DETONATING = true;
    PlayAnimDetonate();
    Invoke(kFallbackBlast, kLatestBlast, [this] { Burst(); });
}

void Shroom::SpawnImpactFX() {
    if (!GameSetting::getInstance().SHOW_IMPACT_EFFECT || !m_ImpactEffect) return;
    const Ref<GunImpactEffect> effect = m_ImpactEffect.Spawn(Position());
    if (!effect) return;
    effect->StartEffect({0, 0}, BulletColor::blue, false);
    effect->GetNode().SetLocalScale(m_Scale);
}

void Shroom::Burst() {
    SpawnImpactFX();
    SoundConfig::getInstance().PlaySoundMagicBallImpact();
    // The damage must come before End, which gives the node back to the pool.
    Damage();
    End();
}

void Shroom::Damage() {
    if (!m_ExplosionCollider || !m_Hero) return;
    // At most kMostHits colliders are asked for, so in a dense crowd some enemies may escape the
    // blast.
    for (const Ref<Collider>& collider : Physics::Overlap(*m_ExplosionCollider, Layers::Enemy, kMostHits)) {
        if (!collider || !collider->HasTag("Enemy")) continue;
        const Ref<EnemyController> enemy = collider->GetNode().GetInParents<EnemyController>();
        if (!enemy || !enemy->CanHitted()) continue;
        DamModel hit = RollHeroHit(*this, m_DmgRatio, true);
        hit.m_InstanceID = m_DmgIDInstance;
        hit.m_DamType = DamType::Laser;
        enemy->DoHitted(hit);
    }
}

void Shroom::End() {
    // This also drops the pending fallback blast, so it cannot go off in a mushroom planted again
    // from the pool.
    CancelInvokes();
    StopAllRoutines();
    if (m_ExplosionVisual) m_ExplosionVisual->Stop();
    if (m_ShroomAnimation) m_ShroomAnimation->ClearTrack(0);
    IS_ACTIVE = false;
    // The callback is taken out before it is called, so it runs once and is not left behind for
    // the node's next use.
    if (Action<> ended = std::exchange(OnEndShroom, {})) ended();
    Pool::Despawn(GetNode());
}

void Shroom::SetHP(float hp) {
    currentHP = maxHP = hp;
    if (m_HPBar) m_HPBar->SetValue(1, false);
}

void Shroom::UpdateHP(bool updateSub) {
    currentHP = std::min(currentHP, maxHP);
    // With no maximum the bar shows empty and nothing is divided by zero.
    if (m_HPBar) m_HPBar->SetValue(maxHP > 0 ? currentHP / maxHP : 0, updateSub);
}

void Shroom::SetProvokerArea(float size) {
    // m_Hero must be set first, or the gear's bonus is left out. A size of 2 with a bonus of 0.25
    // gives 2.5.
    const float range = m_Hero ? m_Hero->m_HeroData->m_Stat_Shroom_Range : 0;
    if (m_ProvokerArea) m_ProvokerArea->SetLocalScale(range > 0 ? size * (1 + range) : size);
}

void Shroom::SetExplosionSize(float size) {
    const float aoe = m_Hero ? m_Hero->m_HeroData->m_Stat_Shroom_AOE : 0;
    // The scale is kept because SpawnImpactFX sizes the impact effect by it.
    m_Scale = aoe > 0 ? size * (1 + aoe) : size;
    if (m_ExplosionArea) m_ExplosionArea->SetLocalScale(m_Scale);
}
