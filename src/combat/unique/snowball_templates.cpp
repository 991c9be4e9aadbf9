// The snowball: a packed ball of snow with a frosty sheen that rolls over as it goes, chilling whom it runs over. It
// is a unit-wide half at scale 1; the rows grow it to two or so.

#include "combat/unique/snowball_bullet.h"
#include "combat/unique/snowball_skill.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

void BuildSnowball(SnowballBullet& ball) {
    Node& node = ball.GetNode();
    node.SetLayer(Layers::HeroBullet);
    ball.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    node.Add<CircleCollider>(0.28f, Collider::Trigger, Vec2{0, 0.28f});
    Node& look = node.AddChild("Look");
    ball.m_SnowballAnimationTransform = look;
    ball.m_SnowballAnimation = look.Add<Rig>("Weapons/Snowball", "roll");
    ball.m_SnowballAnimation->SetSortingOrder(156);
    ball.m_DmgEffect = {.m_Type = DamEffect::Ice, .m_EffectTime = 1, .m_EffectValue = 0.05f};
}

}  // namespace

GV_TEMPLATE(SnowballSkill::kSnowballPath, BuildSnowball);
