#pragma once

#include "engine/scene/component.h"

class Body;
class HeroController;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

// A soul that flies from where something died back into the hero: slowly at first, faster on the way, shrinking in
// its last quarter, and gone when it arrives.
class FXSoul : public Component {
public:
    void OnStart() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // Starts the flight to `hero`; none leaves it still.
    void SetHero(HeroController* hero);
    void ResetData();
    void UpdateMovement();
    void Terminated();

    Ref<HeroController> _MainHero;
    Ref<Body> _RB;
    Ref<SpriteRenderer> _Image;
    Ref<ParticleSystem> _Smoke;
    Ref<TrailRenderer> _Trail;
    float _Speed = 8;
    float _MoveTime = 4;
    float _TimeCount = 0;
    float _ScaleTime = 1;
    float _TimeCountScale = 1;
    bool _SmoothMove = true;
    bool _MoveBackActivate = false;
    bool _IsActive = false;

private:
    Vec2 m_From{0, 0};
};
