/*
 * Flies as a projectile that hits do not use up, shown by an optional rig, sprite and particle
 * trail that StartMove restarts on launch. Deliver hands a hit to the enemy along with callbacks
 * that pass its death or disappearance on to the blast's own two events, so listeners subscribe to
 * the blast and not to each enemy. Those subscriptions last until ResetCallback clears both
 * events.
 */
#include "combat/weapons/sword_blast.h"

#include <algorithm>
#include <limits>

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/render/particle_system.h"

void SwordBlast::OnCreate() {
    SkillProjectile::OnCreate();
    m_IsSkill = false;
    m_AlignToFlight = false;
    if (m_SwordBlastAnimation) m_SwordBlastAnimation->ClearTracks();
}

void SwordBlast::UpdateRenderOrder() {
    if (m_SwordBlastAnimation) m_SwordBlastAnimation->SetSortingOrder(156);
}

void SwordBlast::ResetData() {
    SkillProjectile::ResetData();
    // Set after the base reset so that this value stands; at the largest int, no real number of
    // hits can exhaust it.
    m_Pierce = std::numeric_limits<int>::max();
}

void SwordBlast::DoIdle() {
    if (m_SwordBlastAnimation) {
        m_SwordBlastAnimation->ClearTracks();
        if (m_SwordBlastAnimation->HasAnimation(m_AnimName)) m_SwordBlastAnimation->Set(0, m_AnimName, true);
    }
    if (m_SwordBlastSprite) m_SwordBlastSprite->SetActive(true);
    if (m_SwordBlastParticle) {
        // Stopping alone would leave particles of an earlier flight on screen, so they are cleared
        // before the trail starts anew.
        m_SwordBlastParticle->Stop();
        m_SwordBlastParticle->Clear();
        m_SwordBlastParticle->Play();
    }
}

void SwordBlast::StartMove(Vec2 direction, float speed) {
    SkillProjectile::StartMove(direction, speed);
    DoIdle();
    if (m_RotateTowardDirection) GetNode().SetRotation(AngleOf(direction));
    // The bonus is a fraction: 0.25 makes the lifetime 1.25 times as long. A negative bonus counts
    // as 0 and so cannot shorten it.
    const float longer = m_Hero ? std::max(m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration, 0.0f) : 0;
    m_LifeTime *= longer + 1;
}

void SwordBlast::End() {
    if (m_SwordBlastParticle) m_SwordBlastParticle->Stop();
    SkillProjectile::End();
}

bool SwordBlast::Deliver(EnemyController& enemy, const DamModel& hit) {
    return enemy.DoHitted(hit, Bind(this, [this](EnemyController& dead) { m_OnDeath(dead); }),
                          Bind(this, [this](EnemyController& gone) { m_OnDisappear(gone); }));
}

void SwordBlast::ResetCallback() {
    m_OnDeath.Clear();
    m_OnDisappear.Clear();
}

void SwordBlast::SetCallbackOnKillEnemy(Action<EnemyController&> callback) {
    m_OnDeath.Add(this, std::move(callback));
}

void SwordBlast::SetCallbackOnEnemyDisappear(Action<EnemyController&> callback) {
    m_OnDisappear.Add(this, std::move(callback));
}
