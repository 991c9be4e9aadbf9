/*
 * SetHero resets the soul and starts the flight, and FixedUpdate moves it while _IsActive and
 * _MoveBackActivate are both true. The smooth flight follows a clock and ends after _MoveTime; the
 * other one sets a velocity on the body. Either ends early when the soul touches a collider tagged
 * as hero. Terminated hides the image, stops smoke and trail, and despawns the node a second
 * later.
 */
#include "combat/effects/fx_soul.h"

#include <algorithm>
#include <cmath>

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/pool.h"
#include "engine/tween/tweens.h"
#include "foundation/util/geometry.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

namespace {

Vec2 HitBoxOf(const HeroController& hero) {
    return hero.m_HitBox ? hero.m_HitBox->Position() : hero.Position();
}

}  // namespace

// References left unset are filled by child order: the first child gives the image, the second the
// smoke. The shrinking takes a quarter of the flight, 1 s of the default 4.
void FXSoul::OnStart() {
    if (!_RB) _RB = GetNode().Get<Body>();
    const auto& children = GetNode().Children();
    if (!_Image && !children.empty()) _Image = children[0]->Get<SpriteRenderer>();
    if (!_Smoke && children.size() > 1) _Smoke = children[1]->Get<ParticleSystem>();
    _TimeCountScale = 0;
    _ScaleTime = _MoveTime * 0.25f;
}

// Undoes what Terminated switched off. The flight starts from the position held now, so the node
// must be in place before SetHero is called.
void FXSoul::ResetData() {
    if (_Image) _Image->GetNode().SetActive(true);
    if (_Trail) _Trail->SetEmitting(true);
    _TimeCount = _TimeCountScale = 0;
    GetNode().SetLocalScale(1);
    _MoveBackActivate = false;
    m_From = Position();
}

void FXSoul::SetHero(HeroController* hero) {
    // Runs even without a hero: it clears _MoveBackActivate, which stops a flight under way.
    ResetData();
    if (!hero) return;
    _MainHero = hero;
    _IsActive = _MoveBackActivate = true;
    if (_Smoke) _Smoke->Play();
}

void FXSoul::FixedUpdate() {
    if (_IsActive && _MoveBackActivate) UpdateMovement();
}

// The share of the way from where it set out grows as (1 - cos) / 2 of the time gone: next to nothing at first,
// all of it at the end, when it stands on the hero however the hero moved.
void FXSoul::UpdateMovement() {
    if (!_MainHero) return;
    const Vec2 direction = HitBoxOf(*_MainHero) - Position();
    if (direction != Vec2{0, 0}) GetNode().SetRotation(MyUtils::LookToTarget2D(direction, 1));
    if (!_SmoothMove) {
        // This flight has no time limit: it goes on until the trigger touches the hero.
        if (_RB) _RB->SetVelocity(Normalized(direction) * _Speed);
        return;
    }
    const float step = Time::FixedDelta();
    _TimeCount += step;
    if (_TimeCount >= _MoveTime) {
        _MoveBackActivate = false;
        SetPosition(_MainHero->Position());
        Terminated();
        return;
    }
    // With _MoveTime 4 the share is about 0.15 after 1 s, 0.5 after 2 s and 0.85 after 3 s.
    const float share = (std::cos(kPi * _TimeCount / _MoveTime + kPi) + 1) / 2;
    SetPosition(Lerp(m_From, HitBoxOf(*_MainHero), share));
    if (_TimeCount > _MoveTime - _ScaleTime) {
        _TimeCountScale += step;
        // Falls from 1 through 0.5 at half of _ScaleTime towards 0; the floor of 0.025 keeps the
        // scale above zero.
        GetNode().SetLocalScale(std::max((std::cos(kPi * _TimeCountScale / _ScaleTime) + 1) * 0.5f, 0.025f));
    }
}

void FXSoul::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(GameTag::HERO)) return;
    if (!_MainHero) _MainHero = RunField::Hero();
    Terminated();
}

void FXSoul::Terminated() {
    Tweens::Kill(GetNode());
    if (_Smoke) _Smoke->Stop();
    if (_Image) _Image->GetNode().SetActive(false);
    if (_Trail) {
        _Trail->SetEmitting(false);
        _Trail->Clear();
    }
    _IsActive = false;
    StopAllRoutines();
    CancelInvokes();
    // On an inactive component it stops here: no despawn is asked for and _MainHero is kept.
    if (!IsActive()) return;
    _MainHero = nullptr;
    Pool::Despawn(GetNode(), 1);
}
