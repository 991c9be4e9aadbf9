#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class Body;
class SpriteRenderer;
class TrailRenderer;

// A bit thrown up out of a dying enemy: it flies up and falls, turning with its flight, lands on the ground as a
// splat and fades away.
class BrainEffectController : public Component {
public:
    static constexpr float kGiveUp = 5;

    static void Spawn(const Prefab<BrainEffectController>& prefab, Vec2 position, float strength);

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void ThrowBrain(float strength);
    void Disappear();
    void SetColor(Color color);

    Ref<Body> m_RigidBody;
    Ref<SpriteRenderer> m_StateFlying;
    Ref<SpriteRenderer> m_StateLanding;
    Ref<TrailRenderer> m_TrailRender;
    bool IS_LANDED = false;
    Vec2 oldPos{0, 0};
    Color m_Color = Color::White();

private:
    void Land();
};

// Something that wobbles now and then, as a bubble does: at rest for a second, then a quick shiver that dies away.
class BubbleEffect : public Component {
public:
    void OnStart() override;
    void FixedUpdate() override;

    Vec2 _DefaultScale{1, 1};
    float _TimeCountDown = 0;
    float _TimeAni = 0;
    float _MaxCountDown = 1;
    bool _OnAnimation = false;
};
