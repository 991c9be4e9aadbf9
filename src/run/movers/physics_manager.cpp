/*
 * Hands out the app's one PhysicsManager with its masks copied from Layers. Both getInstance and
 * OnCreate name the node and fill the masks, so callers find them filled whichever ran first. A
 * mask changed by hand lasts only until the next getInstance.
 */
#include "run/movers/physics_manager.h"

#include "foundation/world/layers.h"

namespace {

constexpr const char* kName = "PhysicsManager";

}  // namespace

PhysicsManager& PhysicsManager::getInstance() {
    PhysicsManager& manager = SingletonObject::getInstance(kName);
    manager.GetNode().SetName(kName);
    manager.InitLayers();
    return manager;
}

void PhysicsManager::OnCreate() {
    SingletonObject::OnCreate();
    GetNode().SetName(kName);
    InitLayers();
}

void PhysicsManager::InitLayers() {
    m_LayerGround = Layers::Ground;
    m_LayerPlatform = Layers::Platform;
    m_LayerHero = Layers::Hero;
    m_LayerHeroGround = Layers::HeroGround;
    m_LayerHeroHitBox = Layers::HeroHitBox;
    m_LayerEnemy = Layers::Enemy;
    m_LayerFlyEnemy = Layers::FlyEnemy;
    m_LayerPhysicsObject = Layers::PhysicsObject;
    m_LayerShootableObject = Layers::ShootableObject;
    m_LayerZombieBullet = Layers::ZombieBullet;
}
