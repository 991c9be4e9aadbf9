/*
 * Lets its animations drive a clone's life: when the appearing one completes the throwing routine
 * starts, and when the vanishing one completes End returns the clone to the pool. Deploy begins
 * this and sets a timed call to Disappear, which stops the throws and plays the vanishing
 * animation. The duration, fire rate and hero have to be set before Deploy. The hero's stats are
 * read anew at each throw, so bonuses gained meanwhile count for later shurikens.
 */
#include "combat/unique/ninja_clone.h"

#include "combat/hero/hero_controller.h"
#include "combat/weapons/crossbow_projectile.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/animation/track_entry.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/pool.h"
#include "foundation/world/layers.h"

namespace {

constexpr int kMostColliders = 50;

// Fences are enemies by class but are left out as targets; the other conditions must hold
// together.
bool Targetable(const EnemyController& enemy) {
    return !dynamic_cast<const E_Fence*>(&enemy) && enemy.m_CurrentState != ZombieState::Die && enemy.IS_ALIVE &&
           enemy.CAN_GET_DAM && enemy.CAN_FOCUS && enemy.GetNode().IsActive();
}

std::vector<EnemyController*> Candidates(Vec2 center, float radius, LayerMask layers) {
    std::vector<EnemyController*> found;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(center, radius, layers, kMostColliders)) {
        if (!collider) continue;
        EnemyController* enemy = collider->GetNode().Get<EnemyController>().Get();
        // The query goes by colliders, so a wide enemy can touch the circle with its middle
        // outside. At radius 10, one whose middle is 10.5 away gives 110.25 against 100 and is
        // dropped.
        if (enemy && Targetable(*enemy) && SqrLength(enemy->Position() - center) < radius * radius)
            found.push_back(enemy);
    }
    return found;
}

}  // namespace

void NinjaClone::OnCreate() {
    m_EnemyLayer = {Layers::Enemy, Layers::FlyEnemy};
    m_CacheTransform = GetNode();
    InitAnim();
}

// Hooked up from OnCreate rather than Deploy, so that deploying a reused clone does not add the
// handler again.
void NinjaClone::InitAnim() {
    if (!m_ShroomAnimation) return;
    m_ShroomAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        // A completion that arrives after End must not start throws or return the clone a second
        // time.
        if (!IS_ACTIVE) return;
        if (entry.Name() == m_AnimationAppearName) StartRoutine(IShootShuriken());
        if (entry.Name() == m_AnimationDisappearName) End();
    });
}

void NinjaClone::Deploy() {
    // Set before the animation starts, because the completion handler ignores a clone that is not
    // active.
    IS_ACTIVE = true;
    // The side is taken once, at this moment; the clone does not turn when the hero does later.
    if (m_AnimationScaler && m_Hero)
        m_AnimationScaler->SetLocalScale({m_Hero->m_TowardDirect == MoveDirect::Left ? -1.0f : 1.0f, 1});
    PlayAnim();
    // The time counts from here, so the appearing animation uses up part of m_Duration.
    Invoke("Disappear", m_Duration, [this] { Disappear(); });
}

void NinjaClone::PlayAnim() {
    if (!m_ShroomAnimation) return;
    m_ShroomAnimation->Play(m_AnimationAppearName);
    m_ShroomAnimation->Queue(0, m_AnimationIdleName, true);
}

void NinjaClone::PlayAnimDissappear() {
    if (m_ShroomAnimation) m_ShroomAnimation->Restart(0, m_AnimationDisappearName);
}

void NinjaClone::Disappear() {
    CancelInvoke("Disappear");
    // Ends the throws but leaves IS_ACTIVE true, as the handler must still see the vanishing
    // animation complete to call End.
    StopAllRoutines();
    PlayAnimDissappear();
}

Routine NinjaClone::IShootShuriken() {
    if (!m_ShurikenPrefab) co_return;
    for (;;) {
        // Waits before throwing, so the first shuriken leaves m_FireRate seconds after the clone
        // has appeared. The loop has no exit of its own and runs until StopAllRoutines.
        co_await Seconds(m_FireRate);
        ShootShuriken();
    }
}

void NinjaClone::ShootShuriken() {
    if (!m_ShurikenPrefab || !m_Hero) return;
    const EnemyController* target = GetClosestInRadius(kAimRadius);
    // With nobody in reach the throw is skipped, and the next try comes after another full wait.
    if (!target) return;
    const Vec2 aim = target->m_HitBox ? target->m_HitBox->Position() : target->Position();
    const Vec2 from = m_Hitbox ? m_Hitbox->Position() : Position();
    const Vec2 direction = Normalized(aim - from);
    const Ref<Shuriken> star = m_ShurikenPrefab.Spawn(from, AngleOf(direction));
    if (!star) return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    // A negative range bonus counts as none; a bonus of 0.5 on a scale of 1 gives 1.5. The speed
    // bonus below has no such floor, so -0.2 turns a speed of 10 into 8.
    const float size = (1 + std::max(0.0f, live.m_Stat_BonusBulletRange)) * m_ShurikenScale;
    star->GetNode().SetLocalScale(size);
    star->m_Scale = size;
    star->m_Hero = m_Hero;
    star->m_Source = m_Source;
    star->m_DmgRatio = m_DmgRatio;
    star->StartMove(direction, m_ShurikenSpeed * (1 + live.m_Stat_BonusBulletSpeed));
}

EnemyController* NinjaClone::GetClosestInRadius(float radius) const {
    EnemyController* closest = nullptr;
    float bound = radius * radius;
    for (EnemyController* enemy : Candidates(Position(), radius, m_EnemyLayer)) {
        const float distance = SqrLength(enemy->Position() - Position());
        // The bound shrinks to the best distance so far, and of two equally near enemies the first
        // found stays.
        if (distance < bound) {
            bound = distance;
            closest = enemy;
        }
    }
    return closest;
}

EnemyController* NinjaClone::GetRandomEnemy(float radius) const {
    const std::vector<EnemyController*> found = Candidates(Position(), radius, m_EnemyLayer);
    // Relies on Range leaving out its upper end: three enemies must give an index from 0 to 2.
    return found.empty() ? nullptr : found[Random::Range(0, static_cast<int>(found.size()))];
}

void NinjaClone::End() {
    CancelInvokes();
    StopAllRoutines();
    // Cleared so that no queued or looping animation is left on the track for the next Deploy.
    if (m_ShroomAnimation) m_ShroomAnimation->ClearTrack(0);
    IS_ACTIVE = false;
    Pool::Despawn(GetNode());
}
