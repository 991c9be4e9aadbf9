/*
 * Spawn takes a bit from its prefab and ThrowBrain gives it a random size, weight and speed. While
 * it flies, Update turns it along its path, until a ground or platform trigger calls Land, which
 * swaps the flying sprite for the splat. Land and the give-up timer both end in Disappear, which
 * waits, fades the splat and returns the node to the pool. BubbleEffect is independent of this and
 * only drives its own node's scale.
 */
#include "combat/effects/brain_effect_controller.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"
#include "foundation/util/geometry.h"
#include "foundation/world/tags.h"

void BrainEffectController::Spawn(const Prefab<BrainEffectController>& prefab, Vec2 position, float strength) {
    if (!prefab) return;
    if (const Ref<BrainEffectController> brain = prefab.Spawn(position)) brain->ThrowBrain(strength);
}

// Always upwards first, whichever way it flies.
void BrainEffectController::ThrowBrain(float strength) {
    RandomStream& random = Random::Cosmetic();
    GetNode().SetLocalScale(random.Range(0.5f, 1.0f));
    IS_LANDED = false;
    // An earlier Disappear may have faded the splat to alpha 0, so a reused bit needs its colour
    // back.
    if (m_StateLanding) m_StateLanding->SetColor(m_Color);
    if (m_RigidBody) {
        m_RigidBody->SetSimulated(true);
        m_RigidBody->m_GravityScale = random.Range(2.0f, 4.0f);
        const float speed = random.Range(10.0f, 20.0f);
        const Vec2 way = random.InsideUnitCircle();
        // With speed 15, strength 1 and way (0.6, -0.5) the velocity is (9, 7.5): the sideways
        // sign is kept, the downward one is flipped.
        m_RigidBody->SetVelocity({speed * strength * way.x, std::abs(speed * strength * way.y)});
    }
    if (m_StateFlying) m_StateFlying->GetNode().SetActive(true);
    if (m_StateLanding) m_StateLanding->GetNode().SetActive(false);
    oldPos = Position();
    // A bit that meets no ground within kGiveUp is cleared away by this timer.
    Invoke("Disappear", kGiveUp, [this] { Disappear(); });
    if (m_TrailRender) m_TrailRender->Clear();
}

void BrainEffectController::Update() {
    if (IS_LANDED) return;
    const Vec2 moved = Position() - oldPos;
    // Without movement there is no direction to look along, so the last rotation stays.
    if (moved != Vec2{0, 0} && m_StateFlying) m_StateFlying->GetNode().SetRotation(MyUtils::LookToTarget2D(moved, 1));
    oldPos = Position();
}

void BrainEffectController::OnTriggerEnter(Collider& other) {
    if (IS_LANDED || !(other.HasTag(GameTag::GROUND) || other.HasTag(GameTag::PLATFORM))) return;
    Land();
}

void BrainEffectController::Land() {
    IS_LANDED = true;
    if (m_RigidBody) m_RigidBody->SetSimulated(false);
    if (m_StateLanding) m_StateLanding->GetNode().SetActive(true);
    if (m_StateFlying) m_StateFlying->GetNode().SetActive(false);
    Disappear();
}

void BrainEffectController::Disappear() {
    // When Land calls, the give-up timer is still pending; left alone, it would start a second
    // fade and a second despawn.
    CancelInvoke("Disappear");
    if (m_RigidBody) m_RigidBody->SetSimulated(false);
    RandomStream& random = Random::Cosmetic();
    const Tween fading = Tweens::Sequence(GetNode());
    // Rests 2 to 3 s, then fades for another 2 to 3 s, so the despawn comes 4 to 6 s after this
    // call, or right after the rest when there is no splat sprite.
    fading.AppendInterval(random.Range(2.0f, 3.0f));
    if (m_StateLanding) fading.Append(Tweens::Fade(*m_StateLanding, 0, random.Range(2.0f, 3.0f)));
    fading.AppendCallback([this] { Pool::Despawn(GetNode()); });
}

void BrainEffectController::SetColor(Color color) {
    // Kept because ThrowBrain paints the splat with it again.
    m_Color = color;
    if (m_StateFlying) m_StateFlying->SetColor(color);
    if (m_StateLanding) m_StateLanding->SetColor(color);
    if (m_TrailRender) m_TrailRender->Style().startColor = m_TrailRender->Style().endColor = color;
}

void BubbleEffect::OnStart() {
    _DefaultScale = GetNode().LocalScale();
}

// a = sin((t + pi) x 33) / (3 x 100^(2t)): a shiver that fades within a third of a second.
void BubbleEffect::FixedUpdate() {
    // Alternates between two phases: rest, which counts _TimeCountDown up to _MaxCountDown, and
    // the shiver, which counts _TimeAni.
    const float step = Time::FixedDelta();
    if (!_OnAnimation) {
        GetNode().SetLocalScale(_DefaultScale);
        _TimeCountDown += step;
        if (_TimeCountDown >= _MaxCountDown) {
            _OnAnimation = true;
            _TimeAni = 0;
        }
        return;
    }
    _TimeAni += step;
    // Starts at 0 and goes inwards first: at t = 0.05 it is about -0.21, so a scale of 1 becomes
    // 0.79.
    float a = std::sin((_TimeAni + kPi) * 33) / (3 * std::pow(100.0f, 2 * _TimeAni));
    // After 0.3 s the wave is positive until about 0.38 s. Ending where it next turns negative
    // stops it close to zero, so the scale doesn't jump.
    if (_TimeAni > 0.3f && a < 0) {
        a = 0;
        _OnAnimation = false;
        _TimeCountDown = _TimeAni = 0;
    }
    GetNode().SetLocalScale(_DefaultScale + Vec2{a, a});
}
