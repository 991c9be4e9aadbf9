// The bounty ship: a brown pirate ship under white sails and a red pennant, riding its own bow wave. It rams with its
// whole hull, two units long.

#include "combat/unique/bounty_ship.h"
#include "combat/unique/bounty_ship_skill.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

void BuildShip(BountyShip& ship) {
    Node& node = ship.GetNode();
    node.SetLayer(Layers::HeroBullet);
    ship.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    node.Add<BoxCollider>(Vec2{2.1f, 1.1f}, Collider::Trigger, Vec2{0, 0.45f});
    ship.m_ShipAnimation = node.AddChild("Look").Add<Rig>("Weapons/BountyShip");
    ship.m_AnimName = "sail";
    ship.m_Offset = 3;
    ship.m_CannonballSpread = 30;
    ship.m_Knockback = 2;
}

}  // namespace

GV_TEMPLATE(BountyShipSkill::kShipPath, BuildShip);
