#pragma once

#include "engine/physics/layer_mask.h"
#include "foundation/singletons/singleton_object.h"

// The layer masks that units, bullets, groups and loot boxes test against, one place for the whole app.
class PhysicsManager : public SingletonObject<PhysicsManager> {
public:
    static PhysicsManager& getInstance();

    void OnCreate() override;
    void InitLayers();

    LayerMask m_LayerGround, m_LayerPlatform, m_LayerHero, m_LayerHeroGround, m_LayerHeroHitBox, m_LayerEnemy,
        m_LayerFlyEnemy, m_LayerPhysicsObject, m_LayerShootableObject, m_LayerZombieBullet;
};
