/*
 * Throws a coin with physics, waits until it has landed, then pulls it to the hero and returns it
 * to the pool. Two flags gate the pull: IS_ACTIVE comes from a timer and IS_DROP_TO_GROUND from
 * touching a floor. Until both are set, physics alone moves the coin.
 */
#include "run/drops/coin_drop.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/pool.h"
#include "foundation/sound/sound_config.h"
#include "run/core/in_game_manager.h"

namespace {

constexpr float kActiveAfter = 0.25f;
constexpr float kGroundedAfter = 0.15f;
constexpr float kRestSpeed = 10;
constexpr float kTopSpeed = 25;
constexpr float kBackToPool = 1;

}  // namespace

void CoinDrop::SetPhysics(bool on) {
    if (m_RigidBody) m_RigidBody->SetSimulated(on);
}

void CoinDrop::DropCoin(Vec2 position, float value, float scaleSpeed) {
    // Any value below 2 is raised to 2.
    m_CoinValue = std::max(value, 2.0f);
    SetPosition(position);
    // Both flags are reset because a pooled coin still carries them from its last use.
    IS_ACTIVE = IS_DROP_TO_GROUND = false;
    if (m_RigidBody) {
        SetPhysics(true);
        // The draw is scaled afterwards: 3 sideways and 8 up at a scale of 2 give a velocity of 6
        // and 16.
        m_RigidBody->SetVelocity({static_cast<float>(Random::Range(-5, 5)) * scaleSpeed,
                                  static_cast<float>(Random::Range(6, 12)) * scaleSpeed});
    }
    if (m_Trail) {
        m_Trail->Clear();
        // The trail stays off during the throw and comes on once the hero pulls the coin.
        m_Trail->SetEnabled(false);
    }
    if (InGameManager::HasInstance()) m_Hero = InGameManager::getInstance().m_Hero;
    moveSpeed = kRestSpeed;
    Invoke("ActiveCoin", kActiveAfter, [this] { ActiveCoin(); });
    // The coin is switched on after a short random wait, so coins thrown together do not all
    // appear at once.
    Invoke("DoIdle", Random::Cosmetic().Range(0.0f, 0.15f), [this] { DoIdle(); });
}

void CoinDrop::DoIdle() {
    SetActive(true);
}

void CoinDrop::OnCollisionEnter(const Collision& collision) {
    if (IS_DROP_TO_GROUND) return;
    if (collision.other.HasTag("Ground") || collision.other.HasTag("Platform"))
        Invoke("SetIsDropped", kGroundedAfter, [this] { SetIsDropped(); });
}

void CoinDrop::FixedUpdate() {
    if (!IS_ACTIVE) return;
    if (!IS_DROP_TO_GROUND) {
        SetPhysics(true);
        return;
    }
    HeroController* hero = m_Hero.Get();
    if (!hero) return;
    const Vec2 target = hero->m_HitBox ? hero->m_HitBox->Position() : hero->Position();
    const float step = Time::Delta();
    // The range is compared with a squared distance, so a value of 9 reaches 3 units.
    if (SqrDistance(Position(), target) <= hero->m_BaseRangeMagnetItem) {
        // From 10, gaining 20 a second, the coin reaches the top speed of 25 after 0.75 seconds of
        // pull.
        moveSpeed = std::min(moveSpeed + step * accelerate, kTopSpeed);
        // Physics is off during the pull, so gravity and floors do not fight the position set
        // below.
        SetPhysics(false);
        if (m_Trail) m_Trail->SetEnabled(true);
        m_IsMagnetEffect = true;
        timeCount += step;
        if (timeCount >= timeStep) timeCount = 0;
        // Also squared: the default 0.25 collects the coin within half a unit.
        if (SqrDistance(Position(), target) <= sqrDelta) {
            DoCollected(*hero);
        } else {
            SetPosition(MoveTowards(Position(), target, moveSpeed * step));
        }
        return;
    }
    // A hero who walks out of range drops the coin back to physics, and the next pull starts again
    // from the resting speed.
    SetPhysics(true);
    m_IsMagnetEffect = false;
    moveSpeed = kRestSpeed;
}

void CoinDrop::DoCollected(HeroController&) {
    // Clearing the flag stops FixedUpdate at its first check, so the coin is not collected again
    // while it waits to return to the pool.
    if (IS_ACTIVE) IS_ACTIVE = false;
    DoAnimCollected();
}

void CoinDrop::DoAnimCollected() {
    CancelInvoke("DoAnimDisappear");
    Pool::Despawn(GetNode(), kBackToPool);
    SetPhysics(false);
    SoundConfig::getInstance().PlaySoundCoinCollect();
}

void CoinDrop::DoAnimDisappear() {
    IS_ACTIVE = false;
    Pool::Despawn(GetNode(), kBackToPool);
}
