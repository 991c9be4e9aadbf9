#pragma once

#include "engine/scene/component.h"

class Body;
class ColliderDetector;
class HeroController;
class TrailRenderer;

// A coin thrown up by physics that falls to a floor and then rolls to the hero once the hero stands close by. It is
// a piece for scene designs: nothing in a run throws one, and its value is credited nowhere.
class CoinDrop : public Component {
public:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    void DropCoin(Vec2 position, float value, float scaleSpeed);
    void ActiveCoin() { IS_ACTIVE = true; }
    void DoIdle();
    void DoCollected(HeroController& hero);
    void DoAnimCollected();
    void DoAnimDisappear();
    void SetIsDropped() { IS_DROP_TO_GROUND = true; }

    float m_CoinValue = 0;
    bool IS_ACTIVE = false;
    Ref<Body> m_RigidBody;
    bool m_IsMagnetEffect = false;
    float moveSpeed = 8;
    float accelerate = 20;
    Ref<ColliderDetector> m_ColliderDetect;
    Ref<TrailRenderer> m_Trail;
    Ref<HeroController> m_Hero;
    float timeStep = 0.1f;
    float sqrDelta = 0.25f;
    float timeCount = 0;
    bool IS_DROP_TO_GROUND = false;

private:
    void SetPhysics(bool on);
};
