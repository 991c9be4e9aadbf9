// The pirate cannonball: an iron ball with a glint and a wisp of smoke behind it, bursting in orange sparks.

#include "combat/active/skill_looks.h"
#include "combat/gear/pirate_cannon_ball.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr float kSize = 0.32f;

void BuildCannonBall(PirateCannonBall& ball) {
    const Color spark = Color::Hex(0xffc83d);
    Node& node = ball.GetNode();
    node.SetLayer(Layers::HeroBullet);
    ball.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    ball.m_Collider = node.Add<CircleCollider>(kSize * 0.45f, Collider::Trigger);
    ball.m_AlignToFlight = false;
    ball.m_AOERange = 0.9f;
    ball.m_MaxHitCount = 3;
    Node& look = node.AddChild("Look");
    SkillLooks::Picture(look, "Weapons/PirateCannonBall", {kSize, kSize});
    SkillLooks::Trail(look, Color::Hex(0xc7d0e6), 0.12f);
    ball.m_Look = look;
    ball.m_BurstEffect = SkillLooks::Burst(node, spark, 3.5f);
}

}  // namespace

GV_TEMPLATE(PirateCannonBall::kPath, BuildCannonBall);
