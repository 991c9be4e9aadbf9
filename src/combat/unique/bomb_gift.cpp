/*
 * Carries a dropped bomb from Deploy to despawn. Deploy starts the fuse; the fuse or a tagged
 * enemy's touch calls Detonate, which plays the explosion animation, and that animation's
 * completion calls Burst. Burst deals the damage and calls End, which reports the position and
 * returns the node to its pool. IS_ACTIVE spans the whole deployment, while IS_DETONATING marks
 * that the bomb has been set off.
 */
#include "combat/unique/bomb_gift.h"

#include "combat/effects/gun_effect.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/active_projectile.h"
#include "combat/skills/hero_hit.h"
#include "combat/unique/trigger_detector.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/game_setting.h"
#include "foundation/world/layers.h"
#include "rules/field/run_field.h"

namespace {

constexpr int kBlastMost = 50;

}  // namespace

void BombGift::OnCreate() {
    m_CacheTransform = GetNode();
    InitAnim();
    if (m_TriggerDetector)
        m_TriggerDetector->m_OnTriggerEntered = [this](Collider& other) { DoHittedByEnemies(other); };
}

void BombGift::OnDestroy() {
    // The handler captures this bomb, so it must not outlive it in the detector.
    if (m_TriggerDetector) m_TriggerDetector->m_OnTriggerEntered = {};
}

void BombGift::InitAnim() {
    if (!m_BombGiftAnimation) return;
    m_BombGiftAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        // The name check leaves out the looping idle animation, whose completion must not set off
        // the blast.
        if (IS_ACTIVE && entry.Name() == m_AnimationDetonateName) Burst();
    });
}

void BombGift::ResetData() {
    m_DmgIDInstance = RunField::NewHitID();
    IS_DETONATING = false;
}

void BombGift::Deploy() {
    ResetData();
    IS_ACTIVE = true;
    PlayAnim();
    // The name is the key by which Detonate cancels this fuse when a touch comes first.
    Invoke("Detonate", m_Duration, [this] { Detonate(); });
}

void BombGift::PlayAnim() {
    if (m_BombGiftAnimation) m_BombGiftAnimation->Play(m_AnimationName, true);
}

void BombGift::PlayAnimDetonate() {
    if (m_BombGiftAnimation) m_BombGiftAnimation->Restart(0, m_AnimationDetonateName);
}

bool BombGift::DoHittedByEnemies(Collider& other) {
    if (!IS_ACTIVE || IS_DETONATING || !other.HasTag("Enemy")) return false;
    Detonate();
    return true;
}

void BombGift::Detonate() {
    // Without this, a fuse running out during the explosion animation would restart it and delay
    // the burst.
    CancelInvoke("Detonate");
    IS_DETONATING = true;
    PlayAnimDetonate();
}

void BombGift::Burst() {
    SpawnImpactFX();
    SoundConfig::getInstance().PlaySoundSantaBombGift();
    if (m_Hero && m_ExplosionCollider) {
        for (const Ref<Collider>& collider :
             Physics::Overlap(*m_ExplosionCollider, {Layers::Enemy, Layers::FlyEnemy}, kBlastMost)) {
            // Each enemy through its hit box, which carries no tag of its own, so that it is met once.
            EnemyController* enemy = collider ? TouchedEnemy(*collider) : nullptr;
            if (!enemy || !enemy->GetNode().HasTag("Enemy") || !enemy->CanHitted()) continue;
            DamModel hit = RollHeroHit(*this, m_DmgRatio, true);
            hit.m_DamType = DamType::Laser;
            // The shared identity belongs to this deployment; ResetData draws a new one for the
            // next.
            hit.m_InstanceID = m_DmgIDInstance;
            enemy->DoHitted(hit);
        }
    }
    End();
}

void BombGift::SpawnImpactFX() {
    if (!GameSetting::getInstance().SHOW_IMPACT_EFFECT || !m_ImpactEffect) return;
    const Ref<GunImpactEffect> effect = m_ImpactEffect.Spawn(Position());
    if (!effect) return;
    effect->StartEffect({0, 0}, BulletColor::blue, false);
    effect->GetNode().SetLocalScale(m_Scale);
}

void BombGift::End() {
    CancelInvokes();
    StopAllRoutines();
    // Runs before the despawn, while the position is still that of the blast.
    if (m_OnExplode) m_OnExplode(Position());
    if (m_BombGiftAnimation) m_BombGiftAnimation->ClearTrack(0);
    IS_ACTIVE = false;
    Pool::Despawn(GetNode());
}

void BombGift::SetExplosionSize(float size) {
    // Reads the hero, so m_Hero must be set first for the bonus to count. A size of 2 with a bonus
    // of 0.25 gives 2.5, which SpawnImpactFX also uses for its effect.
    const float bonus = m_Hero ? m_Hero->m_HeroData->m_Stat_Shroom_AOE : 0;
    m_Scale = bonus > 0 ? size * (1 + bonus) : size;
    if (m_ExplosionArea) m_ExplosionArea->SetLocalScale(m_Scale);
}
